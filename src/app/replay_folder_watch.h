#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include "catalogue/catalogue_page.h"
#include "model/window_state.h"

namespace vantrel {

// Follows the scanned replay folder and its favourites while the window is
// open: a change of either folder, after a short calm, brings the catalogue in
// line (CataloguePage::FollowReplayFolder); while a new file still settles the
// folders are looked at again on a short timer.
class ReplayFolderWatch : public QObject {
    Q_OBJECT
public:
    ReplayFolderWatch(CataloguePage& page, WindowState& window, QObject* parent = nullptr);
    ~ReplayFolderWatch() override;

    // Calm after a change before the folder is listed: a copy or a battle's
    // end changes it many times at once.
    static constexpr int kCalmMs = 300;
    // How often a settling file's size is looked at.
    static constexpr int kSettleCheckMs = 500;

private:
    void watch(const QStringList& folders);
    void check();

    CataloguePage& page_;
    WindowState& window_;
    QFileSystemWatcher watcher_;
    QTimer timer_;
};

}  // namespace vantrel

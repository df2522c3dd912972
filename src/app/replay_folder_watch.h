#pragma once

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QTimer>
#include <optional>

#include "base/folder_identity.h"
#include "catalogue/catalogue_page.h"
#include "model/window_state.h"

namespace vantrel {

// Follows the scanned replay folder and its favourites while the window is
// open: a change of either folder, after a short calm, brings the catalogue in
// line (CataloguePage::FollowReplayFolder); while a file still settles the
// folders are looked at again on a short timer. A slow timer looks at the
// files of unfinished rows, whose writes change no folder (now and then at
// the files of every row), and watches a folder again that was gone and is
// back (moved away and made again); a folder that cannot be watched is
// looked at whole on that timer.
class ReplayFolderWatch : public QObject {
    Q_OBJECT
public:
    ReplayFolderWatch(CataloguePage& page, WindowState& window, QObject* parent = nullptr);
    ~ReplayFolderWatch() override;

    // Calm after a change before the folder is listed: a copy or a battle's
    // end changes it many times at once.
    static constexpr int kCalmMs = 300;
    // How often a settling file's stamp is looked at.
    static constexpr int kSettleCheckMs = 500;
    // How often unfinished rows' files and the folders themselves are looked at.
    static constexpr int kSlowCheckMs = 2000;
    // Every this many slow looks, the files of every row are looked at.
    static constexpr int kSlowChecksPerFullCheck = 15;

private:
    // Watches these folders and no others; true when one was not watched before.
    bool watch(const QStringList& folders);
    void check();
    void slowCheck();

    CataloguePage& page_;
    WindowState& window_;
    QFileSystemWatcher watcher_;
    // Which folder each watched path named when its watch was set.
    QHash<QString, std::optional<FolderIdentity>> armed_;
    // Followed folders the system refused to watch.
    QStringList unwatched_;
    QTimer timer_;
    QTimer slowTimer_;
    int slowChecks_ = 0;
};

}  // namespace vantrel

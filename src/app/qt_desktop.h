#pragma once

#include <QPointer>
#include <QWidget>

#include "model/desktop.h"
#include "model/window_state.h"

namespace vantrel {

// The desktop in Qt: message boxes, dialogs, the browser and the trash.
class QtDesktop : public Desktop {
public:
    // The window state gives the dialogs their initial folder.
    explicit QtDesktop(const WindowState& window) : window_(window) {}
    // The window that owns the dialogs and is repainted; none before it exists.
    void setWindow(QWidget* window) { owner_ = window; }

    Answer showMessage(const QString& text, Buttons buttons) override;
    void tone(int hertz, int milliseconds) override;
    std::optional<QString> chooseReplayFile() override;
    std::optional<QString> chooseFolder(const QString& prompt) override;
    std::optional<QString> chooseSaveFile(const QString& title, const QString& proposedPath,
                                          const QString& filter) override;
    void open(const QString& target) override;
    bool startProgram(const ProgramStart& start) override;
    QString findProgram(const QString& name) override;
    bool moveToTrash(const QString& path, QString& reason) override;
    void processEvents() override;
    void repaint() override;

    // Where the open-replay dialog starts.
    QString replayDialogFolder() const;

private:
    const WindowState& window_;
    QPointer<QWidget> owner_;
};

}  // namespace vantrel

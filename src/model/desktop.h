#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

#include "base/program_start.h"

namespace vantrel {

// Everything that talks to the desktop goes through this interface, so the
// headless model runs in tests and in the probe against a recording fake.
class Desktop {
public:
    enum class Buttons { Ok, OkCancel, YesNo };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~Desktop() = default;

    // A modal message box; returns the button the user pressed.
    virtual Answer showMessage(const QString& text, Buttons buttons = Buttons::Ok) = 0;
    // A tone of the given frequency and duration.
    virtual void tone(int hertz, int milliseconds) = 0;
    // The single-battle tab's file-open dialog; nothing when cancelled.
    virtual std::optional<QString> chooseReplayFile() = 0;
    // The folder-browse dialog with the given prompt; nothing when cancelled.
    virtual std::optional<QString> chooseFolder(const QString& prompt) = 0;
    // A save dialog titled title, proposing a full file name, offering files of
    // filter ("Web pages (*.htm)"); the chosen full name, nothing when cancelled.
    virtual std::optional<QString> chooseSaveFile(const QString& title, const QString& proposedPath,
                                                  const QString& filter) = 0;
    // Opens an address, a file or a folder with its associated program.
    virtual void open(const QString& target) = 0;
    // Starts a program and leaves it running; false when it could not be started.
    virtual bool startProgram(const ProgramStart& start) = 0;
    // The full path of a program found on the search path, empty when there is none.
    virtual QString findProgram(const QString& name) = 0;
    // Sends a file to the desktop's trash; false when that failed, with the
    // system's reason in reason.
    virtual bool moveToTrash(const QString& path, QString& reason) = 0;
    // Lets pending interface events through during a long operation.
    virtual void processEvents() = 0;
    // Repaints the window at once (progress during a synchronous operation).
    virtual void repaint() = 0;
    // The monotonic clock that paces long operations.
    virtual std::chrono::steady_clock::time_point now() const { return std::chrono::steady_clock::now(); }
};

}  // namespace vantrel

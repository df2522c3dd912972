#pragma once

#include "model/desktop.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

namespace vantrel {

// The desktop of the headless window (the probe, tests): records everything
// the model asks of it, in order, and answers dialogs and message boxes from
// queues (default: Ok / cancelled dialogs).
class RecordingDesktop : public Desktop {
public:
    struct Tone {
        int hertz, milliseconds;
        friend bool operator==(const Tone&, const Tone&) = default;
    };
    // One record per call, in the order of the calls ("message", "beep", "open", ...).
    struct Event {
        QString kind;
        QStringList fields;
    };

    Answer showMessage(const QString& text, Buttons buttons) override;
    void tone(int hertz, int milliseconds) override;
    std::optional<QString> chooseReplayFile() override;
    std::optional<QString> chooseFolder(const QString& prompt) override;
    void open(const QString& target) override;
    bool moveToTrash(const QString& path) override;
    void processEvents() override { ++processEventsCalls; }
    void repaint() override { ++repaintCalls; }

    // What the fake answers next; an empty queue gives Ok, Cancel and nothing.
    std::deque<Answer> answers;
    std::deque<std::optional<QString>> replayFiles;
    std::deque<std::optional<QString>> folders;
    // Where moveToTrash moves files (a folder inside the test's temporary home);
    // empty means the trash refuses.
    QString trashFolder;

    QStringList messages;
    std::vector<Tone> tones;
    QStringList opened;
    QStringList folderPrompts;
    QStringList trashed;
    std::vector<Event> events;
    int processEventsCalls = 0;
    int repaintCalls = 0;
};

}  // namespace vantrel

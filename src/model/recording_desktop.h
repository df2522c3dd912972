#pragma once

#include "model/desktop.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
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
    // Answers from saveFiles; an empty queue accepts the proposal (in
    // saveFolder instead of the proposed folder when that is set).
    std::optional<QString> chooseSaveFile(const QString& title, const QString& proposedPath,
                                          const QString& filter) override;
    void open(const QString& target) override;
    bool startProgram(const ProgramStart& start) override;
    QString findProgram(const QString& name) override { return programs.value(name); }
    bool moveToTrash(const QString& path, QString& reason) override;
    void processEvents() override {
        ++processEventsCalls;
        if (onProcessEvents) onProcessEvents();
    }
    void repaint() override { ++repaintCalls; }
    // A clock that moves on by clockStep at every reading: by default a long
    // operation shows its progress and lets events through after every item,
    // the same in every run.
    std::chrono::steady_clock::time_point now() const override {
        clockTime += clockStep;
        return clockTime;
    }

    // Runs where the window would let events through: a click arriving in the
    // middle of a long operation.
    std::function<void()> onProcessEvents;

    // What the fake answers next; an empty queue gives Ok, Cancel and nothing.
    std::deque<Answer> answers;
    std::deque<std::optional<QString>> replayFiles;
    std::deque<std::optional<QString>> folders;
    std::deque<std::optional<QString>> saveFiles;
    QString saveFolder;
    // Where moveToTrash moves files (a folder inside the test's temporary home);
    // empty means the trash refuses.
    QString trashFolder;

    QStringList messages;
    std::vector<Tone> tones;
    QStringList opened;
    // Programs started; startRefused makes every start fail.
    std::vector<ProgramStart> started;
    bool startRefused = false;
    // The programs findProgram finds, by name.
    QMap<QString, QString> programs;
    QStringList folderPrompts;
    // Each save dialog shown: title, proposed full name, filter.
    std::vector<QStringList> saveDialogs;
    QStringList trashed;
    std::vector<Event> events;
    int processEventsCalls = 0;
    int repaintCalls = 0;
    std::chrono::steady_clock::duration clockStep = std::chrono::milliseconds(40);
    mutable std::chrono::steady_clock::time_point clockTime{};
};

}  // namespace vantrel

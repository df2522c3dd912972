#pragma once

#include "model/desktop.h"

namespace vantrel {

// Passes everything on to the real desktop and counts the message boxes, so
// the analysis knows whether the decoder already told the user why it gave up.
class MessageCountingDesktop : public Desktop {
public:
    explicit MessageCountingDesktop(Desktop& inner) : inner_(inner) {}

    int messageCount() const { return messages_; }

    Answer showMessage(const QString& text, Buttons buttons) override {
        ++messages_;
        return inner_.showMessage(text, buttons);
    }
    void tone(int hertz, int milliseconds) override { inner_.tone(hertz, milliseconds); }
    std::optional<QString> chooseReplayFile() override { return inner_.chooseReplayFile(); }
    std::optional<QString> chooseFolder(const QString& prompt) override {
        return inner_.chooseFolder(prompt);
    }
    std::optional<QString> chooseSaveFile(const QString& title, const QString& proposedPath,
                                          const QString& filter) override {
        return inner_.chooseSaveFile(title, proposedPath, filter);
    }
    void open(const QString& target) override { inner_.open(target); }
    bool moveToTrash(const QString& path) override { return inner_.moveToTrash(path); }
    void processEvents() override { inner_.processEvents(); }
    void repaint() override { inner_.repaint(); }
    std::chrono::steady_clock::time_point now() const override { return inner_.now(); }

private:
    Desktop& inner_;
    int messages_ = 0;
};

}  // namespace vantrel

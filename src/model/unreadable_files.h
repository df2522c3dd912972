#pragma once

#include <QString>
#include <QStringList>

namespace vantrel {

class Desktop;
class WindowState;

// The files one catalogue scan or one series run could not read. A folder of
// hundreds of them must not give hundreds of message boxes: the operation
// notes each one and tells them all in one message at its end.
class UnreadableFiles {
public:
    // The names a message shows before it stops listing.
    static constexpr int kNamesShown = 5;

    void add(const QString& path);
    int count() const { return count_; }

    // The holder word, the count, then the first names one per line, and "…"
    // when there are more; the empty text when no file was unreadable.
    QString message(const QString& word) const;
    // Shows message() with the current word of the window, when there is one.
    void report(const WindowState& window, Desktop& desktop) const;

private:
    int count_ = 0;
    QStringList firstNames_;
};

}  // namespace vantrel

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace vantrel {

// A line of a replay file and whether it may go on past the bytes held.
struct HeldLine {
    QByteArrayView text;
    bool open = false;
};

// The line rules of ReplayLineReader over bytes held in memory: the whole
// file, or only its first bytes. A line that runs into the end of bytes that
// are not the whole file is open: what it holds so far is known, not where it
// ends, and nothing after it can be read (next() gives nothing).
class PrefixLines {
public:
    PrefixLines(QByteArrayView bytes, bool wholeFile) : bytes_(bytes), wholeFile_(wholeFile) {}

    // The next line, valid until the next call; nothing after an open line.
    std::optional<HeldLine> next();

private:
    QByteArrayView bytes_;
    bool wholeFile_;
    qsizetype pos_ = 0;
    bool ended_ = false;
    bool open_ = false;
    QByteArray assembled_;  // a line with lone CRs dropped
};

}  // namespace vantrel

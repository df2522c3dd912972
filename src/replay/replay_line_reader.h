#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

class QIODevice;

namespace vantrel {

// The first LF, CR or 0x1A in [from, to), or to.
const char* FindLineStop(const char* from, const char* to);

// Reads a replay file as text lines: LF ends a line, CR LF ends a line, a lone
// CR vanishes, 0x1A ends the file without being read, and after the end every
// read yields an empty line. A line longer than maxLine is cut there and ends
// the file.
class ReplayLineReader {
public:
    ReplayLineReader(QIODevice& device, qsizetype maxLine);
    ~ReplayLineReader();
    ReplayLineReader(const ReplayLineReader&) = delete;
    ReplayLineReader& operator=(const ReplayLineReader&) = delete;

    // The next line; valid until the next call or the reader's end.
    QByteArrayView next();
    // A read of the device failed; the reader then yields empty lines.
    bool failed() const { return failed_; }
    // The first four bytes read from the device (fewer when it had fewer).
    QByteArrayView startBytes() const { return QByteArrayView(start_, startSize_); }
    // Every byte read from the device since its first byte, while they are
    // few enough to be held (kHeldBytes): the header's blocks can then be
    // taken from memory instead of being read again.
    std::optional<QByteArrayView> heldBytes() const;

    static constexpr qsizetype kHeldBytes = qsizetype(4) * 1024 * 1024;

private:
    bool fill();
    // The line made of the assembled part and the buffer's bytes [begin, end).
    QByteArrayView lineWith(qsizetype begin, qsizetype end);

    QIODevice& device_;
    qsizetype maxLine_;
    QByteArray buffer_;
    QByteArray line_;  // a line that does not lie whole in the buffer
    qsizetype pos_ = 0;
    char start_[4] = {};
    qsizetype startSize_ = 0;
    bool holding_;  // buffer_ still starts at the device's first byte
    bool ended_ = false;
    bool failed_ = false;
};

}  // namespace vantrel

#include "replay/replay_line_reader.h"

#include <QIODevice>
#include <cstring>

namespace vantrel {

namespace {

constexpr qsizetype kChunk = 64 * 1024;

// The first LF, CR or 0x1A in [from, to), or to: one memchr per byte kind,
// each bounded by the earliest hit so far.
const char* lineStop(const char* from, const char* to) {
    const char* stop = to;
    for (const char c : {'\n', '\r', '\x1a'})
        if (const void* hit = std::memchr(from, c, std::size_t(stop - from))) stop = static_cast<const char*>(hit);
    return stop;
}

}  // namespace

ReplayLineReader::ReplayLineReader(QIODevice& device, qsizetype maxLine)
    : device_(device), maxLine_(maxLine), holding_(device.pos() == 0) {}

std::optional<QByteArrayView> ReplayLineReader::heldBytes() const {
    if (!holding_ || failed_) return std::nullopt;
    return QByteArrayView(buffer_);
}

bool ReplayLineReader::fill() {
    if (ended_) return false;
    // Consumed bytes are kept while the total stays small; past that the
    // buffer holds one chunk at a time.
    if (holding_ && buffer_.size() + kChunk > kHeldBytes) holding_ = false;
    const qsizetype kept = holding_ ? buffer_.size() : 0;
    buffer_.resize(kept + kChunk);
    const qint64 got = device_.read(buffer_.data() + kept, kChunk);
    if (got < 0) failed_ = true;
    if (got <= 0) {
        buffer_.resize(kept);
        pos_ = kept;
        ended_ = true;
        return false;
    }
    buffer_.resize(kept + qsizetype(got));
    pos_ = kept;
    return true;
}

QByteArray ReplayLineReader::next() {
    QByteArray line;
    while (!ended_) {
        if (pos_ >= buffer_.size() && !fill()) break;
        const char* data = buffer_.constData();
        const qsizetype size = buffer_.size();
        const qsizetype stop = lineStop(data + pos_, data + size) - data;
        line.append(data + pos_, stop - pos_);
        pos_ = stop;
        if (line.size() > maxLine_) {
            line.truncate(maxLine_);
            ended_ = true;
            break;
        }
        if (stop == size) continue;
        const char c = data[stop];
        if (c == '\n') {
            ++pos_;
            return line;
        }
        if (c == '\x1a') {
            ended_ = true;  // never consumed: every later read is empty
            return line;
        }
        // CR: ends the line when LF follows, else it is dropped.
        ++pos_;
        if (pos_ >= buffer_.size() && !fill()) break;
        if (buffer_.at(pos_) == '\n') {
            ++pos_;
            return line;
        }
    }
    return line;
}

}  // namespace vantrel

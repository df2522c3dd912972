#include "replay/replay_line_reader.h"
#include "base/per_thread.h"

#include <QIODevice>
#include <algorithm>
#include <cstring>

namespace vantrel {

namespace {

constexpr qsizetype kChunk = 64 * 1024;

// A scan reads thousands of files: fresh buffers for each would cost a page
// fault per page, so each thread keeps the buffers of its last reader.
struct SpareBuffers {
    QByteArray buffer, line;
};
SpareBuffers& spareBuffers() { return PerThread<SpareBuffers, SpareBuffers>(); }

}  // namespace

// One memchr per byte kind.
// The search runs in windows that double in size, so a kind that is far away
// or absent costs no more than the distance to the nearest stop, and a line
// broken by many lone CRs stays linear.
const char* FindLineStop(const char* from, const char* to) {
    for (qsizetype window = 256; from < to; window *= 2) {
        const char* end = to - from > window ? from + window : to;
        const char* stop = end;
        for (const char c : {'\n', '\r', '\x1a'})
            if (const void* hit = std::memchr(from, c, std::size_t(stop - from)))
                stop = static_cast<const char*>(hit);
        if (stop != end) return stop;
        from = end;
    }
    return to;
}

ReplayLineReader::ReplayLineReader(QIODevice& device, qsizetype maxLine)
    : device_(device),
      maxLine_(maxLine),
      buffer_(std::move(spareBuffers().buffer)),
      line_(std::move(spareBuffers().line)),
      holding_(device.pos() == 0) {
    buffer_.resize(0);
    line_.resize(0);
}

ReplayLineReader::~ReplayLineReader() {
    // A buffer grown by a huge file is not kept.
    if (buffer_.capacity() <= 2 * kChunk) spareBuffers().buffer = std::move(buffer_);
    if (line_.capacity() <= 2 * kChunk) spareBuffers().line = std::move(line_);
}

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
    const qsizetype toStart = std::min(qsizetype(sizeof start_) - startSize_, qsizetype(got));
    std::memcpy(start_ + startSize_, buffer_.constData() + kept, std::size_t(toStart));
    startSize_ += toStart;
    return true;
}

QByteArrayView ReplayLineReader::lineWith(qsizetype begin, qsizetype end) {
    if (line_.isEmpty()) return QByteArrayView(buffer_).sliced(begin, end - begin);
    line_.append(buffer_.constData() + begin, end - begin);
    return line_;
}

QByteArrayView ReplayLineReader::next() {
    line_.resize(0);
    qsizetype begin = pos_;  // the line's bytes in the buffer start here
    while (!ended_) {
        if (pos_ >= buffer_.size()) {
            // The buffer's bytes may not survive the next fill.
            line_.append(buffer_.constData() + begin, pos_ - begin);
            if (!fill()) break;
            begin = pos_;
        }
        const char* data = buffer_.constData();
        const qsizetype size = buffer_.size();
        const qsizetype stop = FindLineStop(data + pos_, data + size) - data;
        pos_ = stop;
        if (line_.size() + (stop - begin) > maxLine_) {
            ended_ = true;
            return lineWith(begin, begin + (maxLine_ - line_.size())).first(maxLine_);
        }
        if (stop == size) continue;
        const char c = data[stop];
        if (c == '\n') {
            ++pos_;
            return lineWith(begin, stop);
        }
        if (c == '\x1a') {
            ended_ = true;  // never consumed: every later read is empty
            return lineWith(begin, stop);
        }
        // CR: ends the line when LF follows, else it is dropped.
        line_.append(data + begin, stop - begin);
        begin = ++pos_;
        if (pos_ >= buffer_.size() && !fill()) break;
        begin = pos_;
        if (buffer_.at(pos_) == '\n') {
            ++pos_;
            return line_;
        }
    }
    return line_;
}

}  // namespace vantrel

#include "replay/replay_line_reader.h"

#include <QIODevice>

namespace vantrel {

namespace {
constexpr qsizetype kChunk = 64 * 1024;
}

ReplayLineReader::ReplayLineReader(QIODevice& device, qsizetype maxLine)
    : device_(device), maxLine_(maxLine) {}

bool ReplayLineReader::fill() {
    if (ended_) return false;
    buffer_.resize(kChunk);
    const qint64 got = device_.read(buffer_.data(), kChunk);
    if (got < 0) failed_ = true;
    if (got <= 0) {
        buffer_.clear();
        pos_ = 0;
        ended_ = true;
        return false;
    }
    buffer_.resize(qsizetype(got));
    pos_ = 0;
    return true;
}

QByteArray ReplayLineReader::next() {
    QByteArray line;
    while (!ended_) {
        if (pos_ >= buffer_.size() && !fill()) break;
        const char* data = buffer_.constData();
        const qsizetype size = buffer_.size();
        qsizetype stop = pos_;
        while (stop < size && data[stop] != '\n' && data[stop] != '\r' && data[stop] != '\x1a') ++stop;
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

#include "replay/prefix_lines.h"

#include "replay/replay_line_reader.h"

namespace vantrel {

std::optional<HeldLine> PrefixLines::next() {
    if (open_) return std::nullopt;
    if (ended_) return HeldLine{};
    assembled_.resize(0);
    const char* data = bytes_.data();
    const qsizetype size = bytes_.size();
    bool assembling = false;
    qsizetype begin = pos_;
    auto line = [&](qsizetype end, bool open) {
        open_ = open;
        if (!assembling) return HeldLine{bytes_.sliced(begin, end - begin), open};
        assembled_.append(data + begin, end - begin);
        return HeldLine{QByteArrayView(assembled_), open};
    };
    for (;;) {
        const qsizetype stop = FindLineStop(data + pos_, data + size) - data;
        if (stop == size) {
            ended_ = true;
            return line(size, !wholeFile_);
        }
        const char c = data[stop];
        if (c == '\n') {
            pos_ = stop + 1;
            return line(stop, false);
        }
        if (c == '\x1a') {
            ended_ = true;  // never consumed: every later read is empty
            return line(stop, false);
        }
        // CR: ends the line when LF follows, else it is dropped. One at the
        // end of bytes that go on in the file leaves that open.
        if (stop + 1 == size) {
            ended_ = true;
            return line(stop, !wholeFile_);
        }
        if (data[stop + 1] == '\n') {
            pos_ = stop + 2;
            return line(stop, false);
        }
        assembled_.append(data + begin, stop - begin);
        assembling = true;
        begin = pos_ = stop + 1;
    }
}

}  // namespace vantrel

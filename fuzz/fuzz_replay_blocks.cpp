// The block reader on arbitrary bytes, read as a replay file, both ways.
#include "replay/replay_blocks.h"

#include <QBuffer>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer device;
    device.setData(bytes);
    if (!device.open(QIODevice::ReadOnly)) std::abort();
    const auto blocks = vantrel::ReadReplayBlocks(device);
    // A memory device cannot fail to read, and no block can hold more than the file.
    if (!blocks) std::abort();
    for (const QByteArray& block : *blocks)
        if (block.size() > bytes.size()) std::abort();
    // Reading by the length prefixes first gives what reading every line gives.
    QBuffer again;
    again.setData(bytes);
    if (!again.open(QIODevice::ReadOnly)) std::abort();
    if (vantrel::ReadReplayBlocksByLines(again) != blocks) std::abort();
    return 0;
}

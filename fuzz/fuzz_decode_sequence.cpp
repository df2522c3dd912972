// The decoding sequence on four arbitrary blocks: the input split at its first
// three NUL bytes (a NUL never occurs in a JSON text), missing blocks empty.
#include "base/conversion_error.h"
#include "refdata/ini_store.h"
#include "replay/replay_decode_failure.h"
#include "replay/replay_decoding.h"
#include "base/notices.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel;
    // No file behind the store: the names stay the vehicle strings, nothing is read per input.
    static const IniStore store(QStringLiteral("/nonexistent/vantrel-fuzz/tanks.ini"));
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    ReplayBlocks blocks;
    qsizetype from = 0;
    for (std::size_t slot = 0; slot < blocks.size(); ++slot) {
        const qsizetype nul = slot + 1 < blocks.size() ? input.indexOf('\0', from) : -1;
        const qsizetype to = nul < 0 ? input.size() : nul;
        blocks[slot] = input.sliced(from, to - from);
        if (nul < 0) break;
        from = nul + 1;
    }
    Notices notices;
    try {
        DecodeReplay(blocks, store, notices);
    } catch (const ReplayDecodeFailure&) {
    } catch (const ConversionError&) {}
    return 0;
}

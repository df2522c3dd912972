#include "record/record_stream.h"

#include <zlib.h>

namespace vantrel {

RecordStream InflateRecord(QByteArrayView compressed, quint32 inflatedSize) {
    if (inflatedSize > kMaxRecordBytes) return RecordFailure::TooLarge;
    QByteArray out(qsizetype(inflatedSize), Qt::Uninitialized);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return RecordFailure::Corrupt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = uInt(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    // A stream longer than declared runs out of room and stops short of its end.
    const int status = inflate(&stream, Z_FINISH);
    if (status == Z_STREAM_END && stream.total_out == inflatedSize) {
        inflateEnd(&stream);
        return out;
    }
    inflateEnd(&stream);
    return RecordFailure::Corrupt;
}

}  // namespace vantrel

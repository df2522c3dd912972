// vantrel-fuzz-seeds OUT [REPLAYS]: writes the seed corpora of the fuzz targets
// into OUT/<target>/: replays of the test builder, and, when a folder of real
// replays is given, those files cut behind their blocks (the recording behind
// them only slows the fuzzer down), their block texts and their block sets.
#include "replay/replay_blocks.h"
#include "record/record_stream.h"
#include "support/record_builder.h"
#include "support/replay_builder.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cstdio>
#include <vector>

namespace {

using vantrel::testing::BattleBuilder;

class Corpora {
public:
    explicit Corpora(const QString& root) : root_(root) {}

    // A file named by its content, as libFuzzer names its own findings.
    void add(const QString& target, const QByteArray& bytes) {
        if (bytes.isEmpty()) return;
        const QDir dir(root_.filePath(target));
        if (!QDir().mkpath(dir.path())) fail(dir.path());
        const QString name =
            QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) fail(file.fileName());
        ++count_;
    }

    // A replay file, its block texts and its four blocks joined by NUL bytes.
    void addReplay(const QByteArray& file) {
        add(QStringLiteral("fuzz_replay_blocks"), file);
        add(QStringLiteral("fuzz_catalogue_row"), file);
        QBuffer device;
        device.setData(file);
        device.open(QIODevice::ReadOnly);
        const auto blocks = vantrel::ReadReplayBlocks(device);
        if (!blocks) return;
        QByteArray joined;
        for (std::size_t slot = 0; slot < blocks->size(); ++slot) {
            add(QStringLiteral("fuzz_json_reader"), (*blocks)[slot]);
            if (slot > 0) joined.append('\0');
            joined.append((*blocks)[slot]);
        }
        add(QStringLiteral("fuzz_decode_sequence"), joined);
    }

    int count() const { return count_; }

    [[noreturn]] static void fail(const QString& path) {
        std::fprintf(stderr, "vantrel-fuzz-seeds: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }

private:
    QDir root_;
    int count_ = 0;
};

// The file up to the end of its length-prefixed blocks and a little of what
// follows; the whole file when its header cannot be followed.
QByteArray cutBehindBlocks(const QByteArray& file) {
    auto length = [&file](qsizetype at) -> qint64 {
        if (at + 4 > file.size()) return -1;
        const auto* b = reinterpret_cast<const unsigned char*>(file.constData() + at);
        return qint64(b[0]) | qint64(b[1]) << 8 | qint64(b[2]) << 16 | qint64(b[3]) << 24;
    };
    const qint64 count = length(4);
    if (!file.startsWith(vantrel::testing::ReplayFileBuilder::defaultSignature()) || count < 1 || count > 16)
        return file;
    qint64 at = 8;
    for (qint64 block = 0; block < count; ++block) {
        const qint64 size = length(qsizetype(at));
        if (size < 0 || at + 4 + size > file.size()) return file;
        at += 4 + size;
    }
    return file.left(qsizetype(at + 64));
}

void addBuiltReplays(Corpora& corpora) {
    BattleBuilder full;
    corpora.addReplay(full.file().bytes());
    corpora.addReplay(full.fileWithoutResults().bytes());
    BattleBuilder small(3);
    small.addBot(QStringLiteral("Bot"), QStringLiteral("ussr:R04_T-34"), 2);
    corpora.addReplay(small.file().bytes());
    BattleBuilder old(2);
    old.flatPersonal().version(QStringLiteral("0, 9, 7, 0"), QStringLiteral("0.9.7"));
    corpora.addReplay(old.file().bytes());
    BattleBuilder lost(2);
    lost.winnerTeam(2);
    corpora.addReplay(lost.file().bytes());
}

// Small records: a replay file with one (first byte 0) and the inflated
// stream alone (first byte 1 and 2).
void addRecords(Corpora& corpora) {
    vantrel::testing::RecordBuilder record;
    record.avatar(1).entity(100, 6).entity(200, 6).entity(300, 6);
    record.period(5, 1, 65, 2).period(30, 1, 65, 3);
    record.health(40, 200, 3, 700, 1000, 100).health(50, 100, 3, 600, 1000, 200);
    record.health(55, 300, 3, 0, 200, 100).healthNew(60, 200, 7, 0, 100);
    const QByteArray file =
        vantrel::testing::ReplayFileBuilder().block("{\"a\": 1}").binary(record.recordBytes()).bytes();
    corpora.add(QStringLiteral("fuzz_record_stream"), QByteArray(1, '\0') + file);
    corpora.add(QStringLiteral("fuzz_record_stream"), QByteArray(1, '\1') + record.stream());
    corpora.add(QStringLiteral("fuzz_record_stream"), QByteArray(1, '\2') + record.stream());
}

// The head of a real record's inflated stream, cut at a packet's end.
void addRealRecord(Corpora& corpora, const QString& path) {
    const vantrel::RecordStream stream = vantrel::ReadRecordStream(path);
    const auto* bytes = std::get_if<QByteArray>(&stream);
    if (!bytes) return;
    qsizetype at = 0;
    while (at + 12 <= bytes->size() && at < 32 * 1024) {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes->constData() + at);
        at += 12 + (qsizetype(b[0]) | qsizetype(b[1]) << 8 | qsizetype(b[2]) << 16 | qsizetype(b[3]) << 24);
    }
    if (at <= bytes->size())
        corpora.add(QStringLiteral("fuzz_record_stream"), QByteArray(1, '\2') + bytes->left(at));
}

void addIniFiles(Corpora& corpora, const QString& sourceDir) {
    QFile shipped(QDir(sourceDir).filePath(QStringLiteral("data/tanks.ini")));
    if (shipped.open(QIODevice::ReadOnly)) corpora.add(QStringLiteral("fuzz_ini_store"), shipped.readAll());
    corpora.add(
        QStringLiteral("fuzz_ini_store"),
        QByteArray("\xEF\xBB\xBF; names\n[germany]\nG89_Leopard1 = Leopard 1\n\n[ussr]\nR04_T-34=T-34\n\n"));
    corpora.add(QStringLiteral("fuzz_ini_store"),
                QByteArray("[options]\r\nLangLast=ru\r\n[ru]\r\nkey=\xD0\xB4\xD0\xB0\r\n\xFF\xFE=x"));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: vantrel-fuzz-seeds OUT [REPLAYS]\n");
        return 2;
    }
    Corpora corpora(QString::fromLocal8Bit(argv[1]));
    addBuiltReplays(corpora);
    addRecords(corpora);
    addIniFiles(corpora, QStringLiteral(VANTREL_SOURCE_DIR));
    if (argc == 3) {
        QDirIterator files(QString::fromLocal8Bit(argv[2]), {QStringLiteral("*.wotreplay")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly)) corpora.addReplay(cutBehindBlocks(file.readAll()));
            addRealRecord(corpora, file.fileName());
        }
    }
    std::printf("%d seed files in %s\n", corpora.count(), argv[1]);
    return 0;
}

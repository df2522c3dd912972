#pragma once

#include "support/test_json.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace vantrel::testing {

// The byte layout of a replay file: the signature 12 32 34 11, a little-endian
// block count, length-prefixed blocks, then binary data. Pieces are written in
// the order they are added, so raw bytes (LF, CR, 0x1A, garbage) can be put
// anywhere between them.
class ReplayFileBuilder {
public:
    static QByteArray defaultSignature() { return QByteArray("\x12\x32\x34\x11", 4); }

    ReplayFileBuilder& signature(QByteArray bytes);
    // Overrides the block count (default: the number of blocks added).
    ReplayFileBuilder& blockCount(quint32 count);
    // A block: 4-byte little-endian length (its real size unless overridden), then the bytes.
    ReplayFileBuilder& block(QByteArray bytes, std::optional<quint32> length = std::nullopt);
    // Bytes written as they are at this point.
    ReplayFileBuilder& raw(QByteArray bytes);
    // The recording behind the blocks (default: a few bytes free of LF, CR and 0x1A).
    ReplayFileBuilder& binary(QByteArray bytes);

    QByteArray bytes() const;
    // Writes bytes() to path; false when the file could not be written.
    bool writeTo(const QString& path) const;

    // bytes padded with blanks to exactly length bytes (no change when longer):
    // gives a block a length field holding chosen bytes (266 = 0A 01 00 00).
    static QByteArray padded(QByteArray bytes, int length);
    // The length-prefix bytes of a length.
    static QByteArray lengthBytes(quint32 length);

private:
    struct Piece {
        QByteArray bytes;
        std::optional<quint32> length;  // set for blocks
        bool isBlock = false;
    };
    QByteArray signature_ = defaultSignature();
    std::optional<quint32> blockCount_;
    std::vector<Piece> pieces_;
    QByteArray binary_ = QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08binary", 14);
};

// One vehicle of a built battle: what the builder writes into the start
// record, the results' players and vehicles and the frags object.
struct BattleVehicle {
    QString vehicleId;  // key in the start record's vehicles, results' vehicles, frags
    QString accountId;  // key in the results' players
    QString name;
    QString vehicleType;  // nation:tag
    int team = 1;
    QString clan;
};

// Realistic battle content, complete and decodable by default (15 against 15,
// client 1.19.0.0, the author is the first vehicle of team 1, team 1 wins).
// Every part is reachable as TestJson, so a test overrides or removes any
// member to make a broken variant; the vehicle setters keep all four sources
// in step.
class BattleBuilder {
public:
    explicit BattleBuilder(int vehiclesPerTeam = 15);

    // The parts, for direct changes.
    TestJson& start() { return start_; }
    TestJson& results() { return results_; }
    TestJson& afterResults() { return after_; }
    TestJson& frags() { return frags_; }
    TestJson& startVehicle(int index);
    // The results' players entry of a vehicle.
    TestJson& player(int index);
    // The results' vehicles array of a vehicle, and one of its entries.
    TestJson& resultEntries(int index);
    TestJson& resultEntry(int index, int entry = 0);
    TestJson& fragsEntry(int index);
    // The author's own figures (inside personal, under the vehicle descriptor).
    TestJson& authorFigures();

    const std::vector<BattleVehicle>& vehicles() const { return vehicles_; }
    int authorIndex() const { return 0; }
    const BattleVehicle& author() const { return vehicles_.front(); }

    BattleBuilder& version(const QString& fromExe, const QString& fromXml);
    BattleBuilder& winnerTeam(int team);
    // Renames a player everywhere (start record, players, and playerName for the author).
    BattleBuilder& playerName(int index, const QString& name);
    // Personal results as before 0.9.8: the author's figures directly in personal.
    BattleBuilder& flatPersonal();
    // Adds a bot: a start-record vehicle with results and frags but no player entry.
    int addBot(const QString& name, const QString& vehicleType, int team);

    QByteArray startJson() const { return start_.text(); }
    QByteArray resultsJson() const { return results_.text(); }
    QByteArray afterJson() const { return after_.text(); }
    QByteArray fragsJson() const { return frags_.text(); }
    // Block 2 of a file: [results, object after them, frags].
    QByteArray resultsBlock() const;
    // The four texts the block reader finds in a file of this battle.
    std::array<QByteArray, 4> blockTexts() const;

    // The replay file: signature, two blocks (start record, results block), binary data.
    ReplayFileBuilder file() const;
    // A file that ends after the start record (battle left before the end).
    ReplayFileBuilder fileWithoutResults() const;

private:
    void addVehicle(const BattleVehicle& vehicle, bool withPlayer);

    std::vector<BattleVehicle> vehicles_;
    TestJson start_, results_, after_, frags_;
    QString authorDescriptor_ = QStringLiteral("16961");
};

}  // namespace vantrel::testing

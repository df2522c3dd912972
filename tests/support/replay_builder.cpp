/*
 * Assembles replay files for tests in two layers. The upper one fills four JSON trees (start
 * record, results, the object after them, frags) from one list of vehicles; the lower one joins
 * signature, block count, length-prefixed blocks and binary data into bytes. Tests change the
 * trees through references or setters, and file() turns them into text at once, so a later change
 * does not reach a builder it already returned. Access by index goes through the vehicle list to
 * the id that keys each tree, so the order in which vehicles are added matters.
 */
#include "support/replay_builder.h"

#include <QFile>

namespace vantrel::testing {

// ---- file layout --------------------------------------------------------------

ReplayFileBuilder& ReplayFileBuilder::signature(QByteArray bytes) {
    signature_ = std::move(bytes);
    return *this;
}

ReplayFileBuilder& ReplayFileBuilder::blockCount(quint32 count) {
    blockCount_ = count;
    return *this;
}

// A given length changes only the prefix: the bytes are still written whole, so a block can claim
// more or less than it carries.
ReplayFileBuilder& ReplayFileBuilder::block(QByteArray bytes, std::optional<quint32> length) {
    pieces_.push_back({std::move(bytes), length, true});
    return *this;
}

// Stored with isBlock false, so these bytes get no prefix and do not raise the default block
// count.
ReplayFileBuilder& ReplayFileBuilder::raw(QByteArray bytes) {
    pieces_.push_back({std::move(bytes), std::nullopt, false});
    return *this;
}

// Kept apart from the pieces, so it ends the file wherever in the chain it is set.
ReplayFileBuilder& ReplayFileBuilder::binary(QByteArray bytes) {
    binary_ = std::move(bytes);
    return *this;
}

// Shifts put the lowest byte first whatever the host's byte order: 70000 is 0x11170 and gives 70
// 11 01 00.
QByteArray ReplayFileBuilder::lengthBytes(quint32 length) {
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i) out[i] = char((length >> (8 * i)) & 0xff);
    return out;
}

QByteArray ReplayFileBuilder::padded(QByteArray bytes, int length) {
    // Adds only the difference: 200 bytes padded to 266 gain 66 blanks. Blanks after a JSON text
    // are whitespace to a parser, so the block's size changes but not its meaning.
    if (bytes.size() < length) bytes.append(QByteArray(length - bytes.size(), ' '));
    return bytes;
}

// Leaves the builder unchanged, so it can be called again after more pieces. With the default
// signature, count and binary data, a single 5-byte block gives 4 + 4 + 4 + 5 + 14 = 31 bytes.
QByteArray ReplayFileBuilder::bytes() const {
    quint32 blocks = 0;
    // An explicit blockCount_ wins over this sum, even when it is 0.
    for (const auto& piece : pieces_) blocks += piece.isBlock ? 1 : 0;
    QByteArray out = signature_;
    out += lengthBytes(blockCount_.value_or(blocks));
    for (const auto& piece : pieces_) {
        if (piece.isBlock) out += lengthBytes(piece.length.value_or(quint32(piece.bytes.size())));
        out += piece.bytes;
    }
    out += binary_;
    return out;
}

bool ReplayFileBuilder::writeTo(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray data = bytes();
    return file.write(data) == data.size();
}

// ---- battle content -------------------------------------------------------------

namespace {

// Vehicle i takes entry i % 30, so the modulus in the constructor has to follow the length of this
// table. Entry 0 goes to the author and matches playerVehicle in the start record, apart from the
// separator.
const char* const kVehicleTypes[] = {
    "germany:G89_Leopard1",
    "ussr:R151_Object_257_2",
    "france:F82_AMX_M4_Mle1949_Ter",
    "usa:A35_Pershing",
    "uk:GB91_Super_Conqueror",
    "china:Ch41_WZ_111_5A",
    "japan:J20_Type_2605",
    "sweden:S14_Ikv_103",
    "poland:Pl21_CS_63",
    "czech:Cz04_T50_51",
    "italy:It15_Rinoceronte",
    "ussr:R149_Object_268_4",
    "germany:G42_Maus",
    "usa:A72_T25_2",
    "france:F108_Panhard_EBR_105",
    "ussr:R95_Object_907",
    "germany:G120_M41_90_GrandFinal",
    "uk:GB07_Matilda",
    "germany:G138_VK168_02",
    "usa:A69_T110E5",
    "ussr:R101_MT25",
    "china:Ch20_Type58",
    "germany:E-25",
    "france:AMX_13F3AM",
    "ussr:Object_140",
    "germany:Waffentrager_IV",
    "uk:GB83_FV4005",
    "japan:J16_ST_B1",
    "sweden:S16_Kranvagn",
    "usa:A83_T110E4",
};
// Picked by i % 6. Empty entries give players without a clan, whose clanDBID becomes 0. Vehicles 0
// and 6 share a tag and, through the same remainder in addVehicle(), a clanDBID.
const char* const kClans[] = {"GOD_Z", "SOYUZ", "", "RED", "-MS-", ""};

QString pad2(int n) { return QString::number(n).rightJustified(2, '0'); }

// The figures are fixed; only account, team and descriptor depend on the arguments. The
// constructor passes i = 0, so typeCompDescr is 16961, the same number as authorDescriptor_, the
// key of this object in personal.
TestJson personalFigures(const BattleVehicle& v, int i) {
    TestJson f;
    f.set("kills", 2);
    f.set("damageDealt", 4197);
    f.set("shots", 12);
    f.set("directHits", 11);
    f.set("piercings", 9);
    f.set("explosionHits", 0);
    f.set("spotted", 5);
    f.set("damageAssistedRadio", 520);
    f.set("damageAssistedTrack", 61);
    f.set("damageAssistedStun", 0);
    f.set("xp", 970);
    f.set("freeXP", 74);
    f.set("tmenXP", 970);
    f.set("credits", 41059);
    f.set("originalCredits", 41059);
    f.set("eventCredits", 30795);
    f.set("achievementCredits", 0);
    f.set("repair", 28144);
    f.set("autoRepairCost", 28144);
    f.set("autoLoadCost", TestJson::array({12960, 0}));
    f.set("autoEquipCost", TestJson::array({0, 0, 12}));
    f.set("damageReceived", 2500);
    f.set("potentialDamageReceived", 4420);
    f.set("damageBlockedByArmor", 1240);
    f.set("directHitsReceived", 7);
    f.set("piercingsReceived", 5);
    f.set("explosionHitsReceived", 1);
    f.set("noDamageDirectHitsReceived", 4);
    f.set("deathCount", 1);
    f.set("killerID", 10000000 + 20);
    f.set("mileage", 1436);
    f.set("lifeTime", 312);
    f.set("damaged", 4);
    f.set("originalFreeXP", 74);
    f.set("isPremium", false);
    f.set("dailyXPFactor10", 10);
    f.set("xpPenalty", 0);
    f.set("creditsPenalty", 0);
    f.set("creditsContributionIn", 0);
    f.set("capturePoints", 0);
    f.set("droppedCapturePoints", 12);
    f.set("percentFromTotalTeamDamage", TestJson::raw("15.579064587973274"));
    // number(0.0) would print 0, so raw text is what keeps the decimal point.
    f.set("stunDuration", TestJson::raw("0.0"));
    f.set("isFirstBlood", false);
    f.set("markOfMastery", 1);
    f.set("marksOnGun", 2);
    f.set("dossierLogRecords", TestJson::array({TestJson::array({526, 2178}), TestJson::array({521, 5207})}));
    f["c11nProgress"]["128636"].set("level", 3);
    f.set("accountDBID", v.accountId.toLongLong());
    f.set("team", v.team);
    f.set("typeCompDescr", 16961 + i);
    return f;
}

// Derives figures from the index, so vehicles differ while each run builds the same battle.
// Vehicles with i % 4 == 0 survive: killerID 0, deathReason -1, health 1192, deathCount 0.
// addVehicle() repeats that test for isAlive and uses i % 4 for frags, as kills does here, so
// change them together or the sources disagree.
TestJson resultFigures(const BattleVehicle& v, int i) {
    TestJson f;
    f.set("spotted", i % 3);
    f.set("vehicleNumCaptured", 0);
    f.set("damageAssistedTrack", (i * 37) % 400);
    f.set("xpPenalty", 0);
    f.set("directTeamHits", 0);
    f.set("damageDealt", 300 + (i * 113) % 3000);
    f.set("lifeTime", 200 + i * 5);
    f.set("piercingsReceived", i % 5);
    f.set("sniperDamageDealt", 0);
    f.set("destructibleDeaths", TestJson::array());
    f.set("piercingEnemyHits", i % 6);
    f.set("damageAssistedRadio", (i * 71) % 900);
    f.set("mileage", 1000 + i * 17);
    f.set("stunDuration", TestJson::raw("0.0"));
    f.set("piercings", i % 6);
    f.set("damageBlockedByArmor", 100 * (i % 9));
    f.set("xp", 250 + (i * 41) % 1200);
    f.set("droppedCapturePoints", 0);
    // In a battle of 15 against 15, the shift by 15 picks a killer from the other team: vehicle 1
    // falls to 10000016, and vehicle 17 to (17 + 15) % 30 = 2, that is 10000002.
    f.set("killerID", i % 4 == 0 ? 0 : 10000000 + (i + 15) % 30);
    f.set("index", 0);
    f.set("directHitsReceived", i % 7);
    f.set("damageReceivedFromInvisibles", 0);
    f.set("explosionHitsReceived", 0);
    f.set("achievementXP", 0);
    f.set("deathReason", i % 4 == 0 ? -1 : 0);
    f.set("capturePoints", 0);
    f.set("directEnemyHits", 2 + i % 8);
    f.set("maxHealth", 1900);
    f.set("damageEventList", TestJson::null());
    f.set("health", i % 4 == 0 ? 1192 : 0);
    f.set("isTeamKiller", false);
    f.set("entityCaptured", TestJson::object());
    f.set("kills", i % 4);
    f.set("achievements", TestJson::array());
    f.set("shots", 4 + i % 9);
    f.set("damaged", i % 5);
    f.set("isFirstBlood", false);
    f.set("accountDBID", v.accountId.toLongLong());
    f.set("credits", 15000 + i * 311);
    f.set("noDamageDirectHitsReceived", i % 3);
    f.set("tkills", 0);
    f.set("potentialDamageReceived", 1330 + i);
    f.set("damageReceived", 708 + i);
    f.set("flagActions", TestJson::array({0, 0, 0, 0}));
    f.set("explosionHits", i % 2);
    f.set("team", v.team);
    f.set("deathCount", i % 4 == 0 ? 0 : 1);
    f.set("directHits", 2 + i % 8);
    f.set("typeCompDescr", 19713 + i);
    return f;
}

}  // namespace

BattleBuilder::BattleBuilder(int vehiclesPerTeam) {
    start_.set("playerVehicle", "germany-G89_Leopard1");
    start_.set("clientVersionFromXml", QStringLiteral("World\u00a0of\u00a0Tanks v.1.19.0.1 #65"));
    start_.set("mapDisplayName", "Ruinberg");
    start_.set("clientVersionFromExe", "1.19.0.0");
    start_.set("playerName", "Player01");
    // Equals the accountId the loop below gives vehicle 0, the author.
    start_.set("playerID", qint64(500000001));
    start_.set("serverName", "EU Central");
    start_.set("vehicles", TestJson::object());
    start_.set("dateTime", "18.12.2022 03:28:03");
    start_.set("mapName", "08_ruinberg");
    start_.set("gameplayID", "ctf");
    start_.set("battleType", 1);
    start_.set("hasMods", false);
    start_.set("regionCode", "EU");

    results_.set("arenaUniqueID", TestJson::raw("107541233567124280"));
    results_.set("personal", TestJson::object());
    // The reference points into the member list of results_, so common is filled completely before
    // results_ gains more members, which can move the list's elements.
    TestJson& common = results_["common"];
    common.set("division", TestJson::null());
    common.set("finishReason", 1);
    common.set("guiType", 1);
    common.set("arenaCreateTime", qint64(1671362880));
    common.set("winnerTeam", 1);
    common.set("teamHealth", TestJson::object());
    common.set("arenaTypeID", 8);
    common.set("gasAttackWinnerTeam", 0);
    common.set("duration", 350);
    common.set("vehLockMode", 0);
    common.set("bonusType", 1);
    common.set("bots", TestJson::object());
    results_.set("players", TestJson::object());
    results_.set("vehicles", TestJson::object());
    results_.set("avatars", TestJson::object());

    // With 15 per team, indices 0 to 14 are team 1 and 15 to 29 team 2, with ids 10000000 to
    // 10000029 and names Player01 to Player30.
    for (int i = 0; i < 2 * vehiclesPerTeam; ++i) {
        BattleVehicle v;
        v.vehicleId = QString::number(10000000 + i);
        v.accountId = QString::number(500000001 + i);
        v.name = QStringLiteral("Player") + pad2(i + 1);
        v.vehicleType = QString::fromUtf8(kVehicleTypes[i % 30]);
        v.team = i < vehiclesPerTeam ? 1 : 2;
        v.clan = QString::fromUtf8(kClans[i % 6]);
        addVehicle(v, true);
    }
    // With no vehicles there is no author: personal stays an empty object and playerName keeps its
    // default.
    if (!vehicles_.empty()) {
        const BattleVehicle& a = vehicles_.front();
        start_.set("playerName", a.name);
        TestJson& personal = results_["personal"];
        personal.set(authorDescriptor_, personalFigures(a, 0));
        personal["avatar"].set("avatarDamageDealt", 0);
        personal["avatar"].set("accountDBID", a.accountId.toLongLong());
    }
}

void BattleBuilder::addVehicle(const BattleVehicle& v, bool withPlayer) {
    // Read before push_back, so i is the index under which the accessors later find this vehicle.
    const int i = int(vehicles_.size());
    vehicles_.push_back(v);

    TestJson sv;
    sv.set("personalMissionIDs", TestJson::array());
    sv.set("vehicleType", v.vehicleType);
    sv.set("isAlive", true);
    sv.set("name", v.name);
    sv.set("forbidInBattleInvitations", false);
    sv.set("maxHealth", 1900);
    sv.set("igrType", 0);
    sv.set("clanAbbrev", v.clan);
    sv.set("ranked", TestJson::array({0, 0}));
    sv.set("team", v.team);
    sv.set("events", TestJson::object());
    sv.set("avatarSessionID", v.vehicleId);
    sv.set("isTeamKiller", false);
    start_["vehicles"].set(v.vehicleId, std::move(sv));

    if (withPlayer) {
        TestJson p;
        p.set("igrType", 0);
        p.set("clanAbbrev", v.clan);
        p.set("clanDBID", v.clan.isEmpty() ? 0 : qint64(1000021496 + i % 6));
        p.set("realName", v.name);
        p.set("team", v.team);
        p.set("prebattleID", 0);
        p.set("name", v.name);
        results_["players"].set(v.accountId, std::move(p));
    }
    // An array with one entry, which resultEntry() reaches by position 0.
    results_["vehicles"].set(v.vehicleId, TestJson::array({resultFigures(v, i)}));

    TestJson a;
    a.set("vehicleType", v.vehicleType);
    a.set("isAlive", i % 4 == 0);
    a.set("name", v.name);
    a.set("clanAbbrev", v.clan);
    a.set("team", v.team);
    after_.set(v.vehicleId, std::move(a));

    frags_[v.vehicleId].set("frags", i % 4);
}

// An index outside the vehicle list throws std::out_of_range. When a test has removed the member,
// operator[] appends it again as an empty object. Use the reference before the enclosing object
// gains or loses members, which can invalidate it.
TestJson& BattleBuilder::startVehicle(int index) {
    return start_["vehicles"][vehicles_.at(std::size_t(index)).vehicleId];
}

// A bot has accountId "0" and no entry here, so calling this for one appends an empty member. Test
// with has() first, as playerName() does.
TestJson& BattleBuilder::player(int index) {
    return results_["players"][vehicles_.at(std::size_t(index)).accountId];
}

TestJson& BattleBuilder::resultEntries(int index) {
    return results_["vehicles"][vehicles_.at(std::size_t(index)).vehicleId];
}

TestJson& BattleBuilder::resultEntry(int index, int entry) { return resultEntries(index).at(entry); }

TestJson& BattleBuilder::fragsEntry(int index) { return frags_[vehicles_.at(std::size_t(index)).vehicleId]; }

// After flatPersonal() the descriptor key is gone and personal itself holds the figures, so tests
// can use this call for both layouts.
TestJson& BattleBuilder::authorFigures() {
    TestJson& personal = results_["personal"];
    if (personal.has(authorDescriptor_)) return personal[authorDescriptor_];
    return personal;
}

BattleBuilder& BattleBuilder::version(const QString& fromExe, const QString& fromXml) {
    start_.set("clientVersionFromExe", fromExe);
    start_.set("clientVersionFromXml", fromXml);
    return *this;
}

BattleBuilder& BattleBuilder::winnerTeam(int team) {
    results_["common"].set("winnerTeam", team);
    return *this;
}

BattleBuilder& BattleBuilder::playerName(int index, const QString& name) {
    BattleVehicle& v = vehicles_.at(std::size_t(index));
    v.name = name;
    startVehicle(index).set("name", name);
    // The default record has no fakeName; it is renamed only where a test added one, not created.
    if (startVehicle(index).has("fakeName")) startVehicle(index).set("fakeName", name);
    // The check keeps a renamed bot from gaining a players entry through operator[].
    if (results_["players"].has(v.accountId)) {
        player(index).set("name", name);
        player(index).set("realName", name);
    }
    after_[v.vehicleId].set("name", name);
    if (index == authorIndex()) start_.set("playerName", name);
    return *this;
}

BattleBuilder& BattleBuilder::flatPersonal() {
    TestJson& personal = results_["personal"];
    if (personal.has(authorDescriptor_)) {
        // Copied out first, because the figures live inside personal and assigning to it destroys
        // its old members. The avatar member goes with them. A second call finds no descriptor and
        // changes nothing.
        TestJson figures = personal[authorDescriptor_];
        personal = std::move(figures);
    }
    return *this;
}

// Returns the index for startVehicle() and the other accessors. In a default battle the first bot
// gets index 30 and id 20000030, outside the range of the players' ids.
int BattleBuilder::addBot(const QString& name, const QString& vehicleType, int team) {
    BattleVehicle v;
    const int i = int(vehicles_.size());
    v.vehicleId = QString::number(20000000 + i);
    v.accountId = QStringLiteral("0");
    v.name = name;
    v.vehicleType = vehicleType;
    v.team = team;
    addVehicle(v, false);
    return i;
}

// Joined by hand with the same ", " separator that TestJson writes, so the block reads like one
// printed array.
QByteArray BattleBuilder::resultsBlock() const {
    return "[" + results_.text() + ", " + after_.text() + ", " + frags_.text() + "]";
}

std::array<QByteArray, 4> BattleBuilder::blockTexts() const {
    return {startJson(), resultsJson(), afterJson(), fragsJson()};
}

// The builder holds copies of the texts. Pieces a test adds to it land after the results block and
// before the binary data.
ReplayFileBuilder BattleBuilder::file() const {
    ReplayFileBuilder builder;
    builder.block(startJson()).block(resultsBlock());
    return builder;
}

ReplayFileBuilder BattleBuilder::fileWithoutResults() const {
    ReplayFileBuilder builder;
    builder.block(startJson());
    return builder;
}

}  // namespace vantrel::testing

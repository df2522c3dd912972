#include "catalogue/catalogue_row.h"

#include <QFile>
#include <QFileInfo>
#include <array>
#include <string_view>

#include "catalogue/catalogue_rules.h"
#include "base/conversion_error.h"
#include "base/native_files.h"
#include "replay/battle_text_rules.h"
#include "replay/battle_time.h"
#include "replay/client_version.h"
#include "replay/infinity_literals.h"
#include "replay/net_credits.h"
#include "model/battle_type_words.h"
#include "tables/number_format.h"
#include "json/json_value.h"
#include "json/member_tree.h"
#include "replay/replay_blocks.h"

namespace vantrel {

namespace {

using json::Value;

// Whether the word occurs in the text: each candidate is reached by memchr on
// the word's first letter, which in these texts beats a skip-table search.
bool containsWord(const QByteArray& text, std::string_view word) {
    // The view takes its length from the byte array, so nothing is copied and a zero byte in the
    // block does not end the search.
    return std::string_view(text.constData(), std::size_t(text.size())).find(word) != std::string_view::npos;
}

// The start-record texts every row kind past the error row shows.
struct StartTexts {
    QString date, mapCode, map, player, vehicle, gameplayId, version;
};

// Creates all the cells at once because the builders assign by index, which needs the element to
// exist.
QStringList emptyCells() {
    QStringList cells;
    cells.reserve(kCatalogueColumns);
    for (int c = 0; c < kCatalogueColumns; ++c) cells.append(QString());
    return cells;
}

using Filler = CatalogueRowWords::Filler;

void fill(CatalogueRow& row, Filler filler, int first, int last) {
    row.words.filler = filler;
    row.words.fillFirst = first;
    row.words.fillLast = last;
}

// A row that shows one word in columns 0 to 19 and the file name in the version column.
CatalogueRow wordRow(CatalogueRowKind kind, Filler word, const QString& path) {
    CatalogueRow row;
    row.kind = kind;
    row.cells = emptyCells();
    fill(row, word, 0, 19);
    row.cells[kCatalogueVersionColumn] = QFileInfo(path).fileName();
    return row;
}

CatalogueRow errorRow(const QString& path) { return wordRow(CatalogueRowKind::Error, Filler::Error, path); }

CatalogueRow oldVersionRow(const QString& path) {
    return wordRow(CatalogueRowKind::OldVersion, Filler::OldVersion, path);
}

// Columns 0 to 2 and the path in the version column: the start of every row
// that got past the start record.
CatalogueRow startedRow(CatalogueRowKind kind, const QString& path, const StartTexts& start) {
    CatalogueRow row;
    row.kind = kind;
    row.cells = emptyCells();
    row.cells[0] = start.date;
    row.words.mapCode = start.mapCode;
    row.words.replayMapName = start.map;
    row.cells[2] = start.player;
    row.cells[kCatalogueVersionColumn] = path;
    return row;
}

CatalogueRow partialRow(const QString& path, const StartTexts& start) {
    CatalogueRow row = startedRow(CatalogueRowKind::Partial, path, start);
    row.cells[kCatalogueTankColumn] = start.vehicle;
    fill(row, Filler::Error, 6, 19);
    return row;
}

CatalogueRow withoutResultsRow(const QString& path, const StartTexts& start) {
    CatalogueRow row = startedRow(CatalogueRowKind::WithoutResults, path, start);
    row.words.tankKey = VehicleKey(start.vehicle);
    fill(row, Filler::Error, 4, 19);
    return row;
}

// Columns 3 to 19 stay empty with no error word; the tone is only requested here and sounds when
// the row is written.
CatalogueRow unreadablePersonalRow(const QString& path, const StartTexts& start) {
    CatalogueRow row = startedRow(CatalogueRowKind::UnreadablePersonal, path, start);
    row.tone = true;
    return row;
}

// Keeps "no text" apart from an empty text, which fromBlocks needs to tell a partial start record
// from one with blank values.
std::optional<QString> bare(const Value& object, std::string_view name) {
    auto text = json::bareTextOf(object, name);
    if (!text) return std::nullopt;
    return json::qtext(*text);
}

// The battle type by the single battle's rule: the bonusType when the results
// have one, else the arenaTypeID; nothing when neither is an integer.
std::optional<Control> battleTypeOf(const Value& common) {
    if (common.find("bonusType")) {
        const auto bonusType = TryReadInteger(bare(common, "bonusType").value_or(QString()));
        if (bonusType) return BonusTypeHolder(*bonusType);
        return std::nullopt;
    }
    const auto arenaType = TryReadInteger(bare(common, "arenaTypeID").value_or(QString()));
    if (arenaType) return ArenaTypeHolder(*arenaType);
    return std::nullopt;
}

// The author's members the row reads, in the order they are taken.
struct AuthorTexts {
    QString assistTrack, assistRadio, xp, repair, health, kills, team, credits, equipCost, mastery, damage,
        loadCost, originalXp;
};
constexpr std::array<std::string_view, 13> kAuthorTextMembers = {"damageAssistedTrack",
                                                                 "damageAssistedRadio",
                                                                 "xp",
                                                                 "autoRepairCost",
                                                                 "health",
                                                                 "kills",
                                                                 "team",
                                                                 "credits",
                                                                 "autoEquipCost",
                                                                 "markOfMastery",
                                                                 "damageDealt",
                                                                 "autoLoadCost",
                                                                 "originalXP"};

std::optional<AuthorTexts> readAuthor(const Value& author) {
    AuthorTexts a;
    QString* const targets[] = {&a.assistTrack, &a.assistRadio, &a.xp,        &a.repair,    &a.health,
                                &a.kills,       &a.team,        &a.credits,   &a.equipCost, &a.mastery,
                                &a.damage,      &a.loadCost,    &a.originalXp};
    static_assert(std::size(targets) == kAuthorTextMembers.size());
    for (std::size_t i = 0; i < kAuthorTextMembers.size(); ++i) {
        auto text = bare(author, kAuthorTextMembers[i]);
        if (!text) return std::nullopt;
        *targets[i] = std::move(*text);
    }
    return a;
}

// What the row reads of the texts, and nothing more is built: the start
// record and the results hold whole battles. A member the row reads goes into
// these trees too.
using json::MemberTree;
// Of each vehicle the player's name as the battle showed it, and the team.
constexpr MemberTree kStartVehicle[] = {{"name"}, {"team"}};
constexpr MemberTree kStartVehicles[] = {{json::kEveryMember, kStartVehicle}};
constexpr MemberTree kStartMembers[] = {{"clientVersionFromExe"},
                                        {"clientVersionFromXml"},
                                        {"mapDisplayName"},
                                        {"mapName"},
                                        {"gameplayID"},
                                        {"dateTime"},
                                        {"playerName"},
                                        {"playerVehicle"},
                                        {"vehicles", kStartVehicles}};
// The author's figures only the archive statistics read; each may be absent.
constexpr std::array<std::string_view, 5> kAuthorFactMembers = {"spotted", "damageAssistedStun", "damageRating",
                                                                "movingAvgDamage", "marksOnGun"};
// The author's texts and the credit figures (some members are both).
constexpr auto kAuthorMembers = [] {
    std::array<MemberTree, kAuthorTextMembers.size() + kCreditFigureMembers.size() + kAuthorFactMembers.size()>
        members{};
    std::size_t n = 0;
    for (const std::string_view name : kAuthorTextMembers) members[n++] = MemberTree{name};
    for (const std::string_view name : kCreditFigureMembers) members[n++] = MemberTree{name};
    for (const std::string_view name : kAuthorFactMembers) members[n++] = MemberTree{name};
    return members;
}();
constexpr MemberTree kCommonMembers[] = {{"winnerTeam"}, {"bonusType"}, {"arenaTypeID"}};
// Personal results keyed by the vehicle: the author's are the first member's.
constexpr MemberTree kPersonalByVehicle[] = {{"", kAuthorMembers}};
constexpr MemberTree kResultsByVehicle[] = {
    {"personal", kPersonalByVehicle}, {"common", kCommonMembers}, {"arenaUniqueID"}};
constexpr MemberTree kResults[] = {{"personal", kAuthorMembers}, {"common", kCommonMembers}, {"arenaUniqueID"}};

std::optional<qint64> integerOf(const Value& object, std::string_view name) {
    const auto text = bare(object, name);
    return text ? TryReadInteger(*text) : std::nullopt;
}

// The players of the start record but the author, by team; the names are
// those the battle showed (an anonymised player's shown name, never the real one).
void readPlayers(const Value& start, const QString& author, const QString& authorTeam, BattleFactsRead& read) {
    const Value* vehicles = start.find("vehicles");
    if (!vehicles || !vehicles->isObject()) return;
    bool authorSeen = false;
    for (const json::Member& vehicle : vehicles->members()) {
        if (!vehicle.value.isObject()) continue;
        const auto name = bare(vehicle.value, "name");
        if (!name || name->isEmpty()) continue;
        if (!authorSeen && *name == author) {
            authorSeen = true;
            continue;
        }
        (bare(vehicle.value, "team") == authorTeam ? read.allies : read.enemies).append(*name);
    }
}

BattleFactsRead readFacts(const Value& start, const Value& results, const Value& author, const QString& authorName,
                          const QString& authorTeam) {
    BattleFactsRead read;
    BattleFacts& f = read.facts;
    if (const auto id = bare(results, "arenaUniqueID")) f.arenaUniqueId = id->toULongLong();
    f.spotted = integerOf(author, "spotted");
    f.stunAssist = integerOf(author, "damageAssistedStun");
    f.movingAvgDamage = integerOf(author, "movingAvgDamage");
    f.marksOnGun = integerOf(author, "marksOnGun");
    if (const auto rating = bare(author, "damageRating")) {
        bool ok = false;
        const double value = rating->toDouble(&ok);
        if (ok) f.damageRating = value;
    }
    readPlayers(start, authorName, authorTeam, read);
    return read;
}

// Absent marks (results of an older game) stay empty cells, never 0.
void writeMarks(const BattleFacts& f, QStringList& c) {
    if (f.damageRating) c[kCatalogueMarkProgressColumn] = PercentCutText(*f.damageRating);
    if (f.movingAvgDamage) c[kCatalogueMovingAvgColumn] = QString::number(*f.movingAvgDamage);
    if (f.marksOnGun) c[kCatalogueMarksColumn] = QString::number(*f.marksOnGun);
}

CatalogueRow fromBlocks(const QString& path, ReplayBlocks& blocks) {
    const auto start = json::parseMemberTree(blocks[StartRecordSlot], kStartMembers);
    if (!start) return errorRow(path);

    StartTexts s;
    const auto version = bare(*start, "clientVersionFromExe");
    const auto map = bare(*start, "mapDisplayName");
    const auto gameplayId = bare(*start, "gameplayID");
    const auto dateTime = bare(*start, "dateTime");
    const auto player = bare(*start, "playerName");
    const auto vehicle = bare(*start, "playerVehicle");
    s.mapCode = bare(*start, "mapName").value_or(QString());
    s.map = map.value_or(QString());
    s.player = player.value_or(QString());
    s.vehicle = vehicle.value_or(QString());
    s.gameplayId = gameplayId.value_or(QString());
    // An all-zero version of some clients reads as the version it stands for.
    s.version = version ? CatalogueVersionText(ClientVersionText(*start)) : QString();
    const auto date = dateTime ? SortableBattleTime(*dateTime) : std::nullopt;
    // A start record that does not read whole shows what it has, its date as written.
    s.date = date ? *date : dateTime.value_or(QString());
    if (!version || !map || !gameplayId || !dateTime || !player || !vehicle || !date) return partialRow(path, s);
    int code = 0;
    try {
        code = ClientVersionCode(*start);
    } catch (const ConversionError&) {
        return partialRow(path, s);
    }

    if (code >= 812 && code <= 899) return oldVersionRow(path);
    if (!containsWord(blocks[BattleResultsSlot], "spotted") ||
        !containsWord(blocks[AfterResultsSlot], "vehicleType") || !containsWord(blocks[FragsSlot], "frags"))
        return withoutResultsRow(path, s);

    // Cleaned as the decoder cleans it, so Infinity values do not make an error row.
    QByteArray& resultsText = blocks[BattleResultsSlot];
    if (containsWord(resultsText, "Infinity")) resultsText = ReplaceInfinityLiterals(resultsText);
    const auto results = json::parseMemberTree(
        resultsText, PersonalResultsByVehicle(code) ? std::span(kResultsByVehicle) : kResults);
    if (!results) return errorRow(path);
    const Value* personal = results->find("personal");
    if (!personal) return partialRow(path, s);
    const Value* author = personal;
    if (PersonalResultsByVehicle(code)) {
        if (!personal->isObject()) return unreadablePersonalRow(path, s);
        if (personal->members().empty()) return partialRow(path, s);
        author = &personal->members().front().value;
    }
    if (!author->isObject()) return errorRow(path);
    const auto a = readAuthor(*author);
    if (!a) return partialRow(path, s);

    const Value* common = results->find("common");
    if (!common) return partialRow(path, s);
    if (!common->isObject()) return errorRow(path);
    const auto winnerTeam = bare(*common, "winnerTeam");
    if (!winnerTeam) return partialRow(path, s);

    // The details page's rule, so the row's net profit equals its total.
    const auto figures = CreditFiguresOf(*author);
    const auto profit = figures ? NetCredits(*figures) : std::nullopt;
    if (!profit) return partialRow(path, s);

    CatalogueRow row = startedRow(CatalogueRowKind::Complete, path, s);
    QStringList& c = row.cells;
    row.words.tankKey = VehicleKey(s.vehicle);
    row.words.battleType = battleTypeOf(*common);
    row.words.mode = s.gameplayId;
    row.words.outcome = OutcomeOf(*winnerTeam, a->team);
    c[7] = a->health != QLatin1String("0") ? QStringLiteral("+") : QString();
    c[8] = MasteryText(a->mastery);
    c[9] = a->xp;
    c[10] = a->originalXp;
    c[11] = a->damage;
    c[12] = a->kills;
    c[13] = a->assistRadio;
    c[14] = a->assistTrack;
    c[15] = a->credits;
    c[16] = a->repair;
    c[17] = CostListCredits(a->loadCost);
    c[18] = CostListCredits(a->equipCost);
    c[19] = QString::number(*profit);
    c[kCatalogueVersionColumn] = s.version;
    c[kCataloguePathColumn] = path;
    row.facts = readFacts(*start, *results, *author, s.player, a->team);
    writeMarks(row.facts.facts, c);
    return row;
}

}  // namespace

CatalogueRow ComputeCatalogueRow(const QString& path, const CatalogueTexts& texts) {
    // One handle serves as the open test and for the block reader.
    QFile file;
    CatalogueRow row;
    if (!OpenReplayFile(file, path)) {
        row = errorRow(path);
        row.opened = false;
    } else if (auto blocks = ReadReplayBlocks(file)) {
        row = fromBlocks(path, *blocks);
    } else {
        row = errorRow(path);
        row.readFailed = true;
    }
    WordRowCells(row.cells, row.words, texts);
    return row;
}

StampedRow ReadStampedRow(const QString& path, const CatalogueTexts& texts) {
    StampedRow stamped{ReadFileStamp(path), {}};
    stamped.row = ComputeCatalogueRow(path, texts);
    return stamped;
}

bool RowShowsBattleOf(const QStringList& cells, const QString& file) {
    return !file.isEmpty() &&
           (cells.value(kCataloguePathColumn) == file || cells.value(kCatalogueVersionColumn) == file);
}

QStringList MovedRowCells(QStringList cells, const QString& from, const QString& to) {
    for (const int column : {kCatalogueVersionColumn, kCataloguePathColumn})
        if (column < cells.size() && cells[column] == from) cells[column] = to;
    return cells;
}

}  // namespace vantrel

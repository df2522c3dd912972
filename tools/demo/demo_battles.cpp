/*
 * Generates made-up battle replays from a seed, either a fixed showcase evening with its
 * follow-ups or a season of a wanted length. DemoBuild owns the dice, two clans and a running
 * arena id. Callers draw a list of thirty seats and a BattleSetting, and add() hands both to
 * buildBattle, which decides the outcomes in fight, derives each vehicle's figures from them and
 * writes everything through a BattleBuilder. All draws come from one dice, so their order is part
 * of the result: a draw added, dropped or moved changes what follows it. finish() must come last,
 * as it moves the collected replays out.
 */
#include "demo_battles.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <set>

#include "base/realm.h"
#include "demo_dice.h"
#include "support/replay_builder.h"

namespace vantrel::demo {
namespace {

using testing::BattleBuilder;
using testing::TestJson;

// Seat numbers follow from this: 0 to 14 are team 1 with the replay's author in seat 0, and 15 to
// 29 are team 2.
constexpr int kTeamSize = 15;

// A clan member keeps his account and his few tanks for the whole build, so the same person can be
// recognised from battle to battle.
struct Member {
    QString name;
    qint64 accountId;
    std::vector<int> tanks;  // indices into DemoTanks()
};

struct Clan {
    QString abbrev;
    qint64 dbid;
    std::vector<Member> members;
};

// The digits before the first underscore of name matter: buildBattle writes them as the arena
// type, so "05_prohorovka" gives 5. An entry without leading digits would give 0.
struct Map {
    const char* name;
    const char* displayName;
};

const Map kMaps[] = {
    {"05_prohorovka", "Прохоровка"},
    {"04_himmelsdorf", "Химмельсдорф"},
    {"02_malinovka", "Малиновка"},
    {"18_cliff", "Утёс"},
    {"10_hills", "Рудники"},
    {"29_el_hallouf", "Эль-Халлуф"},
    {"06_ensk", "Энск"},
    {"01_karelia", "Карелия"},
    {"11_murovanka", "Мурованка"},
    {"14_siegfried_line", "Линия Зигфрида"},
    {"08_ruinberg", "Руинберг"},
    {"36_fishing_bay", "Рыбацкая бухта"},
};
// Repeats act as weights: a draw over the whole list gives "ctf" three times in five. The first
// three entries must stay "ctf", because random battles draw from indices 0 to 2 only.
const char* const kModes[] = {"ctf", "ctf", "ctf", "domination", "assault"};

// The first name is the replay author, whom lineUp can keep in seat 0. Each clan list needs at
// least kTeamSize names, or lineUp would fill the team up with null pointers.
const char* const kOwnClan[] = {
    "Ветер_Севера",   "Kolobok_91",    "Бронебой",    "Tankist_Pro", "Снайпер_РУ", "Dark_Hunter",
    "Медведь_77",     "Iron_Maiden_X", "Гусар",       "Frost_Bite",  "Штурман",    "Lucky_Shot",
    "Сержант_Пеппер", "NightWolf",     "Гроза_Полей", "Alex_Strike", "Добрыня",    "Viper_RU",
};
const char* const kOtherClan[] = {
    "Ястреб",    "Red_Baron_1", "Танкоед", "Shadow_Step", "Молот",    "Blitz_Krieg",
    "Полковник", "Ghost_Rider", "Тайфун",  "Rex_Tiger",   "Оса",      "Mad_Max_88",
    "Барсук",    "Hawk_Eye",    "Кремень", "Zero_Cool",   "Сталевар",
};
const char* const kStrangerStems[] = {"Боец", "Tiger", "Камикадзе", "Player", "Ёжик",      "Sniper",
                                      "Кот",  "Wolf",  "Лесник",    "Rhino",  "Дед_Мазай", "Spark"};
const char* const kStrangerClans[] = {"", "", "", "RED", "-MS-", "KOPM", "", "ZAVOD"};

// Accounts rise by at least 1000 per member, so they are unique within a clan. The start values
// lie far enough apart that the two clans, which span under two million each, meet neither each
// other nor the strangers above 60000000.
Clan makeClan(Dice& dice, const QString& abbrev, qint64 dbid, qint64 firstAccount, const auto& names) {
    Clan clan{abbrev, dbid, {}};
    const int tankCount = SharedTankCount();
    qint64 account = firstAccount;
    for (const char* name : names) {
        Member m{QString::fromUtf8(name), account, {}};
        account += dice.between(1000, 90000);
        const int own = dice.between(2, 3);
        // A tank drawn twice is thrown away and drawn again, so a member's tanks differ. The loop
        // can end only if there are at least as many shared tanks as wanted here, up to three.
        while (int(m.tanks.size()) < own) {
            const int tank = dice.between(0, tankCount - 1);
            if (std::find(m.tanks.begin(), m.tanks.end(), tank) == m.tanks.end()) m.tanks.push_back(tank);
        }
        clan.members.push_back(std::move(m));
    }
    return clan;
}

// The members of a team in one battle: the first member (the replay author's
// seat) when keepFirst, then others in a shuffled order.
std::vector<const Member*> lineUp(Dice& dice, const Clan& clan, bool keepFirst) {
    // The pool points into clan.members, so the clan must outlive the line-up and its member list
    // must not change meanwhile.
    std::vector<const Member*> pool;
    for (const Member& m : clan.members) pool.push_back(&m);
    const std::size_t first = keepFirst ? 1 : 0;
    // A Fisher-Yates shuffle from the back that swaps only within first..i. With the first member
    // kept and 18 in the pool, i runs from 17 down to 2 and the partner is never below 1, so index
    // 0 stays put.
    for (std::size_t i = pool.size() - 1; i > first; --i)
        std::swap(pool[i], pool[first + std::size_t(dice.between(0, int(i - first)))]);
    // Whoever was shuffled past the fifteenth place sits this battle out: three members of a clan
    // of 18.
    pool.resize(kTeamSize);
    return pool;
}

// One seat of a battle: who sits in it and with which tank.
struct Seat {
    QString name;
    qint64 accountId;
    QString clan;
    qint64 clanDbid;
    // Index into DemoTanks(), not a type number. Values from SharedTankCount() on are Mir Tankov's
    // own tanks.
    int tank;
};

// Filled by position in braces, so a new or moved field must be matched at each place that builds
// one. Braces also evaluate from left to right, which makes the field order the order of the dice
// draws. The duration is in seconds, and start must carry its time zone.
struct BattleSetting {
    QDateTime start;
    int duration;
    const Map* map;
    const char* mode;
    int winnerTeam;  // 0: draw
    int bonusType;
    qint64 arenaUniqueId;
    QString exeVersion, xmlVersion;
    Realm realm = Realm::Western;  // whose client wrote the file: its suffix
};

// The defaults describe a survivor without kills. Kills are counted up while the other team's
// deaths are dealt out, so an outcome is complete only when fight has gone through both teams.
struct Outcome {
    int kills = 0;
    bool alive = true;
    int health = 0;
    int lifeTime = 0;
    qint64 killerVehicle = 0;
};

// Figures of one vehicle that agree with each other and with the outcome.
TestJson& fillFigures(Dice& dice, TestJson& f, const DemoTank& tank, const Outcome& o, bool won) {
    // Each figure is a share of the one before, so pierced <= hits <= shots holds. For example 10
    // shots at 80 percent give 8 hits, and 75 percent of those give 6 piercings; at 300 each plus
    // 200 for one kill the damage is 2000.
    const int shots = dice.between(3, 16);
    const int hits = shots * dice.between(55, 95) / 100;
    const int pierced = hits * dice.between(50, 95) / 100;
    const int damage = pierced * dice.between(220, 420) + o.kills * dice.between(100, 400);
    // Ties the damage taken to the outcome: a destroyed vehicle has health 0 and so received its
    // full maxHealth.
    const int received = tank.maxHealth - o.health;
    const int hitsReceived = received / 300 + dice.between(0, 3);
    f.set("shots", shots);
    f.set("directHits", hits);
    f.set("directEnemyHits", hits);
    f.set("piercings", pierced);
    f.set("piercingEnemyHits", pierced);
    f.set("explosionHits", dice.chance(15) ? 1 : 0);
    f.set("damageDealt", damage);
    f.set("kills", o.kills);
    // A destroyed enemy also counts as damaged, so this is never below the kills, and the cap
    // keeps it within the size of the enemy team.
    f.set("damaged", std::min(kTeamSize, o.kills + dice.between(0, 4)));
    f.set("spotted", dice.between(0, 4));
    f.set("damageAssistedRadio", dice.chance(60) ? dice.between(100, 1800) : 0);
    f.set("damageAssistedTrack", dice.chance(40) ? dice.between(80, 900) : 0);
    f.set("damageReceived", received);
    f.set("potentialDamageReceived", received + dice.between(400, 4000));
    f.set("damageBlockedByArmor", dice.between(0, 2500));
    f.set("directHitsReceived", hitsReceived);
    f.set("piercingsReceived", std::min(hitsReceived, received / 350));
    f.set("noDamageDirectHitsReceived", dice.between(0, 4));
    f.set("capturePoints", dice.chance(10) ? dice.between(10, 100) : 0);
    f.set("droppedCapturePoints", dice.chance(15) ? dice.between(5, 60) : 0);
    f.set("mileage", dice.between(400, 3600));
    f.set("lifeTime", o.lifeTime);
    f.set("health", o.health);
    f.set("deathCount", o.alive ? 0 : 1);
    f.set("deathReason", o.alive ? -1 : 0);
    f.set("killerID", o.killerVehicle);
    // The winner's factor is 3/2 and the loser's 2/2. With 2000 damage and one kill the base is
    // 120 + 250 + 60 = 430, which gives 645 for a win and 430 for a defeat or a draw.
    const int xp = (won ? 3 : 2) * (120 + damage / 8 + o.kills * 60) / 2;
    f.set("xp", xp);
    f.set("credits", (won ? 3 : 2) * dice.between(9000, 20000) / 2 + damage * 3);
    f.set("maxHealth", tank.maxHealth);
    f.set("typeCompDescr", tank.typeCompDescr);
    return f;
}

// The author's personal figures beside the shared ones: economy and marks.
void fillEconomy(Dice& dice, TestJson& f, const Outcome& o) {
    // Reads back what is already in f, so xp and credits must have been set before this call; the
    // economy figures below are derived from them.
    const int xp = f.find("xp") ? f["xp"].text().toInt() : 0;
    const int credits = f["credits"].text().toInt();
    f.set("originalXP", xp * 2 / 3);
    f.set("xp", xp);
    f.set("freeXP", xp / 20);
    f.set("tmenXP", xp);
    f.set("originalCredits", credits * 2 / 3);
    f.set("credits", credits);
    // Taken in tenths this is 1.5, which matches the two thirds above: 30000 credits have 20000 as
    // original, and 20000 times 1.5 is 30000 again.
    f.set("premiumCreditsFactor10", 15);
    f.set("creditsContributionIn", 0);
    f.set("creditsContributionOut", 0);
    const int repair = o.alive ? dice.between(2000, 9000) : dice.between(18000, 32000);
    f.set("repair", repair);
    f.set("autoRepairCost", repair);
    f.set("autoLoadCost", TestJson::array({dice.between(4000, 21000), 0}));
    f.set("autoEquipCost", TestJson::array({dice.chance(40) ? 20000 : 0, 0, 0}));
    f.set("markOfMastery", dice.chance(30) ? dice.between(1, 4) : 0);
    f.set("team", 1);
}

// Deaths per team and who dealt them; kills go to the other team's seats.
std::vector<Outcome> fight(Dice& dice, const std::vector<Seat>& seats, const BattleSetting& s) {
    // Parallel to seats: out[i] belongs to seats[i]. There must be 2 * kTeamSize seats, because
    // both teams are addressed by fixed offsets.
    std::vector<Outcome> out(seats.size());
    // The id is formed from the seat number, so seat 17 becomes 10000017. The victim's killerID is
    // written in this form.
    const auto vehicleId = [](std::size_t i) { return qint64(10000000 + i); };
    for (int team = 1; team <= 2; ++team) {
        const bool lost = s.winnerTeam != 0 && s.winnerTeam != team;
        // The ranges do not overlap for a decided battle: the loser has 11 to 15 deaths and the
        // winner 3 to 10, so the winner always keeps more vehicles. In a draw both teams use the
        // middle range.
        const int deaths = s.winnerTeam == 0 ? dice.between(6, 11)
                           : lost            ? dice.between(11, 15)
                                             : dice.between(3, 10);
        const std::size_t base = team == 1 ? 0 : kTeamSize, enemies = team == 1 ? kTeamSize : 0;
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < kTeamSize; ++i) order.push_back(base + i);
        // Shuffles the team's seats so that the first ones in the order can simply be taken as the
        // dead; without it the low seats, the author's first, would always die.
        for (std::size_t i = order.size() - 1; i > 0; --i)
            std::swap(order[i], order[std::size_t(dice.between(0, int(i)))]);
        for (std::size_t k = 0; k < order.size(); ++k) {
            Outcome& o = out[order[k]];
            const DemoTank& tank = DemoTanks()[std::size_t(seats[order[k]].tank)];
            if (int(k) < deaths) {
                // The killer is any seat of the other team, so one team's kills add up to exactly
                // the other team's deaths.
                const std::size_t killer = enemies + std::size_t(dice.between(0, kTeamSize - 1));
                ++out[killer].kills;
                o.alive = false;
                o.health = 0;
                // A death falls at least five seconds before the end. The range needs a duration
                // of 45 seconds or more; the battles built here last 200 or longer.
                o.lifeTime = dice.between(40, s.duration - 5);
                o.killerVehicle = vehicleId(killer);
            } else {
                o.health = dice.between(tank.maxHealth / 10, tank.maxHealth);
                o.lifeTime = s.duration;
            }
        }
    }
    return out;
}

// Renames the results' player entry of a seat to its account (the builder
// numbers accounts by seat, but the demo's players keep theirs across battles).
void setAccount(BattleBuilder& b, std::size_t index, qint64 account) {
    // Copied before the loop, since it is the builder's number that finds the entry whose key is
    // to be replaced.
    const QString old = b.vehicles()[index].accountId;
    for (auto& [key, value] : b.results()["players"].members())
        if (key == old) key = QString::number(account);
    b.resultEntry(int(index)).set("accountDBID", account);
}

// Random bytes fill the place of the recorded game. They cost 4096 draws per replay, so changing
// the size also changes the battles built afterwards.
QByteArray recordedGame(Dice& dice) {
    QByteArray bytes(4096, '\0');
    for (char& c : bytes) c = char(dice.between(0, 255));
    return bytes;
}

// Expects the author in seat 0 and his team in the first fifteen seats. Outcomes and figures are
// drawn whether or not withResults is set, so switching it for one battle leaves the later ones
// unchanged.
DemoReplay buildBattle(Dice& dice, const std::vector<Seat>& seats, const BattleSetting& s, bool withResults) {
    BattleBuilder b(kTeamSize);
    const std::vector<Outcome> outcomes = fight(dice, seats, s);
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const Seat& seat = seats[i];
        const DemoTank& tank = DemoTanks()[std::size_t(seat.tank)];
        const int index = int(i);
        const QString vehicleId = b.vehicles()[i].vehicleId;
        b.playerName(index, seat.name);
        // The same vehicle is described in the start record and again after the results, so type
        // and clan are written to both to keep them in step.
        for (TestJson* part : {&b.startVehicle(index), &b.afterResults()[vehicleId]}) {
            part->set("vehicleType", VehicleType(tank));
            part->set("clanAbbrev", seat.clan);
        }
        b.startVehicle(index).set("maxHealth", tank.maxHealth);
        b.afterResults()[vehicleId].set("isAlive", outcomes[i].alive);
        b.player(index).set("clanAbbrev", seat.clan);
        b.player(index).set("clanDBID", seat.clanDbid);
        // In a draw winnerTeam is 0 and matches neither team, so nobody gets the winner's factor.
        const bool won = s.winnerTeam == b.vehicles()[i].team;
        fillFigures(dice, b.resultEntry(index), tank, outcomes[i], won);
        b.fragsEntry(index).set("frags", outcomes[i].kills);
        if (i == 0) {
            TestJson& personal = b.authorFigures();
            // This call rolls new figures instead of reusing those of the shared row, which is why
            // the listed keys are copied over next. fillEconomy has to follow the copying, because
            // it works from the final xp and credits.
            fillFigures(dice, personal, tank, outcomes[i], won);
            // The author's own figures agree with his row of the shared results.
            for (const char* key : {"damageDealt", "kills", "xp", "credits", "shots", "directHits", "piercings",
                                    "damageAssistedRadio", "damageAssistedTrack", "spotted", "damaged"})
                personal.set(key, *b.resultEntry(index).find(key));
            fillEconomy(dice, personal, outcomes[i]);
            personal.set("accountDBID", seat.accountId);
            b.results()["personal"]["avatar"].set("accountDBID", seat.accountId);
        }
    }
    for (std::size_t i = 0; i < seats.size(); ++i) setAccount(b, i, seats[i].accountId);

    const DemoTank& own = DemoTanks()[std::size_t(seats[0].tank)];
    TestJson& start = b.start();
    start.set("playerVehicle", QString::fromUtf8(own.nation) + QLatin1Char('-') + QString::fromUtf8(own.tag));
    start.set("playerID", seats[0].accountId);
    start.set("mapName", s.map->name);
    start.set("mapDisplayName", s.map->displayName);
    start.set("gameplayID", s.mode);
    start.set("dateTime", s.start.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    start.set("serverName", "RU3");
    start.set("regionCode", "RU");
    start.set("battleType", s.bonusType);
    b.version(s.exeVersion, s.xmlVersion);
    b.winnerTeam(s.winnerTeam);
    TestJson& common = b.results()["common"];
    // The same moment as dateTime above, but counted in UTC: 20:03:12 in Moscow's zone is stored
    // as 17:03:12 UTC.
    common.set("arenaCreateTime", s.start.toSecsSinceEpoch());
    common.set("duration", s.duration);
    // The map's number, as real results carry it; the battle type is bonusType.
    common.set("arenaTypeID", QString::fromLatin1(s.map->name).section(QLatin1Char('_'), 0, 0).toInt());
    common.set("bonusType", s.bonusType);
    common.set("guiType", s.bonusType);
    common.set("finishReason", s.winnerTeam == 0 ? 3 : 1);
    b.results().set("arenaUniqueID", TestJson::raw(QString::number(s.arenaUniqueId)));

    // The name carries the start only to the minute. Battles of one build begin at least 260
    // seconds apart, so names differ even when tank and map repeat.
    const QString fileName = s.start.toString(QStringLiteral("yyyyMMdd_hhmm_")) + QString::fromUtf8(own.nation) +
                             QLatin1Char('-') + QString::fromUtf8(own.tag) + QLatin1Char('_') +
                             QString::fromUtf8(s.map->name) + QString::fromLatin1(FactsOf(s.realm).fileSuffix);
    auto file = withResults ? b.file() : b.fileWithoutResults();
    file.binary(recordedGame(dice));
    return {fileName, file.bytes()};
}

// Each member takes one of his own tanks at random for this battle, so his vehicle may change
// while his account stays.
std::vector<Seat> clanSeats(Dice& dice, const Clan& clan, bool authorFirst) {
    std::vector<Seat> seats;
    for (const Member* m : lineUp(dice, clan, authorFirst))
        seats.push_back({m->name, m->accountId, clan.abbrev, clan.dbid,
                         m->tanks[std::size_t(dice.between(0, int(m->tanks.size()) - 1))]});
    return seats;
}

// Strangers are named by a stem and a number up to numbers: a season's
// thousands of strangers need many numbers, or the same names come back.
std::vector<Seat> strangerSeats(Dice& dice, int count, qint64& nextAccount, int numbers = 1999) {
    std::vector<Seat> seats;
    for (int i = 0; i < count; ++i) {
        const QString stem =
            QString::fromUtf8(kStrangerStems[dice.between(0, int(std::size(kStrangerStems)) - 1)]);
        const QString clan =
            QString::fromUtf8(kStrangerClans[dice.between(0, int(std::size(kStrangerClans)) - 1)]);
        // The counter belongs to the caller and only rises, so no two strangers of a build share
        // an account, even if stem and number happen to repeat.
        nextAccount += dice.between(100, 500000);
        seats.push_back({stem + QLatin1Char('_') + QString::number(dice.between(1, numbers)), nextAccount, clan,
                         clan.isEmpty() ? 0 : 1000030000 + qint64(clan.size()),
                         dice.between(0, SharedTankCount() - 1)});
    }
    return seats;
}

const QString kVersion = QStringLiteral("1.24.0.0");
const QString kXmlVersion = QStringLiteral("World\u00a0of\u00a0Tanks v.1.24.0.1 #421");
const QString kMirTankovVersion = QStringLiteral("1.41.0.0");
const QString kMirTankovXmlVersion = QStringLiteral("Мир\u00a0танков v.1.41.0.0 #1187");

// What the demo evening and the season are built from: one dice, the two
// clans, Moscow's time, the battles with the tanks they used, and the arena
// ids counting on.
struct DemoBuild {
    explicit DemoBuild(unsigned seed) : dice(seed) {}
    // Must stay declared before the clans: members are initialised in order of declaration, and
    // making own and then other already draws from the dice.
    Dice dice;
    const Clan own = makeClan(dice, QStringLiteral("SEVER"), 1000041377, 42100517, kOwnClan);
    const Clan other = makeClan(dice, QStringLiteral("YASTR"), 1000052810, 51700233, kOtherClan);
    // A fixed offset of three hours, so no time zone database is needed.
    const QTimeZone moscow{3 * 3600};
    // Each battle adds a positive step before using the value, so the ids are unique and rise in
    // the order of building.
    qint64 arena = 3045128110243210LL;

    void add(const std::vector<Seat>& seats, const BattleSetting& s, bool withResults) {
        for (const Seat& seat : seats) used.insert(seat.tank);
        out.replays.push_back(buildBattle(dice, seats, s, withResults));
    }
    int count() const { return int(out.replays.size()); }
    // Mir Tankov's own tanks keep no name: no shipped list has them, so they
    // show as the tag rule reads them, as for a player who never updated.
    DemoReplays finish() {
        // The set yields each tank once and in ascending index order, however often it was driven.
        // The result holds pointers into DemoTanks(), not copies.
        for (int tank : used)
            if (!MirTankovOnly(DemoTanks()[std::size_t(tank)]))
                out.tanks.push_back(&DemoTanks()[std::size_t(tank)]);
        // out is a member, so without the move it would be copied. The build is spent afterwards.
        return std::move(out);
    }

private:
    DemoReplays out;
    std::set<int> used;
};

}  // namespace

DemoReplays BuildDemoReplays(unsigned seed) {
    DemoBuild build(seed);
    Dice& dice = build.dice;
    const Clan& own = build.own;
    const Clan& other = build.other;
    const QTimeZone& moscow = build.moscow;
    // A reference, so that the steps taken below also advance the counter kept in build.
    qint64& arena = build.arena;

    // The company evening: one battle every ten minutes or so.
    QDateTime start(QDate(2024, 3, 14), QTime(20, 3, 12), moscow);
    for (int k = 0; k < 10; ++k) {
        // The author's clan goes in first and so becomes team 1; appending the enemies puts them
        // in seats 15 to 29.
        std::vector<Seat> seats = clanSeats(dice, own, true);
        const std::vector<Seat> enemies = clanSeats(dice, other, false);
        seats.insert(seats.end(), enemies.begin(), enemies.end());
        // The seventh battle is always a draw, so the showcase has one for any seed. The others go
        // to the author's team in 60 percent of cases.
        BattleSetting s{start,
                        dice.between(280, 540),
                        &kMaps[dice.between(0, int(std::size(kMaps)) - 1)],
                        kModes[dice.between(0, int(std::size(kModes)) - 1)],
                        k == 6            ? 0
                        : dice.chance(60) ? 1
                                          : 2,
                        3,
                        arena += dice.between(1000, 90000),
                        kVersion,
                        kXmlVersion};
        build.add(seats, s, true);
        start = start.addSecs(s.duration + dice.between(90, 240));
    }

    // The author alone among strangers, as in a random battle.
    qint64 strangers = 60000000;
    const auto authorAmongStrangers = [&] {
        // Draws a whole clan line-up and keeps only its first seat, the author's. With 29
        // strangers behind him the battle again has thirty seats.
        std::vector<Seat> seats = {clanSeats(dice, own, true).front()};
        const std::vector<Seat> rest = strangerSeats(dice, 2 * kTeamSize - 1, strangers);
        seats.insert(seats.end(), rest.begin(), rest.end());
        return seats;
    };
    const auto randomBattle = [&](const QDateTime& at, const QString& exe, const QString& xml, Realm realm) {
        return BattleSetting{at,
                             dice.between(200, 840),
                             &kMaps[dice.between(0, int(std::size(kMaps)) - 1)],
                             kModes[dice.between(0, 2)],
                             dice.chance(50) ? 1 : 2,
                             1,
                             arena += dice.between(1000, 90000),
                             exe,
                             xml,
                             realm};
    };

    // Random battles of the next day; the author left the last one before its end.
    start = QDateTime(QDate(2024, 3, 15), QTime(18, 41, 7), moscow);
    for (int k = 0; k < 4; ++k) {
        const std::vector<Seat> seats = authorAmongStrangers();
        const BattleSetting s = randomBattle(start, kVersion, kXmlVersion, Realm::Western);
        build.add(seats, s, k != 3);
        start = start.addSecs(s.duration + dice.between(60, 1500));
    }

    // A battle of 2013: its client wrote the results in its own format, so the
    // file holds the start record only.
    const std::vector<Seat> seats = authorAmongStrangers();
    // Apart from its seats the setting is fixed, and the arena id moves on by a constant, so no
    // dice are spent on it here.
    const BattleSetting old{QDateTime(QDate(2013, 7, 2), QTime(21, 17, 40), moscow),
                            412,
                            &kMaps[2],
                            "ctf",
                            2,
                            1,
                            arena += 77,
                            QStringLiteral("0, 8, 10, 0"),
                            QStringLiteral("World\u00a0of\u00a0Tanks v.0.8.10 #613")};
    build.add(seats, old, false);

    // Mir Tankov battles of 2026, drawn last so that every battle above stays
    // as it was: the author in Mir Tankov's own tanks, one of them also in a
    // stranger's hands.
    const int firstOwn = SharedTankCount();
    start = QDateTime(QDate(2026, 2, 10), QTime(21, 4, 33), moscow);
    for (int k = 0; k < 3; ++k) {
        std::vector<Seat> mt = authorAmongStrangers();
        // The first two battles use the first two tanks after the shared ones, so DemoTanks()
        // needs at least two there. The third uses tank 0, which both games have.
        mt[0].tank = k == 2 ? 0 : firstOwn + k;
        // Seat 20 is on the enemy team. In the first battle it drives the same tank as the author.
        mt[20].tank = firstOwn;
        const BattleSetting s = randomBattle(start, kMirTankovVersion, kMirTankovXmlVersion, Realm::MirTankov);
        build.add(mt, s, true);
        start = start.addSecs(s.duration + dice.between(60, 1500));
    }

    return build.finish();
}

DemoReplays BuildDemoSeason(unsigned seed, int battles) {
    DemoBuild build(seed);
    Dice& dice = build.dice;
    qint64 strangers = 60000000;
    QDate day(2024, 9, 2);
    // Whole evenings are added until the wanted number is reached; with battles at zero or below
    // nothing is built and the result is empty.
    while (build.count() < battles) {
        const bool company = dice.chance(25);
        // Cuts the last evening short so that the total is exact: with 95 of 100 battles done, a
        // draw of 9 becomes 5.
        const int evening = std::min(dice.between(3, 12), battles - build.count());
        QDateTime start(day, QTime(dice.between(18, 21), dice.between(0, 59), dice.between(0, 59)), build.moscow);
        for (int k = 0; k < evening; ++k) {
            std::vector<Seat> seats = clanSeats(dice, build.own, true);
            if (company) {
                const std::vector<Seat> enemies = clanSeats(dice, build.other, false);
                seats.insert(seats.end(), enemies.begin(), enemies.end());
            } else {
                // Keeps the author and two clan mates as a platoon-sized group; 27 strangers then
                // fill the seats up to thirty, the first twelve of them on the author's team.
                seats.resize(3);
                const std::vector<Seat> rest = strangerSeats(dice, 2 * kTeamSize - 3, strangers, 999999);
                seats.insert(seats.end(), rest.begin(), rest.end());
            }
            // The second chance is rolled only when the first finds no draw, so the author's team
            // wins 52 percent of the remaining 96, close to half of all battles. Only company
            // battles draw from the whole mode list.
            const BattleSetting s{start,
                                  dice.between(240, 720),
                                  &kMaps[dice.between(0, int(std::size(kMaps)) - 1)],
                                  kModes[dice.between(0, company ? 4 : 2)],
                                  dice.chance(4)    ? 0
                                  : dice.chance(52) ? 1
                                                    : 2,
                                  company ? 3 : 1,
                                  build.arena += dice.between(1000, 90000),
                                  kVersion,
                                  kXmlVersion};
            build.add(seats, s, true);
            start = start.addSecs(s.duration + dice.between(60, 600));
        }
        // An evening off now and then.
        day = day.addDays(dice.chance(30) ? 2 : 1);
    }
    return build.finish();
}

}  // namespace vantrel::demo

#include "record/health_method.h"

#include <array>

namespace vantrel {

namespace {

struct KnownVersions {
    GameVersion from, to;  // both included, compared on all four numbers
    HealthMethod method;
};

constexpr int kAny = 1 << 30;

// Checked on real records: the sums of these calls equal the battle
// results' damage received. Another version is learnt from its results
// (LearnHealthMethod), never assumed.
const std::array kKnownVersions{
    KnownVersions{{{1, 0, 0, 0}}, {{1, 11, 0, kAny}}, {1, HealthLayout::NewAttacker, 7}},
    KnownVersions{{{1, 14, 1, 0}}, {{1, 14, 1, kAny}}, {3, HealthLayout::NewOldAttacker, 9}},
    KnownVersions{{{1, 11, 1, 0}}, {{1, 18, kAny, kAny}}, {2, HealthLayout::NewOldAttacker, 9}},
    KnownVersions{{{1, 19, 0, 0}}, {{1, 24, 1, kAny}}, {3, HealthLayout::NewOldAttacker, 9}},
    KnownVersions{{{2, 3, 0, 0}}, {{2, 3, 0, kAny}}, {4, HealthLayout::NewOldAttacker, 10}},
};

}  // namespace

std::optional<HealthMethod> KnownHealthMethod(const GameVersion& version) {
    // The first range that holds the version wins: 1.14.1 before 1.11.1–1.18.
    for (const KnownVersions& known : kKnownVersions)
        if (known.from <= version && version <= known.to) return known.method;
    return std::nullopt;
}

std::optional<HealthLayout> HealthLayoutOfLength(qsizetype argumentLength) {
    switch (argumentLength) {
    case 7:
        return HealthLayout::NewAttacker;
    case 9:
    case 10:
        return HealthLayout::NewOldAttacker;
    default:
        return std::nullopt;
    }
}

}  // namespace vantrel

#pragma once

#include <QStringView>
#include <array>
#include <compare>
#include <optional>

namespace vantrel {

// A game version as its four numbers (1.24.1.2); missing parts are 0.
struct GameVersion {
    std::array<int, 4> parts{};
    auto operator<=>(const GameVersion&) const = default;
};

// The first dotted number of a version text with at least two parts:
// "World of Tanks v.1.21.0.0 #179" gives 1.21.0.0, "0, 9, 15, 0" gives
// 0.9.15.0; nothing when the text holds none, or only 0.0.0.0 (written by
// some clients in place of the version).
std::optional<GameVersion> ParseGameVersion(QStringView text);

}  // namespace vantrel

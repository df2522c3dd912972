#pragma once

namespace vantrel {

// The enemies' results of a series (SeriesGridEnemies), one row per enemy and
// battle below one title row: the battle's date and time and map, then the
// player's name, tank, "+" when alive ("-" otherwise), kills, experience,
// damage, radio and track assistance, each as the record has it. The series
// run writes it; no page shows it; the exports carry it when asked to.
inline constexpr int kEnemyColumns = 10;
inline constexpr int kEnemyNameColumn = 2;
inline constexpr int kEnemyTankColumn = 3;
inline constexpr int kEnemyAliveColumn = 4;

}  // namespace vantrel

#pragma once

namespace vantrel {

class StringGrid;
class WindowState;

// The battle outcomes of a table's battle columns (2 up to the first added
// column): row-2 titles equal to the current win, draw and defeat words.
struct OutcomeCounts {
    int wins = 0, draws = 0, defeats = 0;
    int battles() const { return wins + draws + defeats; }
};
OutcomeCounts CountOutcomes(const WindowState& window, const StringGrid& grid, int firstAddedColumn);

// Append the total and the average column to a series table after the last
// battle column: figures (experience, frags, damage), support pairs, shots.
void AddSummaryColumns(WindowState& window, StringGrid& grid);
void AddSupportSummaryColumns(WindowState& window, StringGrid& grid);
void AddShotsSummaryColumns(WindowState& window, StringGrid& grid);

}  // namespace vantrel

// Total and average columns on hand-made tables: outcome counts, cut
// averages, support pairs and shots sums.
#include "series/summary_columns.h"

#include "series_fixture.h"
#include "model/control_names.h"

namespace vantrel::testing {
namespace {

class SummaryColumns : public SeriesFixture {
protected:
    // A table with the given outcome titles and one player's battle cells.
    StringGrid& table(GridId name, const QStringList& outcomes, const QStringList& cells) {
        StringGrid& g = grid(name);
        g.setColumnCount(int(outcomes.size()) + 2);
        g.setRowCount(4);
        for (int i = 0; i < outcomes.size(); ++i) {
            g.setCell(i + 2, 2, outcomes[i]);
            g.setCell(i + 2, 3, cells.value(i));
        }
        g.setCell(0, 3, "Player");
        return g;
    }
};

TEST_F(SummaryColumns, OutcomeCountsAndWinRate) {
    struct Case {
        int wins, draws, defeats, failed;
        const char* count;
        const char* result;
    };
    const Case cases[] = {
        {7, 1, 4, 0, "Боёв: 12, побед: 7", "7/1/4  58%"},
        {1, 0, 7, 0, "Боёв: 8, побед: 1", "1/0/7  12%"},
        {0, 0, 0, 2, "Боёв: 0, побед: 0", "0/0/0  0%"},
        {3, 0, 0, 1, "Боёв: 3, побед: 3", "3/0/0  100%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        QStringList outcomes, cells;
        auto add = [&](int n, const QString& word) {
            for (int i = 0; i < n; ++i) {
                outcomes.append(word);
                cells.append("1;0;true");
            }
        };
        add(c.wins, "Победа");
        add(c.draws, "Ничья");
        add(c.defeats, "Поражение");
        add(c.failed, "Ошибка");
        StringGrid& g = table(ctl::SeriesGridExp, outcomes, cells);
        AddSummaryColumns(window, g);
        const int total = int(outcomes.size()) + 2;
        EXPECT_EQ(g.cell(total, 0), "Суммарно");
        EXPECT_EQ(g.cell(total + 1, 0), "В среднем");
        EXPECT_EQ(g.cell(total, 2), c.count);
        EXPECT_EQ(g.cell(total + 1, 2), c.result);
    }
}

TEST_F(SummaryColumns, FigureTotalsAndCutAverages) {
    struct Case {
        QStringList cells;
        const char* total;
        const char* average;
    };
    const Case cases[] = {
        {{"1000;0;true", "1200;+1;false", "error;0;true"}, "2200", "1100"},
        {{"3;+1;true", "2;0;true", "2;0;true"}, "7", "2,33"},
        {{"23;0;true", "0;0;true", "0;0;true", "0;0;true", "0;0;true", "0;0;true", "0;0;true", "0;0;true",
          "0;0;true", "0;0;true"},
         "23",
         "2,29"},
        {{"", "error;0;true"}, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        QStringList outcomes;
        for (int i = 0; i < c.cells.size(); ++i) outcomes.append("Победа");
        StringGrid& g = table(ctl::SeriesGridFrags, outcomes, c.cells);
        AddSummaryColumns(window, g);
        EXPECT_EQ(g.cell(int(c.cells.size()) + 2, 3), c.total);
        EXPECT_EQ(g.cell(int(c.cells.size()) + 3, 3), c.average);
    }
}

TEST_F(SummaryColumns, SupportAndShotsForms) {
    StringGrid& support = table(ctl::SeriesGridSupport, {"Победа", "Победа", "Победа"},
                                {"300 / 0;+1;true", "0 / 0;-1;true", "100 / 50;0;false"});
    AddSupportSummaryColumns(window, support);
    EXPECT_EQ(support.cell(5, 3), "400 / 50");
    EXPECT_EQ(support.cell(6, 3), "200 / 25");
    EXPECT_TRUE(support.cell(5, 2).isEmpty()) << "the run copies the outcome texts";

    StringGrid& shots = table(ctl::SeriesGridShots, {"Победа", "Победа", "Победа"},
                              {"10 - 6/12 (1);0;true", "", "8 - 5/7 (0);0;false"});
    AddShotsSummaryColumns(window, shots);
    EXPECT_EQ(shots.cell(5, 3), "18 - 11/19 (1)");
    EXPECT_EQ(shots.cell(6, 3), "9 - 5,5/9,5 (0,5)");
}

TEST_F(SummaryColumns, RowsWithoutANameStayEmpty) {
    StringGrid& g = table(ctl::SeriesGridDamage, {"Победа"}, {"100;0;true"});
    g.setCell(0, 3, QString());
    AddSummaryColumns(window, g);
    EXPECT_TRUE(g.cell(3, 3).isEmpty());
    EXPECT_TRUE(g.cell(4, 3).isEmpty());
}

}  // namespace
}  // namespace vantrel::testing

// The rows of a catalogue table held with their files: the filter, the
// selection that follows its replays, and sorts over hidden rows too.
#include "catalogue/catalogue_rows.h"

#include <gtest/gtest.h>

#include "catalogue/catalogue_row.h"
#include "model/control_names.h"

namespace vantrel::testing {
namespace {

class CatalogueRowsTest : public ::testing::Test {
protected:
    // Rows a, b, c, d, e top to bottom: map, player, outcome, experience, and
    // the path in the hidden column; e is an error row with an empty path.
    CatalogueRowsTest() {
        const struct {
            const char *file, *map, *player, *outcome, *xp;
        } texts[] = {
            {"a", "Himmelsdorf", "Alpha", "Победа", "900"},    {"b", "Malinovka", "Bravo", "Поражение", "300"},
            {"c", "Prokhorovka", "Charlie", "Победа", "1200"}, {"d", "Himmelsdorf", "Delta", "Ничья", "50"},
            {"e", "Ошибка", "Ошибка", "Ошибка", "Ошибка"},
        };
        table.setRowCount(1 + int(std::size(texts)));
        for (int r = 0; r < int(std::size(texts)); ++r) {
            const auto& row = texts[r];
            table.setCell(1, r + 1, row.map);
            table.setCell(2, r + 1, row.player);
            table.setCell(6, r + 1, row.outcome);
            table.setCell(9, r + 1, row.xp);
            if (QString(row.file) != "e") table.setCell(kCataloguePathColumn, r + 1, folder + row.file);
            if (QString(row.file) == "b") table.setCell(kCatalogueMarkProgressColumn, r + 1, "87.65");
            files.append(folder + row.file);
        }
        rows.adopt(table, files);
        rows.present(table);
    }
    // The file names (without folder) the table shows, top to bottom.
    QStringList shown() const {
        QStringList names;
        for (int r = 1; r < table.rowCount(); ++r) names.append(rows.fileOfRow(r).mid(folder.size()));
        return names;
    }
    QStringList selected() const {
        QStringList names;
        for (int r : rows.selectedRows()) names.append(rows.fileOfRow(r).mid(folder.size()));
        return names;
    }
    void filter(const QString& text) {
        rows.setFilter(text);
        rows.present(table);
    }

    const QString folder = QStringLiteral("/replays/");
    StringGrid table{ctl::sg_AllReplays, kCatalogueColumns, 19, 0, 1, 50, 17};
    QStringList files;
    CatalogueRows rows;
};

TEST_F(CatalogueRowsTest, TheFilterShowsTheRowsHoldingTheTextInAShownColumn) {
    const struct {
        const char* text;
        QStringList shown;
    } cases[] = {
        {"Himmelsdorf", {"a", "d"}},
        {"hIMMELS", {"a", "d"}},          // letter case ignored
        {"победа", {"a", "c"}},           // Cyrillic too
        {"ОШИБКА", {"e"}},                // the error row holds its word
        {"12", {"c"}},                    // figures are texts like any other
        {"replays", {}},                  // only the hidden path column holds it
        {"87.65", {"b"}},                 // the marks after the path column can be shown
        {"dorfAlpha", {}},                // no match across two cells
        {"", {"a", "b", "c", "d", "e"}},  // the empty text shows every row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        filter(QString::fromUtf8(c.text));
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(rows.shownCount(), c.shown.size());
        EXPECT_EQ(rows.totalCount(), 5);
        // The table holds exactly the shown rows' texts, path column included.
        for (int r = 1; r < table.rowCount(); ++r)
            EXPECT_EQ(table.rowTexts(r), rows.cellsOf(rows.fileOfRow(r))) << r;
    }
}

TEST_F(CatalogueRowsTest, ATableStartsWithItsFirstRowSelected) {
    EXPECT_EQ(selected(), QStringList{"a"});
    filter("Malinovka");  // the default follows what is shown, until the user selects
    EXPECT_EQ(selected(), QStringList{"b"});
}

TEST_F(CatalogueRowsTest, TheSelectionFollowsItsReplaysThroughSortsAndFilters) {
    rows.selectRows(2, 1);  // a and b
    rows.sort(9, true);     // experience descending; e's word is no integer and sorts as text, first
    rows.present(table);
    EXPECT_EQ(shown(), (QStringList{"e", "c", "a", "b", "d"}));
    EXPECT_EQ(selected(), (QStringList{"a", "b"}));
    EXPECT_TRUE(rows.isSelected(3));
    EXPECT_FALSE(rows.isSelected(1));

    // A filter that hides b: b leaves the selection, and stays out when the filter is cleared.
    filter("Himmelsdorf");
    EXPECT_EQ(selected(), QStringList{"a"});
    filter("");
    EXPECT_EQ(selected(), QStringList{"a"});

    // Rows that leave take their selection with them; the others keep theirs.
    rows.selectRows(1, 3);  // e, c, a
    rows.remove({folder + "a"});
    const QStringList empty(kCatalogueColumns, QString());
    rows.insertTop({{folder + "f", empty}, {folder + "g", empty}});
    rows.present(table);
    EXPECT_EQ(shown(), (QStringList{"f", "g", "e", "c", "b", "d"}));
    EXPECT_EQ(selected(), (QStringList{"e", "c"}));
    // Nothing is selected once every selected row has gone: no row takes its place.
    rows.remove({folder + "e", folder + "c"});
    rows.present(table);
    EXPECT_TRUE(selected().isEmpty());
}

TEST_F(CatalogueRowsTest, ClicksWithControlAndShiftPickRowsAsInADesktopList) {
    struct Click {
        int row;
        bool control, shift, dragging;
    };
    const struct {
        const char* what;
        std::vector<Click> clicks;
        QStringList selected;
    } cases[] = {
        {"a plain click", {{3, false, false, false}}, {"c"}},
        {"control adds rows",
         {{1, false, false, false}, {3, true, false, false}, {5, true, false, false}},
         {"a", "c", "e"}},
        {"control takes a row out",
         {{1, false, false, false}, {3, true, false, false}, {1, true, false, false}},
         {"c"}},
        {"shift selects from the anchor", {{2, false, false, false}, {4, false, true, false}}, {"b", "c", "d"}},
        {"shift upwards, then another shift from the same anchor",
         {{4, false, false, false}, {2, false, true, false}, {5, false, true, false}},
         {"d", "e"}},
        {"control and shift add the range",
         {{1, false, false, false}, {3, true, false, false}, {5, true, true, false}},
         {"a", "c", "d", "e"}},
        {"a drag from the pressed row",
         {{2, false, false, false}, {3, false, false, true}, {4, false, false, true}},
         {"b", "c", "d"}},
        {"a drag with control keeps the rows before",
         {{1, false, false, false}, {3, true, false, false}, {4, true, false, true}},
         {"a", "c", "d"}},
        {"rows outside the table pick nothing", {{2, false, false, false}, {9, true, false, false}}, {"b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rows.selectRows(1, 1);
        for (const Click& click : c.clicks) rows.pickRow(click.row, click.control, click.shift, click.dragging);
        EXPECT_EQ(selected(), c.selected);
    }
}

TEST_F(CatalogueRowsTest, ShiftExtendsFromTheAnchorReplayWhereverASortPutIt) {
    rows.pickRow(1, false, false, false);  // a, the anchor
    rows.sort(9, true);                    // e, c, a, b, d: a is now row 3
    rows.present(table);
    rows.pickRow(5, false, true, false);
    EXPECT_EQ(selected(), (QStringList{"a", "b", "d"}));
    // An anchor that has left picks only the row clicked.
    rows.remove({folder + "a"});
    rows.present(table);
    rows.pickRow(1, false, true, false);
    EXPECT_EQ(selected(), QStringList{"e"});
}

TEST_F(CatalogueRowsTest, ASortOrdersTheHiddenRowsToo) {
    filter("Himmelsdorf");
    rows.sort(2, false);  // player ascending, a sort of what is shown ...
    rows.present(table);
    EXPECT_EQ(shown(), (QStringList{"a", "d"}));
    filter("");  // ... and of the rows the filter hid
    EXPECT_EQ(shown(), (QStringList{"a", "b", "c", "d", "e"}));
    rows.sort(2, true);
    filter("o");  // every map but e's word, which holds a Cyrillic О
    EXPECT_EQ(shown(), (QStringList{"d", "c", "b", "a"}));
}

TEST_F(CatalogueRowsTest, ANewScanKeepsTheSelectedFilesStillListed) {
    rows.selectRows(1, 2);  // a, b
    files.removeAt(0);      // a has gone, b is now row 1
    table.setRowCount(1 + int(files.size()));
    for (int r = 0; r < int(files.size()); ++r) table.setCell(2, r + 1, files[r]);
    rows.adopt(table, files);
    rows.present(table);
    EXPECT_EQ(selected(), QStringList{"b"});
    EXPECT_EQ(rows.rowOfFile(folder + "b"), 1);
}

// A large table is adopted in portions on several threads: every row keeps
// its place, its file and its searchable texts.
TEST_F(CatalogueRowsTest, AThousandRowsKeepTheirOrderAndTexts) {
    const int count = 1000;
    files.clear();
    table.setRowCount(1 + count);
    for (int r = 0; r < count; ++r) {
        files.append(folder + QString::number(r));
        table.setCell(1, r + 1, QStringLiteral("Map%1x").arg(r));
    }
    rows.adopt(table, files);
    filter("");
    ASSERT_EQ(rows.totalCount(), count);
    for (int r = 0; r < count; ++r) ASSERT_EQ(rows.fileOfRow(r + 1), folder + QString::number(r)) << r;
    filter("map999X");
    EXPECT_EQ(shown(), QStringList{"999"});
}

TEST_F(CatalogueRowsTest, NewCellsReachTheRowsOfTheirFilesWhereTheyStand) {
    rows.sort(2, false);  // player ascending: a b c d, then e
    QStringList cells(kCatalogueColumns, QString());
    cells[2] = "Zulu";
    rows.replace({{folder + "b", cells}, {folder + "gone", cells}});
    rows.present(table);
    EXPECT_EQ(shown(), (QStringList{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(table.cell(2, 2), "Zulu");
    EXPECT_EQ(table.rowCount(), 6);
    // The filter finds the new texts, and the rows of files are counted among the shown ones only.
    filter("zulu");
    EXPECT_EQ(shown(), QStringList{"b"});
    EXPECT_EQ(rows.rowsOfFiles({folder + "b", folder + "c"}), std::vector<int>{1});
}

}  // namespace
}  // namespace vantrel::testing

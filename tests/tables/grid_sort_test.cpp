/*
 * Checks the four column sorts of a StringGrid, two by numeric keys and two by text or integer, on
 * worked tables and on random ones. Worked cases mostly build a grid through GridOf, sort it
 * through Apply and compare the cells with written-out results. The property test fills grids with
 * RandomKey, sorts a copy of the data rows with ReferenceSort, a slow but plain model, and expects
 * the grid's own sort to give the same rows or the same error. The parameterised tests hold a
 * locale guard and a separator guard as fixture members, so both last for the whole test.
 */
#include "base/conversion_error.h"
#include "separator_guard.h"
#include "tables/cell_encoding.h"
#include "tables/grid_operations.h"
#include "base/text_order.h"
#include "tables/grid_sort.h"
#include "tables/number_format.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <functional>
#include <optional>
#include <random>

using namespace vantrel;

namespace {

// The order matters: PassSchemeName uses the values as indexes into its list of names.
enum class Sort { Number, PairSum, Descending, Ascending };

void Apply(Sort sort, StringGrid& grid, int column) {
    switch (sort) {
    case Sort::Number:
        SortByNumber(grid, column);
        break;
    case Sort::PairSum:
        SortByPairSum(grid, column);
        break;
    case Sort::Descending:
        SortDescending(grid, column);
        break;
    case Sort::Ascending:
        SortAscending(grid, column);
        break;
    }
}

// ---- the pass scheme, literally: neighbours compared top to bottom, whole rows
// exchanged, passes repeated until one exchanges nothing, every key read afresh.

std::int64_t PairSum(const QString& text) {
    // The pair is read afresh at each comparison, and text that is no pair throws ConversionError:
    // "350 / 120;0;true" gives 470.
    const IntegerPair pair = ReadPair(CellValue(QStringView(text)));
    return pair.first + pair.second;
}

// True when the two neighbours must change places. Equal keys give false for all four sorts, which
// keeps their order and lets the passes come to an end.
bool WrongOrder(Sort sort, const QString& upper, const QString& lower, const TextOrder& collator) {
    switch (sort) {
    case Sort::Number: {
        // An empty cell is not exchanged with either neighbour, so it stays in its row and splits
        // the column into runs: 7, 9, empty, 1, 3, 2 becomes 9, 7, empty, 3, 2, 1.
        if (upper.isEmpty() || lower.isEmpty()) return false;
        // The upper cell alone decides whether both are cut down to their value.
        const bool cut = upper.contains(';');
        // The upper key is read before the lower, so when both are bad the error names the upper
        // one.
        const double a = ReadDecimal(cut ? CellValue(upper) : upper);
        const double b = ReadDecimal(cut ? CellValue(lower) : lower);
        return a < b;
    }
    case Sort::PairSum:
        if (upper.isEmpty() || lower.isEmpty()) return false;
        return PairSum(upper) < PairSum(lower);
    case Sort::Descending:
    case Sort::Ascending: {
        // Unlike in the number sorts, a single empty cell is compared here and moves: b, empty, a
        // sorts down to b, a, empty.
        if (upper.isEmpty() && lower.isEmpty()) return false;
        const auto a = TryReadInteger(upper), b = TryReadInteger(lower);
        // Integers are compared by value only when both cells hold one; otherwise both go to the
        // collator as texts. So 9 stands below 10, but 10 stands below 5a.
        const int order = a && b ? (*a < *b ? -1 : *a > *b ? 1 : 0) : collator.compare(upper, lower);
        return sort == Sort::Descending ? order < 0 : order > 0;
    }
    }
    return false;
}

// False when the passes did not settle within the bound.
bool ReferenceSort(Sort sort, std::vector<QStringList>& rows, int column) {
    const TextOrder collator(Qt::CaseSensitive);
    // Returns before a key is read, so a lone bad key raises no error. With no rows at all the
    // bound below would be 0 and the result false.
    if (rows.size() < 2) return true;
    // With a consistent order, n rows settle within n passes, the last of which only confirms it.
    // Mixed integers and texts can form a circle (9 < 10 < 5a < 9), so the bound keeps the loop
    // finite.
    for (size_t pass = 0; pass < 50 * rows.size(); ++pass) {
        bool exchanged = false;
        for (size_t i = 0; i + 1 < rows.size(); ++i) {
            if (WrongOrder(sort, rows[i][column], rows[i + 1][column], collator)) {
                std::swap(rows[i], rows[i + 1]);
                exchanged = true;
            }
        }
        if (!exchanged) return true;
    }
    return false;
}

// ---- helpers

StringGrid GridOf(int fixedRows, const QStringList& keys, int keyColumn = 1) {
    // Tags each data row with its starting place: "row2" and "hidden2" belong to keys[2], so a
    // test can tell afterwards where a row came from. keyColumn must be 0 or 1, because column 2
    // is overwritten with the hidden tag.
    StringGrid grid("SeriesGridExp", 3, fixedRows + int(keys.size()), 1, fixedRows, 60, 18);
    for (int r = 0; r < fixedRows; ++r) grid.assignRow(r, {"title", QString("t%1").arg(r), "t"});
    for (int i = 0; i < keys.size(); ++i) {
        grid.setCell(keyColumn, fixedRows + i, keys[i]);
        grid.setCell(keyColumn == 0 ? 1 : 0, fixedRows + i, QString("row%1").arg(i));
        grid.setCell(2, fixedRows + i, QString("hidden%1").arg(i));
    }
    // Width 0 is what makes this column the hidden one.
    grid.setColumnWidth(2, 0);
    return grid;
}

QStringList DataColumn(const StringGrid& grid, int column) {
    return grid.columnTexts(column).mid(grid.fixedRows());
}

std::vector<QStringList> Rows(const StringGrid& grid) {
    std::vector<QStringList> rows;
    for (int r = 0; r < grid.rowCount(); ++r) rows.push_back(grid.rowTexts(r));
    return rows;
}

// ---- worked cases

// Sets the default locale, whose collation the text sorts use, for one test.
class LocaleGuard {
public:
    // saved_ is initialised before this body runs, so it holds the default locale from before the
    // change. Setting the locale in an earlier member would lose it.
    explicit LocaleGuard(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(saved_); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    QLocale saved_;
};

// The locale is fixed because the expected text orders, such as a, A, b, B, depend on its
// collation and not on the machine's settings.
class WorkedCases : public ::testing::TestWithParam<QChar> {
protected:
    LocaleGuard locale_{QLocale(QLocale::English, QLocale::UnitedStates)};
    SeparatorGuard guard_{GetParam()};
};

// Test names may hold only letters, digits and underscores, so the separators are spelled out.
INSTANTIATE_TEST_SUITE_P(Separators, WorkedCases, ::testing::Values(QChar(','), QChar('.')),
                         [](const auto& info) { return info.param == QChar(',') ? "comma" : "point"; });

TEST_P(WorkedCases, SortsGiveTheOrderOfTheExamples) {
    const struct {
        Sort sort;
        QStringList before, after;
    } cases[] = {
        {Sort::Number, {"5", "", "9", "7"}, {"5", "", "9", "7"}},
        {Sort::Number, {"7", "9", "", "1", "3", "2"}, {"9", "7", "", "3", "2", "1"}},
        {Sort::Number,
         {"1234;-1;true", "2000;+1;false", "1500;0;true"},
         {"2000;+1;false", "1500;0;true", "1234;-1;true"}},
        {Sort::Number, {"2,33", "10", "2,5", "-1", "2,5"}, {"10", "2,5", "2,5", "2,33", "-1"}},
        {Sort::Number, {"3", "3", "3"}, {"3", "3", "3"}},
        {Sort::PairSum, {"350 / 120;0;true", "100 / 400;0;false"}, {"100 / 400;0;false", "350 / 120;0;true"}},
        {Sort::PairSum,
         {"200 / 25", "0 / 0", "", "1 / 1", "-5 / 10"},
         {"200 / 25", "0 / 0", "", "-5 / 10", "1 / 1"}},
        {Sort::PairSum, {"1 / 2", "2 / 1", "3 / 0"}, {"1 / 2", "2 / 1", "3 / 0"}},
        {Sort::Descending, {"b", "", "a"}, {"b", "a", ""}},
        {Sort::Ascending, {"b", "", "a"}, {"", "a", "b"}},
        {Sort::Descending, {"10", "9", "100"}, {"100", "10", "9"}},
        {Sort::Ascending, {"10", "9", "100", "-3"}, {"-3", "9", "10", "100"}},
        {Sort::Descending, {"x", "x", "x"}, {"x", "x", "x"}},
        {Sort::Descending, {"1200", "Ошибка", "", "800", "Ошибка"}, {"Ошибка", "Ошибка", "1200", "800", ""}},
        {Sort::Ascending, {"1200", "Ошибка", "", "800", "7"}, {"", "7", "800", "1200", "Ошибка"}},
        {Sort::Ascending, {"b", "B", "a", "A"}, {"a", "A", "b", "B"}},
        // Integers by value, texts by string order: "10" < "5a" < "9" as texts and
        // 9 < 10 as integers is no order, and the passes leave 10 above 5a.
        {Sort::Descending, {"9", "10", "5a"}, {"10", "9", "5a"}},
        {Sort::Ascending, {"5a", "10", "9"}, {"10", "5a", "9"}},
        // 007 and 7 are the same integer: equal keys keep their order.
        {Sort::Descending, {"7", "007", "8"}, {"8", "7", "007"}},
    };
    for (const auto& c : cases) {
        QStringList before, after;
        // Keys and expected orders go through the same call, so one table of cases serves both
        // separators.
        for (const QString& text : c.before) before << WithSeparator(text, GetParam());
        for (const QString& text : c.after) after << WithSeparator(text, GetParam());
        SCOPED_TRACE(before.join(" | ").toStdString());
        // No title row, one and several: the sort must start at the first data row and leave the
        // titles in place.
        for (int fixedRows : {0, 1, 3}) {
            StringGrid grid = GridOf(fixedRows, before);
            Apply(c.sort, grid, 1);
            EXPECT_EQ(DataColumn(grid, 1), after) << fixedRows << " title rows";
            for (int r = 0; r < fixedRows; ++r) EXPECT_EQ(grid.cell(1, r), QString("t%1").arg(r));
            // Whole rows moved: the other columns, the hidden one included, went along.
            for (int r = fixedRows; r < grid.rowCount(); ++r) {
                // The tag leads back to the starting row: "row3" must stand beside "hidden3" and
                // the key before[3].
                const QString row = grid.cell(0, r);
                EXPECT_EQ(grid.cell(2, r), QString(row).replace("row", "hidden"));
                EXPECT_EQ(grid.cell(1, r), before[row.mid(3).toInt()]);
            }
        }
    }
}

// In the first case 5 and 9 are out of order above the bad key, yet they must not be exchanged
// before the error. The error names the bad key that the passes meet first: in 1, empty, 2, x,
// empty, y, 3 it is x, met when 2 is compared with it. For a pair it can name just the half that
// failed, as b in "1 / b".
TEST_P(WorkedCases, AKeyThatIsNoNumberStopsTheSortAndMovesNothing) {
    const struct {
        Sort sort;
        QStringList keys;
        QString named;
    } cases[] = {
        {Sort::Number, {"5", "9", "error;0;true"}, "error"},
        {Sort::Number, {"5", "9", "Player", "Other"}, "Player"},
        {Sort::Number, {"1", "", "2", "x", "", "y", "3"}, "x"},
        {Sort::Number, {"5", "1.5e", "3"}, "1.5e"},
        {Sort::PairSum, {"350 / 120", "abc"}, "abc"},
        {Sort::PairSum, {"350 / 120", "350/120;0;true"}, "350/120"},
        {Sort::PairSum, {"1 / 2", "1 / b;0;true"}, "b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys.join(" | ").toStdString());
        StringGrid grid = GridOf(1, c.keys);
        const auto before = Rows(grid);
        int notifications = 0;
        // Set after GridOf has filled the cells, so only changes made by the sort are counted.
        grid.setChangeListener([&] { ++notifications; });
        try {
            Apply(c.sort, grid, 1);
            ADD_FAILURE() << "no error";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.text(), c.named);
            EXPECT_EQ(error.message(), QString("'%1' is not a valid number").arg(c.named));
        }
        EXPECT_EQ(Rows(grid), before);
        EXPECT_EQ(notifications, 0);
    }
}

// A column of -1 stands for no mark. Three of the sorts put the larger key on top and mark
// descending; only Ascending does not.
TEST(SortMark, EachSortMarksItsColumnAndDirectionUntilTheDataAreCleared) {
    const struct {
        Sort sort;
        QStringList keys;
        bool descending;
    } cases[] = {
        {Sort::Number, {"1", "3"}, true},
        {Sort::PairSum, {"1 / 2", "3 / 4"}, true},
        {Sort::Descending, {"a", "b"}, true},
        {Sort::Ascending, {"b", "a"}, false},
    };
    for (const auto& c : cases) {
        StringGrid grid = GridOf(1, c.keys);
        EXPECT_EQ(grid.sortMark().column, -1);
        Apply(c.sort, grid, 1);
        EXPECT_EQ(grid.sortMark(), (StringGrid::SortMark{1, c.descending}));
        // A sort that stops on a bad key leaves the mark of the last good one.
        grid.setCell(0, 1, "x");
        // The text sorts accept any key, so only the two numeric ones can be made to fail here.
        if (c.sort == Sort::Number || c.sort == Sort::PairSum) {
            EXPECT_THROW(Apply(c.sort, grid, 0), ConversionError);
            EXPECT_EQ(grid.sortMark().column, 1);
        }
        ClearGridData(grid);
        EXPECT_EQ(grid.sortMark().column, -1);
        Apply(c.sort, grid, 1);
        // Leaves column 0 alone, so a mark on column 1 would point outside the grid.
        grid.setColumnCount(1);
        EXPECT_EQ(grid.sortMark().column, -1);
    }
}

// A cell whose neighbours are both empty is not compared, so even "error" there must not raise an
// error, while the runs on either side still sort. A sort that converts the whole column up front
// would fail these cases.
TEST_P(WorkedCases, CellsNeverComparedAreNeverRead) {
    const struct {
        Sort sort;
        QStringList keys, after;
    } cases[] = {
        // A lone cell between empty ones forms a run of its own.
        {Sort::Number, {"5", "9", "", "error;0;true", "", "1", "7"}, {"9", "5", "", "error;0;true", "", "7", "1"}},
        {Sort::PairSum, {"", "abc", "", "1 / 2", "3 / 4"}, {"", "abc", "", "3 / 4", "1 / 2"}},
        // Fewer than two data rows: nothing happens.
        {Sort::Number, {"Player"}, {"Player"}},
    };
    for (const auto& c : cases) {
        StringGrid grid = GridOf(3, c.keys);
        Apply(c.sort, grid, 1);
        EXPECT_EQ(DataColumn(grid, 1), c.after) << c.keys.join(" | ").toStdString();
    }
}

TEST_P(WorkedCases, EveryCataloguePathStaysWithItsRow) {
    StringGrid grid("sg_AllReplays", 22, 41, 0, 1, 50, 17);
    // The path column is hidden, so a row that lost its path would not show on screen.
    grid.setColumnWidth(21, 0);
    std::mt19937 random(7);
    for (int r = 1; r < grid.rowCount(); ++r) {
        const int damage = int(random() % 5000);
        grid.setCell(11, r, r % 9 == 0 ? QString::fromUtf8("Ошибка") : QString::number(damage));
        grid.setCell(2, r, QString("player%1").arg(random() % 10));
        // The path is composed from the row's own cells 11 and 2, so the loop below can work it
        // out again after a sort and see whether it still belongs there.
        grid.setCell(21, r, QString("/replays/%1 %2.wotreplay").arg(grid.cell(11, r), grid.cell(2, r)));
    }
    // The eight sorts run one after another on the same grid, so each starts from the order the
    // last one left. Column 0 was not filled and gives a column of empty keys.
    for (int column : {11, 2, 21, 0}) {
        for (Sort sort : {Sort::Descending, Sort::Ascending}) {
            Apply(sort, grid, column);
            for (int r = 1; r < grid.rowCount(); ++r)
                EXPECT_EQ(grid.cell(21, r),
                          QString("/replays/%1 %2.wotreplay").arg(grid.cell(11, r), grid.cell(2, r)));
        }
    }
}

// ---- property: on random tables the sorts give the pass scheme's order

QString Pick(std::mt19937& random, const QStringList& pool) { return pool[int(random() % pool.size())]; }

// Draws one key for the sort under test. The pools are small and hold different spellings of equal
// values, such as 2,5 and 2,50 or 7 and 007, so ties are frequent and a sort that reorders equal
// keys is caught.
QString RandomKey(Sort sort, std::mt19937& random, bool withMeta, bool mixedTexts, QChar separator) {
    std::uniform_real_distribution<double> share(0.0, 1.0);
    const double roll = share(random);
    // One cell in five is empty, which gives the numeric sorts several runs in a table.
    if (roll < 0.2) return {};
    // About 1.5 percent of the keys are bad. With up to 29 rows that spoils some tables but leaves
    // enough to sort; the text sorts make no use of it.
    const bool bad = roll > 0.985;
    const QString meta =
        QString(";%1;%2").arg(Pick(random, {"+1", "-1", "0"}), Pick(random, {"true", "false", ""}));
    switch (sort) {
    case Sort::Number: {
        QString value = bad ? Pick(random, {"error", "Player", "1x"})
                            : Pick(random, {"-3", "-1", "0", "1", "2", "2", "3", "10", "100", "-0", "1,5", "-2,25",
                                            "2,5", "0,0", "1E2", "2,50"});
        value = WithSeparator(value, separator);
        // withMeta is drawn once for each table, so the number cells of a table either all carry
        // the extra fields or all lack them.
        return withMeta ? value + meta : value;
    }
    case Sort::PairSum: {
        // Both halves run from -3 to 5, so different pairs often share a sum: 1 / 2 and 3 / 0 both
        // give 3.
        const QString value = bad ? Pick(random, {"x / 1", "5", "1/2"})
                                  : QString("%1 / %2").arg(int(random() % 9) - 3).arg(int(random() % 9) - 3);
        // Here each cell decides for itself, so a table can mix pairs with and without the extra
        // fields.
        return random() % 2 ? value + meta : value;
    }
    case Sort::Descending:
    case Sort::Ascending: {
        QStringList pool{"10",
                         "9",
                         "100",
                         "-5",
                         "007",
                         "7",
                         "0",
                         "-0",
                         "a",
                         "b",
                         "B",
                         "A",
                         "ab",
                         "+",
                         "M",
                         QString::fromUtf8("Ошибка"),
                         QString::fromUtf8("ошибка"),
                         "Abc",
                         "_x"};
        // Texts that begin with digits but are no integers. Next to real integers they can break
        // the consistent order, so only a quarter of the tables get them.
        if (mixedTexts)
            pool << "5a"
                 << "2019.11.21 14:05:09"
                 << "1.8.0.2"
                 << "1a";
        return Pick(random, pool);
    }
    }
    return {};
}

// The parameters are the sort, the locale name and the decimal separator.
class PassScheme : public ::testing::TestWithParam<std::tuple<Sort, const char*, QChar>> {
protected:
    LocaleGuard locale_{QLocale(QString::fromLatin1(std::get<1>(GetParam())))};
    SeparatorGuard guard_{std::get<2>(GetParam())};
};

// Titles, other columns and the hidden one carry "r%1c%2" labels of their starting place. Since
// whole rows are compared, a row torn apart or a tie turned round fails even when the key column
// looks right.
TEST_P(PassScheme, RandomTablesSortLikeThePasses) {
    const Sort sort = std::get<0>(GetParam());
    const QChar separator = std::get<2>(GetParam());
    std::mt19937 random(12345);
    int compared = 0, errors = 0, unsettled = 0, moved = 0;
    for (int round = 0; round < 1500; ++round) {
        const int fixedRows = int(random() % 4);
        // 0 to 29 rows, so tables too small to sort occur as well.
        const int dataRows = int(random() % 30);
        const bool withMeta = random() % 2;
        const bool mixedTexts = random() % 4 == 0;
        const int keyColumn = int(random() % 3);
        StringGrid grid("T", 4, fixedRows + dataRows, 1, fixedRows, 60, 18);
        grid.setColumnWidth(3, 0);
        for (int r = 0; r < grid.rowCount(); ++r) {
            for (int c = 0; c < 4; ++c)
                grid.setCell(c, r,
                             c == keyColumn && r >= fixedRows
                                 ? RandomKey(sort, random, withMeta, mixedTexts, separator)
                                 : QString("r%1c%2").arg(r).arg(c));
        }
        const auto before = Rows(grid);
        // The model gets the data rows only; the titles are kept out of its reach.
        std::vector<QStringList> expected(before.begin() + fixedRows, before.end());
        std::optional<QString> expectedError;
        bool settled = true;
        try {
            settled = ReferenceSort(sort, expected, keyColumn);
        } catch (const ConversionError& error) {
            expectedError = error.text();
        }
        // Without a settled order there is nothing to compare with. The round is only counted, and
        // the check at the end demands that none was.
        if (!settled) {
            ++unsettled;
            continue;
        }
        std::optional<QString> error;
        try {
            Apply(sort, grid, keyColumn);
        } catch (const ConversionError& e) {
            error = e.text();
        }
        SCOPED_TRACE(QStringList(grid.columnTexts(keyColumn)).join(" | ").toStdString());
        // Covers three failures at once: an error where the model has none, no error where it has
        // one, and an error that names another key.
        ASSERT_EQ(error, expectedError) << "round " << round;
        if (error) {
            ++errors;
            // Compared with before and not with expected, because the model may have exchanged
            // rows by the time it threw.
            ASSERT_EQ(Rows(grid), before) << "round " << round;
            continue;
        }
        // Puts the titles back on top, so that the whole grid can be compared.
        expected.insert(expected.begin(), before.begin(), before.begin() + fixedRows);
        ASSERT_EQ(Rows(grid), expected) << "round " << round;
        ++compared;
        if (expected != before) ++moved;
    }
    // The generator must produce all three outcomes, or the property proves little.
    EXPECT_GT(compared, 1000);
    // Tables that were in order from the start pass without a single exchange, so the moved ones
    // are counted apart.
    EXPECT_GT(moved, 500);
    // Only the numeric sorts have keys that can fail.
    if (sort == Sort::Number || sort == Sort::PairSum) {
        EXPECT_GT(errors, 20);
    }
    EXPECT_EQ(unsettled, 0);
}

// The names must differ between all 16 combinations: PairSum with ru_RU and a point gives
// PairSum_ru_RU_point.
std::string PassSchemeName(const ::testing::TestParamInfo<PassScheme::ParamType>& info) {
    static const char* names[] = {"Number", "PairSum", "Descending", "Ascending"};
    return std::string(names[int(std::get<0>(info.param))]) + "_" + std::get<1>(info.param) + "_" +
           (std::get<2>(info.param) == QChar(',') ? "comma" : "point");
}

// Two locales, because the pools mix Latin and Cyrillic texts and the collator's order for them
// can depend on the language.
INSTANTIATE_TEST_SUITE_P(
    Sorts, PassScheme,
    ::testing::Combine(::testing::Values(Sort::Number, Sort::PairSum, Sort::Descending, Sort::Ascending),
                       ::testing::Values("en_US", "ru_RU"), ::testing::Values(QChar(','), QChar('.'))),
    PassSchemeName);

}  // namespace

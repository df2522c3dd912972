/*
 * Paints cells of the replay list through the draw handler onto a canvas that only records, and
 * compares what was drawn with a table of cases. The grid is first filled by a real scan and then
 * overwritten cell by cell, so each expected colour follows from the text, the column and the
 * selection. Every case gets a fresh canvas, since the recorded calls pile up in it.
 */
#include "catalogue_fixture.h"
#include "model/control_names.h"

namespace vantrel::testing {
namespace {

// Records the painting of one cell.
class RecordingCanvas : public Canvas {
public:
    struct Fill {
        CellRect rect;
        Rgb colour;
        friend bool operator==(const Fill&, const Fill&) = default;
    };
    struct Text {
        int x, y;
        QString text;
        friend bool operator==(const Text&, const Text&) = default;
    };
    void fillRect(const CellRect& rect, const Rgb& colour) override { fills.push_back({rect, colour}); }
    void setTextColour(const Rgb& colour) override { colour_ = colour; }
    Rgb textColour() const override { return colour_; }
    void textOut(int x, int y, const QString& text) override { texts.push_back({x, y, text}); }

    std::vector<Fill> fills;
    std::vector<Text> texts;

private:
    // Kept so that a painter can read back the colour it set; the cases below compare fills and
    // texts only.
    Rgb colour_;
};

TEST_F(CatalogueFixture, CellsArePaintedByTheirText) {
    // Three scanned replays; the painting goes by the texts written over them.
    for (const char* name : {"a.wotreplay", "b.wotreplay", "c.wotreplay"}) writeReplay(name);
    page.bt_RefreshClick();
    StringGrid& grid = all();
    // Three replays and the title row; the cases need rows 2 and 3 to exist.
    ASSERT_EQ(grid.rowCount(), 4);
    const QStringList row = {"2020.01.01 10:00:00", "Карта", "", "", "", "", "Победа"};
    for (int c = 0; c < row.size(); ++c) grid.setCell(c, 2, row[c]);
    grid.setCell(6, 3, "Ничья");
    grid.setCell(5, 3, "Поражение");
    grid.setCell(1, 3, "Ошибка");
    grid.setCell(2, 3, "Старая версия");
    grid.setCell(7, 3, "Поражение");
    // Row 1 alone is selected, so rows 2 and 3 show the colours that come from the text.
    page.setSelectedRows(ctl::sg_AllReplays, 1, 1);
    grid.setCell(3, 1, "selected");

    const Rgb white{255, 255, 255}, grey{219, 219, 219};
    struct Case {
        int column, row;
        std::optional<Rgb> fill;  // nothing: the default painting stays
        bool selected = false;
    };
    const Case cases[] = {
        {0, 0, Rgb{240, 240, 240}},  // title
        {0, 2, white},
        {6, 2, Rgb{216, 255, 216}},  // win
        {6, 3, Rgb{255, 255, 216}},  // draw
        {5, 3, white},               // the outcome colours belong to column 6 only
        {7, 3, white},
        {1, 3, grey},                      // error, in any column
        {2, 3, grey},                      // old version
        {2, 2, std::nullopt},              // empty
        {3, 1, Rgb{185, 209, 234}, true},  // selected
        {4, 1, Rgb{185, 209, 234}, true},  // selected, also when empty
    };
    const CellRect rect{10, 20, 60, 37};
    // The fill reaches past the given rectangle: its first value goes from 10 to 9 and its third
    // from 60 to 61.
    const CellRect widened{9, 20, 61, 37};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.column << "," << c.row);
        RecordingCanvas canvas;
        handlers.ReplaysListOnDrawCell(grid, c.column, c.row, rect, canvas);
        // No fill expected means the handler must not draw at all; the jump also keeps the empty
        // optional from being read below.
        if (!c.fill) {
            EXPECT_TRUE(canvas.fills.empty());
            EXPECT_TRUE(canvas.texts.empty());
            continue;
        }
        EXPECT_EQ(canvas.fills, (std::vector<RecordingCanvas::Fill>{{widened, *c.fill}}));
        // The text starts at the widened corner, 9,20, and moves by 2 both ways in a selected row,
        // to 11,22.
        const int offset = c.selected ? 2 : 0;
        EXPECT_EQ(canvas.texts, (std::vector<RecordingCanvas::Text>{
                                    {widened.left + offset, widened.top + offset, grid.cell(c.column, c.row)}}));
    }
}

}  // namespace
}  // namespace vantrel::testing

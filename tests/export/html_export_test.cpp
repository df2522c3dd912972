/*
 * Checks the HTML page that the series export writes. The fixture tests run the real entry points
 * against a temporary folder, a recording desktop and a fixed clock, then read the file back. One
 * of them compares the whole page with an expected page put together from literals; others look at
 * links, errors, leftovers and the author's statistics. The AppendGridHTML tests skip the file and
 * pick one line out of the generated list by its index, so a change in the number of lines per row
 * shifts the indexes they use.
 */
#include "export/export_destination.h"
#include "export/html_export.h"
#include "model/portal_holders.h"
#include "series/additional_finalize.h"
#include "series/author_page_layout.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

#include "exported_series.h"
#include "base/file_failure.h"
#include "support/small_filesystem.h"
#include "model/control_names.h"

using namespace vantrel;
using vantrel::testing::ExportedSeries;
using vantrel::testing::Text;

namespace {

// Handed to the export as its clock, so the file name can be known in advance. The single-digit
// minute and second also show the zero padding: 14:05:09 becomes 14.05.09.
const QDateTime kExportTime(QDate(2019, 11, 21), QTime(14, 5, 9));
// Dots separate the parts of the time because Windows does not accept a colon in a file name.
const QString kFileName = "ExportAllies_2019.11.21 14.05.09.htm";

// Gives empty bytes for a file that cannot be opened, so a missing page shows up as a failed
// comparison rather than a crash. A missing file and an empty one look the same to the caller.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The tabs and spaces inside the style sheet are part of the expected bytes, so an editor that
// reformats them breaks the comparison. Two rules for the first tab have equal weight and depend
// on their order: "~.first" hides it when an earlier anchor is the target, and the later "+.first"
// shows it again when its own anchor is. Line ends are plain "\n" here and become "\r\n" in
// expectedPage.
const char* const kHead = R"(<html>
<head>
<meta charset="utf-8">
<title>Серия боёв</title>
<style type="text/css">
a:link	{	text-decoration: none;}
.grayed 	{ background-color:#D2D2D2 }
.win		{ background-color:#00FF00 }
.standoff 	{ background-color:#FFFF00 }
.defeat 	{ background-color:#FF0000 }
.even		{ background-color:#EEEEDD }
.odd		{ background-color:#DDDDC8 }
.survived	{ background-color:#D8FFD8 }
.died		{ background-color:#FFD8D8 }
p,td 		{ font-weight:bold }
.min		{ color:#FF0000 }
.max		{ color:#008000 }
body {background-color:#D2D2D2;}
.tabs {opacity:0;visibility:hidden;}
.tab {visibility:hidden;position:absolute;}
.tabs:target+.tab {opacity:1;visibility:visible;}
.first {visibility:visible;}
.tabs:target~.first {visibility:hidden;}
.tabs:target+.first {visibility:visible;}
.tabsLink a{background-color:#478CFB;padding:5px;font:bold;color:#fff;text-decoration:none;-webkit-border-top-left-radius:10px;-webkit-border-top-right-radius:10px;
-moz-border-radius-topleft:10px;-moz-border-radius-topright:10px;border-top-left-radius:10px;border-top-right-radius:10px;}
</style>
</head>
<body>
<div class="tabsLink">
<a href="#exp">Опыт</a>
<a href="#frg">Фраги</a>
<a href="#dmg">Урон</a>
<a href="#sup">Помощь</a>
<a href="#sht">Стрельба</a>
<a href="#tot">Итого</a>
</div>
)";

// The first tab stands last: a pick of any other hides it.
const char* const kExperienceTab = R"(<a class="tabs" id="exp"></a>
<div class="tab first">
<table border="2" align="center" cellspacing="0" rules="all">
<tr>
<th class="grayed">Дата</th>
<th class="grayed"></th>
<th class="grayed">21.11.2019<br>14:35</th>
<th class="grayed">22.11.2019<br>09:05</th>
<th class="grayed">Суммарно</th>
<th class="grayed">В среднем</th>
</tr>
<tr>
<th class="grayed">Карта</th>
<th class="grayed"></th>
<th class="grayed">Химмельсдорф</th>
<th class="grayed">Прохоровка, штурм</th>
<th class="grayed"></th>
<th class="grayed"></th>
</tr>
<tr>
<th class="grayed"></th>
<th class="grayed">Техника</th>
<th class="win">Победа</th>
<th class="defeat">Поражение</th>
<th class="grayed">Боёв: 2, побед: 1</th>
<th class="grayed">1/0/1  50%</th>
</tr>
<tr>
<td class="odd"><a href="http://worldoftanks.example/community/accounts/#wot&amp;at_search=Player_1">Player_1</a></td>
<td class="odd">T-34</td>
<td class="died"><p class="max">1234</p></td>
<td class="survived"><p class="min">800</p></td>
<td class="odd">2034</td>
<td class="odd">1017</td>
</tr>
<tr>
<td class="even"><a href="http://worldoftanks.example/community/accounts/#wot&amp;at_search=%D0%9D%D0%B8%D0%BA%20%3Cb%3E%26%22">Ник &lt;b&gt;&amp;&quot;</a></td>
<td class="even">ИС-3</td>
<td class="survived"><p>900</p></td>
<td class="even"></td>
<td class="even">900</td>
<td class="even">900</td>
</tr>
</table>
</div>
)";

// The four one-battle tables differ only in their id, outcome and figure.
QString smallTab(const QString& id, const QString& outcomeClass, const QString& outcome, const QString& figure) {
    // The figure is passed as a complete td element, since its class and its inner p differ from
    // tab to tab. The four values go into a single arg call, which replaces the markers in one
    // pass, so a percent sign inside a value would not be taken for another marker.
    return QString(R"(<a class="tabs" id="%1"></a>
<div class="tab">
<table border="2" align="center" cellspacing="0" rules="all">
<tr>
<th class="grayed">Дата</th>
<th class="grayed"></th>
<th class="grayed">21.11.2019<br>14:35</th>
</tr>
<tr>
<th class="grayed">Карта</th>
<th class="grayed"></th>
<th class="grayed">Химмельсдорф</th>
</tr>
<tr>
<th class="grayed"></th>
<th class="grayed">Техника</th>
<th class="%2">%3</th>
</tr>
<tr>
<td class="odd"><a href="http://worldoftanks.example/community/accounts/#wot&amp;at_search=Player_1">Player_1</a></td>
<td class="odd">T-34</td>
%4
</tr>
</table>
</div>
)")
        .arg(id, outcomeClass, outcome, figure);
}

// Has one title row and no battle columns, hence no outcome or survival classes. The second
// player's average of 2,33 beside a total of 900 shows that the texts are copied from the sheet
// and not worked out again.
const char* const kSummaryTab = R"(<a class="tabs" id="tot"></a>
<div class="tab">
<table border="2" align="center" cellspacing="0" rules="all">
<tr>
<th class="grayed">Ник</th>
<th class="grayed">Суммарно опыта</th>
<th class="grayed">Средний опыт</th>
</tr>
<tr>
<td class="odd"><a href="http://worldoftanks.example/community/accounts/#wot&amp;at_search=Player_1">Player_1</a></td>
<td class="odd">2034</td>
<td class="odd">1017</td>
</tr>
<tr>
<td class="even"><a href="http://worldoftanks.example/community/accounts/#wot&amp;at_search=%D0%9D%D0%B8%D0%BA%20%3Cb%3E%26%22">Ник &lt;b&gt;&amp;&quot;</a></td>
<td class="even">900</td>
<td class="even">2,33</td>
</tr>
</table>
</div>
)";

// Joins the parts in page order, which differs from the order of the links: the experience link
// comes first but its tab comes last.
QByteArray expectedPage() {
    QString page = QString::fromUtf8(kHead);
    // Each of these four tabs covers another form of cell: a best mark, an error text, a pair of
    // values and a shot count.
    page += smallTab("frg", "standoff", "Ничья", R"(<td class="survived"><p class="max">3</p></td>)");
    // A battle of an old version has no outcome to colour, so its title is gray, while the cell
    // still carries the survival class.
    page += smallTab("dmg", "grayed", "Старая версия", R"(<td class="survived"><p>error</p></td>)");
    page += smallTab("sup", "win", "Победа", R"(<td class="survived"><p>350 / 120</p></td>)");
    page += smallTab("sht", "win", "Победа", R"(<td class="survived"><p>12 - 7/9 (1)</p></td>)");
    page += QString::fromUtf8(kSummaryTab);
    page += QString::fromUtf8(kExperienceTab);
    page += "</body>\n</html>\n";
    // Done once over the joined page, so that the pieces can be written with "\n". A piece that
    // already held "\r\n" would end up with a doubled carriage return.
    page.replace("\n", "\r\n");
    return page.toUtf8();
}

// GoogleTest builds a new fixture for each test, so files, messages and changed cells do not carry
// over from one to the next.
struct HtmlExportTest : ::testing::Test {
    ExportedSeries fx;
    QString exportPath() const { return QDir(fx.folder.path()).filePath(kFileName); }
    // The clock returns the same second on every call, so repeated exports within a test aim at
    // the same path.
    void exportPage() {
        // fx is passed twice in effect: its context supplies the window, desktop and program
        // folder, and fx itself is the series being shown.
        HTMLExportClick(fx.context, fx, [] { return kExportTime; });
    }
};

}  // namespace

TEST(SeriesExportFileName, CarriesTheLocalDateAndTimeBeforeTheExtension) {
    EXPECT_EQ(SeriesExportFileName(kExportTime, "htm"), kFileName);
    // One-digit month, day, hour, minute and second are padded to two digits, and the extension
    // comes from the argument.
    EXPECT_EQ(SeriesExportFileName(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)), "xlsx"),
              "ExportAllies_2020.01.02 03.04.05.xlsx");
}

TEST_F(HtmlExportTest, WritesThePageByteForByteAndOpensIt) {
    exportPage();
    const QByteArray page = readFile(exportPath());
    const QByteArray expected = expectedPage();
    // An EXPECT and not an ASSERT, so that the search for the first differing line below still
    // runs after a mismatch.
    EXPECT_EQ(page, expected);
    // On a mismatch, name the first differing line.
    const QList<QByteArray> got = page.split('\n'), want = expected.split('\n');
    // Stops at the end of the shorter page. If one page is just a longer copy of the other, the
    // comparison above is what reports it.
    for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i)
        if (got[i] != want[i]) {
            ADD_FAILURE() << "line " << i + 1 << ": " << got[i].toStdString() << " instead of "
                          << want[i].toStdString();
            // One added or lost line shifts those after it, so reporting further differences would
            // bury the first.
            break;
        }
    EXPECT_TRUE(fx.desktop.messages.isEmpty()) << fx.desktop.messages.join("|").toStdString();
    // Comparing the whole list also proves that the page was opened once and that nothing else
    // was.
    EXPECT_EQ(fx.desktop.opened, QStringList{exportPath()});
}

// The export empties the sort hint of the total columns before it writes
// them, wherever the totals stand; battle columns keep their map titles.
TEST_F(HtmlExportTest, EmptiesTheSortHintOfTheTotalColumn) {
    // hintColumn is where the total column stands in that layout: the columns are name, tank, two
    // battles, total and average, so 4 with the totals at the end and 2 with them in front.
    struct Case {
        bool toBegin;
        int hintColumn;
    };
    for (const Case& c : {Case{false, 4}, Case{true, 2}}) {
        SCOPED_TRACE(c.toBegin);
        ExportedSeries local;
        auto rows = vantrel::testing::ExperienceRows();
        if (c.toBegin) {
            // Totals in front: name, tank, total, average, then the battles.
            for (auto& row : rows) row = {row[0], row[1], row[4], row[5], row[2], row[3]};
            // Set together with the reordered rows, so that the flag and the columns describe the
            // same layout.
            local.shown.totalsInFront = true;
        }
        local.shown.players[ExpTable] = vantrel::testing::SheetOf(1, 3, rows);
        // The queued answer replaces the dated name, which is why the page is read back from
        // page.htm below.
        local.desktop.saveFiles.push_back(QDir(local.folder.path()).filePath("page.htm"));
        HTMLExportClick(local.context, local, [] { return kExportTime; });
        // The hint is emptied once per export, not once per tab.
        EXPECT_EQ(local.hintsEmptied, 1);
        const QStringList lines =
            QString::fromUtf8(readFile(QDir(local.folder.path()).filePath("page.htm"))).split("\r\n");
        // Searches from the anchor of the experience tab, because the other tabs open their tables
        // with the same tag. If the anchor is missing, the inner search gives -1, the outer one
        // starts at the last line and the assertion below catches it.
        const qsizetype table =
            lines.indexOf("<table border=\"2\" align=\"center\" cellspacing=\"0\" rules=\"all\">",
                          lines.indexOf("<a class=\"tabs\" id=\"exp\"></a>"));
        ASSERT_GE(table, 0);
        // Row 1's cells follow the table tag, the eight lines of row 0 and "<tr>".
        const QStringList row1 = lines.mid(table + 10, 6);
        for (int col = 0; col < 6; ++col) {
            // The expected titles come from the rows that were put in, so a title that is emptied
            // or moved by mistake shows up in its own column.
            const QString text = col == c.hintColumn ? QString() : rows[1][std::size_t(col)].value;
            EXPECT_EQ(row1.value(col), QString("<th class=\"grayed\">%1</th>").arg(text)) << col;
            // Battle columns carry a date title; each keeps its map title.
            if (rows[0][std::size_t(col)].kind == SeriesCell::Kind::Date) {
                // Keeps the test from passing on blank data: an empty map title would match an
                // emptied one.
                EXPECT_FALSE(text.isEmpty()) << "map title of battle column " << col;
            }
        }
    }
}

TEST_F(HtmlExportTest, OneEntryAfterTheOtherOverwritesTheFileOfTheSameSecond) {
    exportPage();
    // Takes the column first and then the row: column 1 is the tank and row 3 the first player
    // below the three title rows. The changed tank tells the second page from the first.
    fx.shown.players[ExpTable].put(1, 3, Text("KV-1"));
    exportPage();
    EXPECT_TRUE(readFile(exportPath()).contains("<td class=\"odd\">KV-1</td>"));
    // The fixed clock gives both exports one name, so a second file here would mean that the
    // export dodged the existing one instead of replacing it.
    EXPECT_EQ(QDir(fx.folder.path()).entryList({"ExportAllies_*.htm"}, QDir::Files).size(), 1);
    EXPECT_EQ(fx.desktop.opened.size(), 2);
}

TEST_F(HtmlExportTest, APageThatCannotBeWrittenWholeKeepsTheEarlierOneAndSaysWhy) {
    if (!vantrel::testing::FileSizeLimit::available()) GTEST_SKIP() << "no file size limit on this system";
    QFile earlier(exportPath());
    // The seven bytes stand for a page from an earlier export and are compared again at the end.
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
    earlier.close();
    {
        // The style sheet alone is longer than 1024 bytes, so the write must fail partway through.
        // The inner block ends the limit before the checks run.
        const vantrel::testing::FileSizeLimit full(1024);
        exportPage();
    }
    // EFBIG is the error the system gives for a write past the file size limit. The message must
    // carry that reason and the path in the system's own separators.
    EXPECT_EQ(fx.desktop.messages,
              QStringList{QStringLiteral("Не удалось записать файл \"%1\". %2")
                              .arg(QDir::toNativeSeparators(exportPath()), vantrel::SystemErrorText(EFBIG))});
    // The earlier content survives only if the new page is not written straight over it.
    EXPECT_EQ(readFile(exportPath()), "earlier");
    EXPECT_TRUE(fx.desktop.opened.isEmpty());
    // A failed export must not leave its temporary file behind. Hidden files are listed too, since
    // a name starting with a dot would otherwise be missed.
    EXPECT_TRUE(QDir(fx.folder.path()).entryList({"*.vantrel-*"}, QDir::Files | QDir::Hidden).isEmpty());
}

// The temporary folder stands for the program's folder, so the old file is placed there. An export
// that is refused for an empty series must leave this file alone, which AnEmptySeriesIsRefused
// checks.
TEST_F(HtmlExportTest, RemovesTheOldTableFileBesideTheProgram) {
    const QString old = QDir(fx.folder.path()).filePath("table.htm");
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    exportPage();
    EXPECT_FALSE(QFile::exists(old));
}

// Map, tank and player names of every script keep their characters; links keep them percent-encoded.
TEST_F(HtmlExportTest, ThePageIsUtf8AndKeepsEveryCharacter) {
    // French, Czech, German and Japanese texts beside the Russian ones: no single 8-bit code page
    // holds them together, so a conversion through one would lose characters.
    const QString texts[] = {"Aérodrome", "Perlový řeka", "Škoda T 27", "Löwe", "氷河"};
    SeriesSheet& exp = fx.shown.players[ExpTable];
    exp.put(2, 1, Text(texts[0]));
    exp.put(3, 1, Text(texts[1]));
    exp.put(1, 3, Text(texts[2]));
    // Column 0 is the player's name, which appears twice on the page: as text and inside the
    // search link.
    exp.put(0, 3, Text(texts[3]));
    exp.put(1, 4, Text(texts[4]));
    exportPage();
    const QByteArray page = readFile(exportPath());
    for (const QString& text : texts) EXPECT_TRUE(page.contains(text.toUtf8())) << text.toStdString();
    // The letter ö is U+00F6, in UTF-8 the bytes C3 B6. The link spells them %C3%B6, while the
    // visible name keeps the raw bytes.
    EXPECT_TRUE(page.contains("at_search=L%C3%B6we\">L\xC3\xB6we</a>")) << page.toStdString();
    // A question mark is the usual substitute for a character that a conversion could not keep,
    // and the page has none of its own.
    EXPECT_FALSE(page.contains('?'));
    // The page starts without a byte order mark; its meta tag declares the encoding.
    EXPECT_FALSE(page.startsWith("\xEF\xBB\xBF"));
    // Decoding turns invalid bytes into replacement characters, which encode differently, so the
    // round trip gives the same bytes only for valid UTF-8.
    EXPECT_TRUE(QString::fromUtf8(page).toUtf8() == page) << "valid UTF-8";
}

// A date title is its day, a line break and its time; every title is escaped,
// and only a date breaks its line.
TEST(AppendGridHTML, EscapesTitlesAroundTheirLineBreak) {
    struct Case {
        SeriesCell title;
        const char* html;
    };
    // The two date cases show that the day and the time are escaped separately and that the br
    // between them is not. "A;B" shows that a semicolon in plain text is not a separator.
    const Case cases[] = {
        {vantrel::testing::Date("21.11.2019", "14:35"), "21.11.2019<br>14:35"},
        {vantrel::testing::Date("A<B", "x&y;z"), "A&lt;B<br>x&amp;y;z"},
        {Text("Карта <1>"), "Карта &lt;1&gt;"},
        {Text("A;B"), "A;B"},
        {Text("\"Ruinberg\" & co"), "&quot;Ruinberg&quot; &amp; co"},
    };
    for (const Case& c : cases) {
        // Three columns and four rows, the first three of them title rows; the title under test
        // goes into the second title row.
        SeriesSheet sheet(3, 4, 1, 3);
        sheet.put(2, 1, c.title);
        QStringList lines;
        AppendGridHTML(lines, sheet, QString());
        // The table tag, row 0 ("<tr>", three cells, "</tr>"), "<tr>" and two cells of row 1.
        EXPECT_EQ(lines.value(9), QString("<th class=\"grayed\">%1</th>").arg(c.html)) << c.html;
    }
}

// The class of an outcome title comes from the battle's outcome, whatever its word says.
TEST(AppendGridHTML, ColoursOutcomeTitlesByTheOutcome) {
    using vantrel::testing::NoFigures;
    using vantrel::testing::Outcome;
    struct Case {
        SeriesCell title;
        const char* html;
    };
    // Word and outcome disagree on purpose: "Победа" with a draw is coloured as a draw, and an
    // empty word still gets the class of a defeat. A battle that failed or is a duplicate, and
    // plain text without an outcome, stay gray.
    const Case cases[] = {
        {Outcome("Victory", BattleOutcome::Win), R"(<th class="win">Victory</th>)"},
        {Outcome("Победа", BattleOutcome::Draw), R"(<th class="standoff">Победа</th>)"},
        {Outcome("", BattleOutcome::Defeat), R"(<th class="defeat"></th>)"},
        {NoFigures("Победа", BattleState::Failed), R"(<th class="grayed">Победа</th>)"},
        {NoFigures("Дубль", BattleState::Duplicate), R"(<th class="grayed">Дубль</th>)"},
        {Text("Победа"), R"(<th class="grayed">Победа</th>)"},
    };
    for (const Case& c : cases) {
        SeriesSheet sheet(3, 4, 1, 3);
        sheet.put(2, 2, c.title);
        QStringList lines;
        AppendGridHTML(lines, sheet, QString());
        // The table tag, rows 0 and 1 (five lines each), "<tr>" and two cells of row 2.
        EXPECT_EQ(lines.value(14), c.html) << c.html;
    }
}

TEST_F(HtmlExportTest, PlayerLinksFollowTheRegionOfTheSeriesBattles) {
    // Set before the export, which takes the address from the window when it runs. The "&" in it
    // must come out as "&amp;" inside the link.
    fx.window.setText(kSeriesPlayerSearchHolder, "https://worldoftanks.eu/en/community/accounts/#wot&at_search=");
    exportPage();
    const QByteArray page = readFile(exportPath());
    EXPECT_TRUE(
        page.contains("<a href=\"https://worldoftanks.eu/en/community/accounts/#wot&amp;at_search=Player_1\">"))
        << page.toStdString();
    // No link may keep the address the fixture started with.
    EXPECT_FALSE(page.contains("worldoftanks.example"));
}

// An empty series writes nothing, deletes nothing and opens nothing, whichever entry is used.
TEST_F(HtmlExportTest, AnEmptySeriesIsRefused) {
    using Entry = void (*)(AppContext&, ShownSeries&, const LocalClock&);
    // Both entry points are run through one pointer type, each with its own fixture, so the second
    // cannot pass on what the first left behind.
    for (Entry entry : {Entry(&HTMLExportClick), Entry(&ExportHTMLNew)}) {
        ExportedSeries local;
        auto rows = vantrel::testing::ExperienceRows();
        rows.pop_back();  // a single player row counts as empty
        local.shown.players[ExpTable] = vantrel::testing::SheetOf(1, 3, rows);
        const QString old = QDir(local.folder.path()).filePath("table.htm");
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();

        entry(local.context, local, [] { return kExportTime; });
        EXPECT_EQ(local.desktop.messages, QStringList{"Таблица пуста."});
        EXPECT_TRUE(local.desktop.opened.isEmpty());
        // The old table file goes away only with an export that takes place, so the refusal has to
        // come before the removal.
        EXPECT_TRUE(QFile::exists(old));
        EXPECT_EQ(QDir(local.folder.path()).entryList(QDir::Files), QStringList{"table.htm"});
        // The shown sheet is untouched as well: the check for an empty series comes before the
        // sort hints are emptied.
        EXPECT_EQ(local.hintsEmptied, 0);
    }
}

// What the system says of a path through a file: Windows finds no such path.
#ifdef _WIN32
constexpr int kNoFolderError = ENOENT;
#else
// POSIX systems report a path that runs through a regular file as "not a directory".
constexpr int kNoFolderError = ENOTDIR;
#endif

TEST_F(HtmlExportTest, AFolderThatCannotBeWrittenIsReportedAndNothingIsOpened) {
    // A regular file in the place of a folder stops every writer, the superuser's too.
    const QString blocker = QDir(fx.folder.path()).filePath("blocker");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Puts the program's folder inside a regular file, so that no file can be created at that
    // path.
    fx.context.programDir = blocker + "/program";
    exportPage();
    EXPECT_EQ(fx.desktop.messages,
              QStringList{QStringLiteral("Не удалось записать файл \"%1\". %2")
                              .arg(QDir::toNativeSeparators(fx.context.programDir + "/" + kFileName),
                                   vantrel::SystemErrorText(kNoFolderError))});
    EXPECT_TRUE(fx.desktop.opened.isEmpty());
}

// One data cell of a battle column, as the page writes it in the first data row.
TEST(AppendGridHTML, WritesEachFormOfBattleCell) {
    using vantrel::testing::Figure;
    struct Case {
        SeriesCell cell;
        const char* html;
    };
    // A mark of +1 gives the class "max" and -1 gives "min", while 0 and other values give none.
    // Survival sets the class of the cell: "died" for false, "survived" for true, and the row's
    // own "odd" when it is not known. Plain text has no p element, and "%1" in it must come
    // through unchanged instead of being used as a placeholder.
    const Case cases[] = {
        {Figure("1234", +1, false), R"(<td class="died"><p class="max">1234</p></td>)"},
        {Figure("800", -1, true), R"(<td class="survived"><p class="min">800</p></td>)"},
        {Figure("12 - 7/9 (1)", 0, true), R"(<td class="survived"><p>12 - 7/9 (1)</p></td>)"},
        {Figure("5", 2, true), R"(<td class="survived"><p>5</p></td>)"},           // no class for other marks
        {Figure("1234", 0, std::nullopt), R"(<td class="odd"><p>1234</p></td>)"},  // survival not known
        {Text(""), R"(<td class="odd"></td>)"},
        {Text("2,33"), R"(<td class="odd">2,33</td>)"},
        {Text("%1 <x>"), R"(<td class="odd">%1 &lt;x&gt;</td>)"},
    };
    for (const Case& c : cases) {
        SeriesSheet sheet(3, 4, 1, 3);
        // Names the player in row 3, which makes it a filled data row. As the first one it gets
        // the class "odd".
        sheet.put(0, 3, Text("Player"));
        sheet.put(2, 3, c.cell);
        QStringList lines;
        AppendGridHTML(lines, sheet, QString());
        // The table tag, three title rows of five lines, "<tr>", name and tank cells.
        EXPECT_EQ(lines.value(19), c.html) << c.html;
    }
}

// Once a battle of the author counted, the page carries the page
// "Дополнительно" as the window lays it out, its values drawn from the counters.
TEST_F(HtmlExportTest, CarriesTheAuthorsStatisticsOnceABattleOfTheAuthorCounted) {
    // Exported first with the counters untouched, to show that the tab and its link are left out
    // when no battle of the author counted.
    exportPage();
    EXPECT_FALSE(readFile(exportPath()).contains("#add")) << "no counted battle: no zeros that look like results";

    // Chosen to give round results: 1 win in 2 battles is 50%, 15 hits of 20 shots are 75%, and
    // 2468 and -3000 over 2 battles average 1234 and -1500. The negative profit also covers the
    // minus sign with grouped digits.
    fx.author[AuthorFigure::Battles] = 2;
    fx.author[AuthorFigure::Wins] = 1;
    fx.author[AuthorFigure::Shots] = 20;
    fx.author[AuthorFigure::Hits] = 15;
    fx.author[AuthorFigure::Experience] = 2468;
    fx.author[AuthorFigure::Profit] = -3000;
    exportPage();
    const QString page = QString::fromUtf8(readFile(exportPath()));
    EXPECT_TRUE(page.contains("<a href=\"#tot\">Итого</a>\r\n<a href=\"#add\">Дополнительно</a>\r\n</div>"));
    const qsizetype tab = page.indexOf("<a class=\"tabs\" id=\"add\"></a>\r\n<div class=\"tab\">\r\n<table");
    ASSERT_GE(tab, 0);
    // Cut at the first closing tag after the anchor, so the checks below cannot be met by text
    // from another tab.
    const QString table = page.mid(tab, page.indexOf("</table>", tab) - tab);
    EXPECT_TRUE(table.contains("<th class=\"grayed\" colspan=\"4\">Статистика автора реплея</th>"));
    EXPECT_TRUE(table.contains("<th class=\"grayed\">Суммарно/В среднем</th>"));
    // The first row: the battles beside the spotting assistance.
    EXPECT_TRUE(
        table.contains("<tr><td class=\"odd\">Побед/Боёв:</td><td class=\"odd\">1/2  (50%)</td>"
                       "<td class=\"odd\">Насветил:</td><td class=\"odd\">0 / 0</td></tr>"))
        << table.toStdString();
    EXPECT_TRUE(table.contains("<td class=\"odd\">Точность:</td><td class=\"odd\">75%</td>"));
    EXPECT_TRUE(table.contains("<td class=\"odd\"><b>Опыта:</b></td><td class=\"odd\"><b>2 468 / 1 234</b></td>"));
    EXPECT_TRUE(
        table.contains("<td class=\"even\"><b>Прибыль:</b></td><td class=\"even\"><b>-3 000 / -1 500</b>"));

    // One layout and one rule with the window's page: each row of the page
    // holds the captions and values the window shows in that row.
    AdditionalFinalize(fx.window, fx.author);
    // Builds the expected pair of cells from the window's texts, so it must be called after
    // AdditionalFinalize has filled them. A row without a value control gives an empty second
    // cell, and a bold row wraps caption and value separately.
    auto cells = [&](const AuthorPageRow& row, const char* rowClass) {
        const QString bold = row.bold ? "<b>%1</b>" : "%1";
        const QString value = row.value ? fx.window.text(*row.value) : QString();
        return QString("<td class=\"%1\">%2</td><td class=\"%1\">%3</td>")
            .arg(rowClass, bold.arg(fx.window.text(row.caption)), bold.arg(value));
    };
    // The left and right halves share one table row, so the same index is used for both. Rows
    // count from 0 here, which makes the even indexes "odd" on the page, as in the other tables.
    for (std::size_t i = 0; i < std::size(kAuthorPageLeft); ++i) {
        const char* rowClass = i % 2 == 0 ? "odd" : "even";
        EXPECT_TRUE(table.contains("<tr>" + cells(kAuthorPageLeft[i], rowClass) +
                                   cells(kAuthorPageRight[i], rowClass) + "</tr>"))
            << "row " << i;
    }
}

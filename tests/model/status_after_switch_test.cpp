// The status bar's last report after a change of language: said again in the
// new words with the same figures, but only while the bar still shows it.
#include <gtest/gtest.h>

#include <functional>

#include "support/print_text.h"
#include "support/replay_builder.h"
#include "support/switching_window.h"

namespace vantrel::testing {
namespace {

// The analyses that end in a report: one battle, and a run that moved a replay aside.
struct Analysis {
    const char* name;
    std::function<void(SwitchingWindow&)> run;
    bool movesAReplay;
};
const Analysis kAnalyses[] = {
    {"a battle",
     [](SwitchingWindow& w) { w.model.OpenAsSingleBattle(w.write(BattleBuilder(2).file(), "battle.wotreplay")); },
     false},
    {"a series",
     [](SwitchingWindow& w) {
         ListControl& list = w.window.list(ctl::Label_replaysList);
         list.add(w.write(BattleBuilder(2).file(), "battle.wotreplay"));
         list.add(w.write(QByteArray("no replay"), "broken.wotreplay"));
         w.model.handlers().SeriesAnalysisButtonClick();
     },
     true},
};

// The words a report is made of.
constexpr LabelId kReportWords[] = {ctl::Label_common_elapsed, ctl::Label_common_unit_seconds_long,
                                    ctl::Label_common_moved_replays};
QStringList reportWords(const WindowState& window) {
    QStringList words;
    for (const LabelId label : kReportWords) words << window.text(label);
    return words;
}

TEST(StatusAfterSwitch, TheLastReportIsSaidInTheNewWords) {
    for (const Analysis& a : kAnalyses) {
        SCOPED_TRACE(a.name);
        SwitchingWindow shown("ru");
        a.run(shown);
        const QString russian = shown.window.text(ctl::StatusBar);
        ASSERT_TRUE(russian.startsWith(shown.window.text(ctl::Label_common_elapsed))) << russian.toStdString();
        const QStringList russianWords = reportWords(shown.window);
        EXPECT_EQ(russian.contains(shown.window.text(ctl::Label_common_moved_replays)), a.movesAReplay);

        shown.pick("en");
        // The same figures and folders, each Russian word in its English form.
        QString expected = russian;
        const QStringList englishWords = reportWords(shown.window);
        for (qsizetype w = 0; w < englishWords.size(); ++w) expected.replace(russianWords[w], englishWords[w]);
        ASSERT_NE(expected, russian);
        EXPECT_EQ(shown.window.text(ctl::StatusBar), expected);
    }
}

TEST(StatusAfterSwitch, ALaterTextStaysAsItIs) {
    for (const Analysis& a : kAnalyses) {
        SCOPED_TRACE(a.name);
        SwitchingWindow shown("ru");
        a.run(shown);
        shown.window.setText(ctl::StatusBar, QStringLiteral("Текущий реплей: other.wotreplay"));
        shown.pick("en");
        EXPECT_EQ(shown.window.text(ctl::StatusBar), "Текущий реплей: other.wotreplay");
    }
}

}  // namespace
}  // namespace vantrel::testing

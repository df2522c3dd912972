// What joins and what leaves a followed folder, from listings and an injected clock.
#include "catalogue/folder_follower.h"

#include <gtest/gtest.h>

namespace vantrel::testing {
namespace {

using namespace std::chrono_literals;
using Clock = FolderFollower::Clock;

// One call of update and what it must return. The time is an offset from the start of the run, the
// listing gives paths with sizes, and held names the paths that already have a row. Settling is
// true while some listed file still waits for its size to hold.
struct Step {
    std::chrono::milliseconds at;
    std::vector<ListedFile> listing;
    QSet<QString> held;
    QStringList added, changed, removed;
    bool settling;
};

// One follower lives through all the steps, so each step builds on the sizes and times seen before
// it. The trace names the step that failed.
void runSteps(const char* name, const std::vector<Step>& steps) {
    FolderFollower follower(1000ms);
    const Clock::time_point start{};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << name << ", step " << i);
        const Step& s = steps[i];
        const FolderFollower::Changes c = follower.update(s.listing, s.held, start + s.at);
        EXPECT_EQ(c.added, s.added);
        EXPECT_EQ(c.changed, s.changed);
        EXPECT_EQ(c.removed, s.removed);
        EXPECT_EQ(c.settling, s.settling);
    }
}

// The wait is 1000 ms and its end counts: at 999 ms n is still settling, at 1000 ms it is added.
TEST(FolderFollower, ANewFileJoinsOnceItsSizeHasStayedTheSame) {
    runSteps("copied in whole", {
                                    {0ms, {{"a", 10}, {"n", 500}}, {"a"}, {}, {}, {}, true},
                                    {999ms, {{"a", 10}, {"n", 500}}, {"a"}, {}, {}, {}, true},
                                    {1000ms, {{"a", 10}, {"n", 500}}, {"a"}, {"n"}, {}, {}, false},
                                });
    // The growth at 500 ms restarts the wait. At 1200 ms the size has held for only 700 ms, at
    // 1500 ms for the full 1000.
    runSteps("still being written", {
                                        {0ms, {{"n", 100}}, {}, {}, {}, {}, true},
                                        {500ms, {{"n", 300}}, {}, {}, {}, {}, true},
                                        {1200ms, {{"n", 300}}, {}, {}, {}, {}, true},
                                        {1500ms, {{"n", 300}}, {}, {"n"}, {}, {}, false},
                                    });
    // A file that never joined is not reported as removed; it just stops settling.
    runSteps("gone before it settled", {
                                           {0ms, {{"n", 100}}, {}, {}, {}, {}, true},
                                           {500ms, {}, {}, {}, {}, {}, false},
                                           {2000ms, {}, {}, {}, {}, {}, false},
                                       });
    // The listing comes as c, a, b, and the additions are sorted.
    runSteps("several at once, in path order",
             {
                 {0ms, {{"c", 1}, {"a", 1}, {"b", 1}}, {}, {}, {}, {}, true},
                 {1000ms, {{"c", 1}, {"a", 1}, {"b", 1}}, {}, {"a", "b", "c"}, {}, {}, false},
             });
}

// A removal needs no settling: a is reported at the first listing that lacks it, while it is still
// among the held.
TEST(FolderFollower, HeldFilesLeaveWhenGoneAndComeBackWhenRewritten) {
    runSteps("removed", {
                            {0ms, {{"a", 10}, {"b", 20}}, {"a", "b"}, {}, {}, {}, false},
                            {100ms, {{"b", 20}}, {"a", "b"}, {}, {}, {"a"}, false},
                        });
    // The size at first sight becomes the measure for later ones. The change from 10 to 40 at 100
    // ms must hold until 1100 ms, and is then reported once as changed, not as added, because a is
    // held.
    runSteps("rewritten", {
                              {0ms, {{"a", 10}}, {"a"}, {}, {}, {}, false},  // first sight: the row stands
                              {100ms, {{"a", 40}}, {"a"}, {}, {}, {}, true},
                              {1100ms, {{"a", 40}}, {"a"}, {}, {"a"}, {}, false},
                              {5000ms, {{"a", 40}}, {"a"}, {}, {}, {}, false},
                          });
    // A held file is not taken again merely because time passes.
    runSteps("unchanged", {
                              {0ms, {{"a", 10}}, {"a"}, {}, {}, {}, false},
                              {9000ms, {{"a", 10}}, {"a"}, {}, {}, {}, false},
                          });
}

// Without the restart the second update would find n unchanged for 1500 ms and add it, and would
// see a jump from 10 to 99. After it, 99 is simply the first size known for a, and only n keeps
// settling true.
TEST(FolderFollower, ARestartForgetsTheSizesSeen) {
    FolderFollower follower(1000ms);
    const Clock::time_point t{};
    follower.update({{"a", 10}, {"n", 5}}, {"a"}, t);
    follower.restart();
    // After a rescan a's row is fresh from its file whatever its size was before, and n starts over.
    const FolderFollower::Changes c = follower.update({{"a", 99}, {"n", 5}}, {"a"}, t + 1500ms);
    EXPECT_TRUE(c.changed.isEmpty());
    EXPECT_TRUE(c.added.isEmpty());
    EXPECT_TRUE(c.settling);
}

}  // namespace
}  // namespace vantrel::testing

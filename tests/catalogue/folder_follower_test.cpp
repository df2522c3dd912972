// What is read and what leaves a followed folder, from listings, the caller's
// verdict on each row read, and an injected clock.
#include "catalogue/folder_follower.h"

#include <gtest/gtest.h>

namespace vantrel::testing {
namespace {

using namespace std::chrono_literals;
using Clock = FolderFollower::Clock;

// A listed file of a size written at a time (both in the file system's units).
ListedFile file(const char* path, qint64 size, qint64 modified = 1) { return {path, {size, modified}}; }

struct Step {
    std::chrono::milliseconds at;
    std::vector<ListedFile> listing;
    QSet<QString> held;
    QStringList read;  // expected
    QSet<QString> settled;
    QStringList removed;
    // The caller's verdict: rows read that are not complete and stay out.
    QStringList heldBack;
    bool settling;  // expected after the verdict
};

void runSteps(const char* name, const std::vector<Step>& steps) {
    FolderFollower follower(1000ms);
    const Clock::time_point start{};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << name << ", step " << i);
        const Step& s = steps[i];
        const FolderFollower::Changes c = follower.update(s.listing, s.held, start + s.at);
        EXPECT_EQ(c.read, s.read);
        EXPECT_EQ(c.settled, s.settled);
        EXPECT_EQ(c.removed, s.removed);
        for (const QString& path : s.heldBack) follower.holdBack(path);
        EXPECT_EQ(follower.settling(), s.settling);
    }
}

TEST(FolderFollower, ANewFileIsReadAtOnceAndAgainUntilItsRowIsCompleteOrItSettles) {
    runSteps("copied in whole", {
                                    {0ms, {file("a", 10), file("n", 500)}, {"a"}, {"n"}, {}, {}, {}, false},
                                    {5000ms, {file("a", 10), file("n", 500)}, {"a", "n"}, {}, {}, {}, {}, false},
                                });
    runSteps(
        "still being written",
        {
            {0ms, {file("n", 100)}, {}, {"n"}, {}, {}, {"n"}, true},
            {500ms, {file("n", 100)}, {}, {}, {}, {}, {}, true},        // not read again while it waits
            {900ms, {file("n", 300)}, {}, {"n"}, {}, {}, {"n"}, true},  // it grew: read, the wait starts again
            {1800ms, {file("n", 300)}, {}, {}, {}, {}, {}, true},
            {1900ms, {file("n", 300)}, {}, {"n"}, {"n"}, {}, {}, false},  // settled: taken as it is
            {9000ms, {file("n", 300)}, {"n"}, {}, {}, {}, {}, false},
        });
    runSteps("only its time moved", {
                                        {0ms, {file("n", 100, 1)}, {}, {"n"}, {}, {}, {"n"}, true},
                                        {400ms, {file("n", 100, 2)}, {}, {"n"}, {}, {}, {}, false},
                                    });
    runSteps("gone before it settled", {
                                           {0ms, {file("n", 100)}, {}, {"n"}, {}, {}, {"n"}, true},
                                           {500ms, {}, {}, {}, {}, {}, {}, false},
                                           {2000ms, {file("n", 100)}, {}, {"n"}, {}, {}, {}, false},
                                       });
    runSteps("several at once, in path order",
             {
                 {0ms, {file("c", 1), file("a", 1), file("b", 1)}, {}, {"a", "b", "c"}, {}, {}, {"b"}, true},
                 {1000ms, {file("c", 1), file("a", 1), file("b", 1)}, {"a", "c"}, {"b"}, {"b"}, {}, {}, false},
             });
}

TEST(FolderFollower, HeldFilesLeaveWhenGoneAndAreReadAgainWhenWritten) {
    runSteps("removed", {
                            {0ms, {file("a", 10), file("b", 20)}, {"a", "b"}, {}, {}, {}, {}, false},
                            {100ms, {file("b", 20)}, {"a", "b"}, {}, {}, {"a"}, {}, false},
                        });
    runSteps("grew into a complete replay",
             {
                 {0ms, {file("a", 10)}, {"a"}, {}, {}, {}, {}, false},  // first sight: the row stands
                 {100ms, {file("a", 40)}, {"a"}, {"a"}, {}, {}, {}, false},
                 {5000ms, {file("a", 40)}, {"a"}, {}, {}, {}, {}, false},
             });
    // A new row that is not complete keeps the old one until the file settles.
    runSteps("grew, still not complete",
             {
                 {0ms, {file("a", 10)}, {"a"}, {}, {}, {}, {}, false},
                 {100ms, {file("a", 40)}, {"a"}, {"a"}, {}, {}, {"a"}, true},
                 {1100ms, {file("a", 40)}, {"a"}, {"a"}, {"a"}, {}, {}, false},
                 {1200ms, {file("a", 40, 7)}, {"a"}, {"a"}, {}, {}, {}, false},  // rewritten in place, same size
             });
    runSteps("unchanged", {
                              {0ms, {file("a", 10)}, {"a"}, {}, {}, {}, {}, false},
                              {9000ms, {file("a", 10)}, {"a"}, {}, {}, {}, {}, false},
                          });
}

TEST(FolderFollower, AScanSetsTheStampsItsRowsWereReadAt) {
    FolderFollower follower(1000ms);
    const Clock::time_point t{};
    follower.update({file("a", 10), file("n", 5)}, {"a"}, t);
    follower.holdBack("n");
    // The scan read a at 10 bytes; it has 99 now: read again. n, no longer waiting, is one of the scan's rows.
    follower.restart({file("a", 10), file("n", 5)});
    EXPECT_FALSE(follower.settling());
    const FolderFollower::Changes c = follower.update({file("a", 99), file("n", 5)}, {"a", "n"}, t + 100ms);
    EXPECT_EQ(c.read, QStringList{"a"});
    EXPECT_TRUE(c.removed.isEmpty());
}

TEST(FolderFollower, ARecheckLooksOnlyAtTheFilesGivenAndTakesNoneAway) {
    FolderFollower follower(1000ms);
    const Clock::time_point t{};
    follower.restart({file("a", 10), file("b", 10)});
    FolderFollower::Changes c = follower.recheck({file("a", 10)}, t);
    EXPECT_TRUE(c.read.isEmpty());
    c = follower.recheck({file("a", 30)}, t + 2s);
    EXPECT_EQ(c.read, QStringList{"a"});
    EXPECT_TRUE(c.removed.isEmpty());
    follower.holdBack("a");
    EXPECT_TRUE(follower.settling());
    // b, not given, still has its stamp: a whole look later does not read it.
    c = follower.update({file("a", 30), file("b", 10)}, {"a", "b"}, t + 3100ms);
    EXPECT_EQ(c.read, QStringList{"a"});
    EXPECT_EQ(c.settled, QSet<QString>{"a"});
}

}  // namespace
}  // namespace vantrel::testing

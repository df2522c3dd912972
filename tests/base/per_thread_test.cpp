#include "base/per_thread.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <atomic>
#include <thread>
#include <vector>

namespace vantrel {
namespace {

std::atomic<int> gLiving{0};

struct Counted {
    Counted() { ++gLiving; }
    ~Counted() { --gLiving; }
    int uses = 0;
};
struct CountedTag {};

// The catalogue's workers read replays in threads that end when the scan
// does: what a thread kept for itself must go with it, and nothing it did
// may crash the ending (a mingw build frees a thread_local object's storage
// before its destructor runs).
TEST(PerThread, EachThreadHasItsOwnAndItGoesWhenTheThreadEnds) {
    constexpr int kThreads = 6;
    std::vector<int> uses(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &uses] {
            for (int i = 0; i <= t; ++i) ++PerThread<Counted, CountedTag>().uses;
            uses[t] = PerThread<Counted, CountedTag>().uses;
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(uses, (std::vector<int>{1, 2, 3, 4, 5, 6})) << "no thread saw another's object";
    EXPECT_EQ(gLiving.load(), 0) << "every thread's object was destroyed as it ended";
}

// Qt's regular expressions kept a per-thread stack for their JIT whose
// ending crashed every such thread under Wine; the names and times of the
// catalogue are matched in worker threads.
TEST(PerThread, ThreadsThatMatchPatternsEndCleanly) {
    static const QRegularExpression time(QStringLiteral("^\\d{4}\\.\\d{2}\\.\\d{2} \\d{2}:\\d{2}:\\d{2}$"));
    const QStringList texts = {QStringLiteral("2024.05.01 18:30:00"), QStringLiteral("2024.05.01 18:30"),
                               QStringLiteral("вчера")};
    constexpr int kThreads = 8;
    std::vector<int> matched(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 50; ++round)
                for (const QString& text : texts) matched[t] += time.match(text).hasMatch();
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(matched, std::vector<int>(kThreads, 50));
}

}  // namespace
}  // namespace vantrel

#include "model/window_state.h"

#include <gtest/gtest.h>

#include <random>

namespace vantrel {
namespace {

TEST(ListControl, SortedListKeepsLocaleOrderWithoutRegardToCase) {
    ListControl list(true);
    // Plain code-point order would put "B" before "a"; the expected order does not.
    for (const char* item : {"c.wotreplay", "B.wotreplay", "a.wotreplay"}) list.add(item);
    EXPECT_EQ(list.items(), (QStringList{"a.wotreplay", "B.wotreplay", "c.wotreplay"}));
}

// Adding many at once must give exactly the order of adding them one by one,
// equal items (same letters in other case) included.
TEST(ListControl, AddingAllAtOnceMatchesAddingOneByOne) {
    // The fixed seed gives the same items on each run, so a failing round can be repeated.
    std::mt19937 random(7);
    const QStringList stems = {"replay", "Replay", "REPLAY", "temp", "Zeta",
                               "alpha",  "Альфа",  "альфа",  "ёж",   "еж"};
    for (int round = 0; round < 50; ++round) {
        QStringList items;
        // Counts run from 0 to 39 over only 30 possible items, so empty batches and exact
        // duplicates both occur.
        const int count = int(random() % 40);
        for (int i = 0; i < count; ++i)
            items.append(stems[int(random() % stems.size())] + QString::number(random() % 3));
        ListControl oneByOne(true), atOnce(true);
        // Starting from a filled list makes addAll merge with earlier items.
        oneByOne.add("existing1");
        atOnce.add("existing1");
        for (const QString& item : items) oneByOne.add(item);
        atOnce.addAll(items);
        ASSERT_EQ(atOnce.items(), oneByOne.items()) << round;
    }
}

// A folder listing comes in another order on each system; the list does not.
TEST(ListControl, ItemsThatDifferOnlyInCaseSortAlikeWhateverOrderTheyCameIn) {
    const QStringList expected = {"/r/a.wotreplay", "/r/A.wotreplay", "/r/b.wotreplay", "/r/c.wotreplay"};
    for (const QStringList& arrival :
         {QStringList{"/r/A.wotreplay", "/r/c.wotreplay", "/r/a.wotreplay", "/r/b.wotreplay"},
          QStringList{"/r/b.wotreplay", "/r/a.wotreplay", "/r/A.wotreplay", "/r/c.wotreplay"}}) {
        ListControl atOnce(true), oneByOne(true);
        atOnce.addAll(arrival);
        for (const QString& item : arrival) oneByOne.add(item);
        EXPECT_EQ(atOnce.items(), expected);
        EXPECT_EQ(oneByOne.items(), expected);
    }
}

TEST(ListControl, UnsortedListKeepsArrivalOrder) {
    ListControl list(false);
    list.addAll({"b", "a"});
    list.add("c");
    EXPECT_EQ(list.items(), (QStringList{"b", "a", "c"}));
}

}  // namespace
}  // namespace vantrel

/*
 * Runs the parallel loop with one worker and with four, and checks that results reach the consumer
 * in index order and that the loop ends once the consumer returns false.
 */
#include "catalogue/ordered_parallel.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantrel {
namespace {

TEST(OrderedParallelFor, DeliversInOrderAndStopsWhenTheCallerSaysSo) {
    for (int workers : {1, 4}) {
        std::vector<int> delivered;
        OrderedParallelFor<int>(
            1000, workers, [](int i) { return i * 3; },
            [&](int i, int result) {
                EXPECT_EQ(result, i * 3);
                delivered.push_back(i);
                // Index 99 is still delivered, so 100 of the 1000 arrive.
                return i < 99;  // the hundredth is the last
            });
        ASSERT_EQ(delivered.size(), 100u) << workers;
        for (int i = 0; i < 100; ++i) EXPECT_EQ(delivered[std::size_t(i)], i);
    }
}

}  // namespace
}  // namespace vantrel

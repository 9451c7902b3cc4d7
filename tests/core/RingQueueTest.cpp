#include "client/core/RingQueue.h"

#include <deque>
#include <gtest/gtest.h>
#include <random>

// Pushes and pops in random runs, so that the ring wraps around and grows while wrapped; a deque is the reference.
TEST(RingQueue, KeepsFirstInFirstOutAcrossWrapsAndGrowth)
{
    std::mt19937 random(3);
    Velk::RingQueue<int> queue;
    std::deque<int> expected;
    for (int step = 0; step < 5000; ++step)
    {
        if (random() % 5 < 3 || expected.empty())
        {
            queue.Push(step);
            expected.push_back(step);
            continue;
        }
        ASSERT_EQ(queue.Front(), expected.front());
        ASSERT_EQ(queue.Pop(), expected.front());
        expected.pop_front();
    }
    while (!expected.empty())
    {
        ASSERT_EQ(queue.Pop(), expected.front());
        expected.pop_front();
    }
    EXPECT_TRUE(queue.Empty());
    EXPECT_THROW(queue.Pop(), Engine::InvalidOperationFailure);
}

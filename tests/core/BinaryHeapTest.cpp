#include "client/core/BinaryHeap.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace
{
int Ascending(const int& a, const int& b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

std::vector<int> Drain(Velk::BinaryHeap<int>& heap)
{
    std::vector<int> popped;
    while (heap.count() > 0)
        popped.push_back(heap.Pop());
    return popped;
}

// Entries with equal keys but their own tags, so that a test can tell which one a removal took.
struct Entry
{
    int key = 0;
    int tag = 0;
    bool operator==(const Entry&) const = default;
};

int ByKey(const Entry& a, const Entry& b)
{
    return a.key < b.key ? -1 : (a.key > b.key ? 1 : 0);
}

// The tags of a copy of the heap, in pop order; fails when the keys come out of order.
std::vector<int> PopOrder(const Velk::BinaryHeap<Entry>& heap)
{
    Velk::BinaryHeap<Entry> copy = heap;
    std::vector<int> tags;
    int lastKey = -1;
    while (copy.count() > 0)
    {
        const Entry entry = copy.Pop();
        EXPECT_LE(lastKey, entry.key);
        lastKey = entry.key;
        tags.push_back(entry.tag);
    }
    return tags;
}

std::vector<int> Sorted(std::vector<int> values)
{
    std::sort(values.begin(), values.end());
    return values;
}
} // namespace

// Random inserts and removals from every position, with many equal keys: any slip in the sift rules shows up as
// a key popped out of order or an entry lost.
TEST(BinaryHeap, StaysOrderedThroughInsertsAndRemovalsAnywhere)
{
    std::mt19937 random(7);
    Velk::BinaryHeap<Entry> heap(&ByKey);
    std::map<int, int> keyOfTag;
    for (int step = 0; step < 1000; ++step)
    {
        const unsigned choice = random() % 10;
        if (choice < 6 || keyOfTag.empty())
        {
            const int key = static_cast<int>(random() % 20);
            heap.Insert({key, step});
            keyOfTag[step] = key;
        }
        else if (choice < 8)
        {
            heap.RemoveAt(1 + static_cast<int>(random() % static_cast<unsigned>(heap.count())));
            const std::vector<int> left = Sorted(PopOrder(heap));
            ASSERT_EQ(left.size() + 1, keyOfTag.size()) << "step " << step;
            std::erase_if(keyOfTag, [&](const auto& entry)
                          { return !std::binary_search(left.begin(), left.end(), entry.first); });
        }
        else
        {
            const auto victim = std::next(keyOfTag.begin(), static_cast<long>(random() % keyOfTag.size()));
            const Entry entry{victim->second, victim->first};
            ASSERT_TRUE(heap.Contains(entry));
            heap.Remove(entry);
            keyOfTag.erase(victim);
        }
        std::vector<int> tags;
        for (const auto& [tag, key] : keyOfTag)
            tags.push_back(tag);
        ASSERT_EQ(Sorted(PopOrder(heap)), tags) << "step " << step;
    }
}

TEST(BinaryHeap, EmptyHeapAndBadIndexFailClearly)
{
    Velk::BinaryHeap<int> heap(&Ascending);
    for (auto attempt : {+[](Velk::BinaryHeap<int>& h) { h.Peek(); },
                         +[](Velk::BinaryHeap<int>& h)
                         {
                             h.Pop();
                         }})
    {
        try
        {
            attempt(heap);
            ADD_FAILURE() << "an empty heap answered";
        }
        catch (const Engine::InvalidOperationFailure& failure)
        {
            EXPECT_EQ(failure.FullText(),
                      "InvalidOperationException: Operation is not valid due to the current state of the object");
        }
    }
    heap.Insert(3);
    EXPECT_THROW(heap.RemoveAt(0), Engine::ArgumentOutOfRangeFailure);
    EXPECT_THROW(heap.RemoveAt(2), Engine::ArgumentOutOfRangeFailure);
    EXPECT_EQ(heap.Peek(), 3);
}

TEST(BinaryHeap, RemovingAnAbsentElementChangesNothing)
{
    Velk::BinaryHeap<int> heap(&Ascending);
    for (int value : {5, 1, 4})
        heap.Insert(value);
    EXPECT_FALSE(heap.Contains(9));
    heap.Remove(9);
    EXPECT_EQ(heap.count(), 3);
    EXPECT_EQ(Drain(heap), (std::vector<int>{1, 4, 5}));
}

TEST(BinaryHeap, ClearEmptiesAndTheHeapKeepsWorking)
{
    Velk::BinaryHeap<int> heap(&Ascending);
    for (int value = 20; value > 0; --value)
        heap.Insert(value);
    heap.Clear();
    EXPECT_EQ(heap.count(), 0);
    EXPECT_FALSE(heap.Contains(1));
    for (int value : {3, 2, 1})
        heap.Insert(value);
    EXPECT_EQ(Drain(heap), (std::vector<int>{1, 2, 3}));
}

// Without a comparison every pair counts as equal, so nothing ever sifts: the first element stays on top.
TEST(BinaryHeap, WithoutComparisonHoldsEverythingAndKeepsTheFirstOnTop)
{
    Velk::BinaryHeap<int> heap;
    for (int value : {4, 1, 3, 2})
        heap.Insert(value);
    EXPECT_EQ(heap.Peek(), 4);
    std::vector<int> popped = Drain(heap);
    std::sort(popped.begin(), popped.end());
    EXPECT_EQ(popped, (std::vector<int>{1, 2, 3, 4}));
}

// The scheduler re-arms a timer by moving its due time on in place and re-sifting the top.
TEST(BinaryHeap, ResiftPutsAnElementWhoseKeyChangedBackInPlace)
{
    using Key = std::shared_ptr<int>;
    const auto byValue = [](const Key& a, const Key& b)
    {
        return *a < *b ? -1 : (*a > *b ? 1 : 0);
    };
    for (const int newTop : {0, 5, 12, 99})
    {
        Velk::BinaryHeap<Key> heap(byValue);
        for (int value : {1, 9, 4, 7, 3, 11, 6})
            heap.Insert(std::make_shared<int>(value));
        *heap.Peek() = newTop;
        heap.Resift(1);
        std::vector<int> popped;
        while (heap.count() > 0)
            popped.push_back(*heap.Pop());
        EXPECT_TRUE(std::is_sorted(popped.begin(), popped.end())) << "top moved to " << newTop;
        EXPECT_EQ(std::count(popped.begin(), popped.end(), newTop), 1);
    }
    Velk::BinaryHeap<Key> empty(byValue);
    EXPECT_THROW(empty.Resift(1), Engine::ArgumentOutOfRangeFailure);
}

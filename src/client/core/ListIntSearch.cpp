// The list's searches: by value, by position from either end, and by predicate.

#include "client/core/ListInt.h"

#include <algorithm>

namespace Velk
{

bool ListInt::Contains(std::int32_t item) const
{
    return IndexOf(item) >= 0;
}

int ListInt::IndexOf(std::int32_t item) const
{
    return IndexOf(item, 0, Count());
}

int ListInt::IndexOf(std::int32_t item, int index) const
{
    // An index equal to `Count` is allowed and searches no items, which gives -1.
    if (index < 0 || index > Count())
        OutOfRange("index");
    return IndexOf(item, index, Count() - index);
}

int ListInt::IndexOf(std::int32_t item, int index, int count) const
{
    CheckRange(index, count, Count());
    const auto begin = Items().begin() + index;
    const auto found = std::find(begin, begin + count, item);
    // The position is counted from the start of the list, not from `index`.
    return found == begin + count ? -1 : static_cast<int>(found - Items().begin());
}

int ListInt::LastIndexOf(std::int32_t item) const
{
    // An empty list has no last index to start from; the range check would refuse -1.
    return Count() == 0 ? -1 : LastIndexOf(item, Count() - 1, Count());
}

int ListInt::LastIndexOf(std::int32_t item, int index) const
{
    return LastIndexOf(item, index, index + 1);
}

int ListInt::LastIndexOf(std::int32_t item, int index, int count) const
{
    // Backwards from `index` over `count` items.
    if (index < 0 || index >= Count())
        OutOfRange("index");
    // Only `index + 1` items lie at or before `index`: from index 2, at most 3.
    if (count < 0 || count > index + 1)
        OutOfRange("count");
    for (int i = index; i > index - count; --i)
        if (Items()[static_cast<std::size_t>(i)] == item)
            return i;
    return -1;
}

int ListInt::BinarySearch(std::int32_t item) const
{
    return BinarySearch(0, Count(), item);
}

int ListInt::BinarySearch(int index, int count, std::int32_t item) const
{
    CheckRange(index, count, Count());
    const auto begin = Items().begin() + index;
    // The range must be sorted in ascending order. In 2, 4, 4, 9 a search for 4 gives 1, the first
    // of the equals. A search for 5 stops at 3 and gives ~3, which is -4; the complement of that
    // is 3 again. Even place 0 becomes negative, as -1.
    const auto found = std::lower_bound(begin, begin + count, item);
    const int at = static_cast<int>(found - Items().begin());
    return found != begin + count && *found == item ? at : ~at;
}

int ListInt::Search(int start, int count, const Predicate& match, bool backwards) const
{
    const std::uint64_t version = m_Storage->version;
    for (int step = 0; step < count; ++step)
    {
        // `start` is the low end in both directions: start 2 with count 3 visits 2, 3, 4 forwards
        // and 4, 3, 2 backwards.
        const int i = backwards ? start + count - 1 - step : start + step;
        const bool matched = match(Items()[static_cast<std::size_t>(i)]);
        // Comes before the answer is used, so a predicate that edits the list fails the search
        // even when it matched.
        CheckUnchanged(version);
        if (matched)
            return i;
    }
    return -1;
}

bool ListInt::Exists(const Predicate& match) const
{
    return FindIndex(match) >= 0;
}

bool ListInt::TrueForAll(const Predicate& match) const
{
    // Looks for the first item that does not match, so an empty list answers true.
    return Search(
               0, Count(), [&](std::int32_t item) { return !match(item); }, false) < 0;
}

std::int32_t ListInt::Find(const Predicate& match) const
{
    const int index = FindIndex(match);
    // A 0 may also be a found item; `FindIndex` tells the two cases apart.
    return index < 0 ? 0 : Items()[static_cast<std::size_t>(index)];
}

std::int32_t ListInt::FindLast(const Predicate& match) const
{
    const int index = FindLastIndex(match);
    return index < 0 ? 0 : Items()[static_cast<std::size_t>(index)];
}

Engine::Ref<ListInt> ListInt::FindAll(const Predicate& match) const
{
    // The matches go into storage of their own, so adding them does not disturb the version being
    // checked.
    auto found = std::make_shared<ListInt>();
    const std::uint64_t version = m_Storage->version;
    // By index, since the predicate may edit the list; the check after it then fails the walk.
    for (std::size_t i = 0; i < Items().size(); ++i) // NOLINT(modernize-loop-convert)
    {
        const std::int32_t item = Items()[i];
        const bool matched = match(item);
        CheckUnchanged(version);
        if (matched)
            found->Add(item);
    }
    return found;
}

int ListInt::FindIndex(const Predicate& match) const
{
    return Search(0, Count(), match, false);
}

int ListInt::FindIndex(int start, const Predicate& match) const
{
    if (start < 0 || start > Count())
        OutOfRange("startIndex");
    return Search(start, Count() - start, match, false);
}

int ListInt::FindIndex(int start, int count, const Predicate& match) const
{
    CheckRange(start, count, Count());
    return Search(start, count, match, false);
}

int ListInt::FindLastIndex(const Predicate& match) const
{
    // Giving the range by its low end lets an empty list pass through as a count of 0, with no
    // start index to check.
    return Search(0, Count(), match, true);
}

int ListInt::FindLastIndex(int start, const Predicate& match) const
{
    return FindLastIndex(start, start + 1, match);
}

int ListInt::FindLastIndex(int start, int count, const Predicate& match) const
{
    // Backwards from `start` over `count` items.
    if (start < 0 || start >= Count())
        OutOfRange("startIndex");
    if (count < 0 || count > start + 1)
        OutOfRange("count");
    // Turns the last index into the low end that `Search` expects: start 4 with count 3 becomes 2,
    // and the walk visits 4, 3, 2.
    return Search(start - count + 1, count, match, true);
}

void ListInt::ForEach(const Action& action) const
{
    // Answering false for each item keeps the search going to the end, so the action gets the same
    // check against edits during the walk.
    Search(
        0, Count(), [&](std::int32_t item) { return action(item), false; }, false);
}

} // namespace Velk

#include "client/core/ListInt.h"

#include "base/Failure.h"

#include <algorithm>
#include <string>

namespace Velk
{
namespace
{
[[noreturn]] void OutOfRange(const char* argument)
{
    throw Engine::ArgumentOutOfRangeFailure(std::string("Index was out of range (") + argument + ")");
}

/// Checks that [index, index + count) lies within `size` items.
void CheckRange(int index, int count, int size)
{
    if (index < 0)
        OutOfRange("index");
    if (count < 0)
        OutOfRange("count");
    if (size - index < count)
        throw Engine::ArgumentFailure("Offset and length were out of bounds for the list");
}

/// A stable merge sort that tolerates any comparison: it only ever moves items between two buffers of the
/// same size, so an inconsistent answer changes the order, never the bounds.
void MergeSort(std::vector<std::int32_t>& items, const ListInt::Comparison& comparison)
{
    std::vector<std::int32_t> buffer(items.size());
    for (std::size_t width = 1; width < items.size(); width *= 2)
    {
        for (std::size_t left = 0; left < items.size(); left += 2 * width)
        {
            const std::size_t middle = std::min(left + width, items.size());
            const std::size_t right = std::min(left + 2 * width, items.size());
            std::size_t a = left, b = middle, out = left;
            while (a < middle && b < right)
                buffer[out++] = comparison(items[b], items[a]) < 0 ? items[b++] : items[a++];
            while (a < middle)
                buffer[out++] = items[a++];
            while (b < right)
                buffer[out++] = items[b++];
        }
        items.swap(buffer);
    }
}
} // namespace

ListInt::ListInt() : m_Storage(std::make_shared<Storage>())
{
}

ListInt::ListInt(const ListInt& other) : ListInt()
{
    m_Storage->items = other.Items();
}

ListInt::ListInt(int capacity) : ListInt()
{
    if (capacity < 0)
        OutOfRange("capacity");
    m_Storage->items.reserve(static_cast<std::size_t>(capacity));
}

ListInt::ListInt(std::shared_ptr<Storage> storage, bool readOnly) : m_Storage(std::move(storage)), m_ReadOnly(readOnly)
{
}

std::vector<std::int32_t>& ListInt::Edit()
{
    if (m_ReadOnly)
        throw Engine::InvalidOperationFailure("Collection is read-only");
    ++m_Storage->version;
    return m_Storage->items;
}

void ListInt::CheckUnchanged(std::uint64_t version) const
{
    if (m_Storage->version != version)
        throw Engine::InvalidOperationFailure("Collection was modified; enumeration operation may not execute");
}

void ListInt::SetCapacity(int capacity)
{
    if (capacity < Count())
        OutOfRange("value");
    auto& items = Edit();
    if (capacity < Capacity())
        items.shrink_to_fit();
    items.reserve(static_cast<std::size_t>(capacity));
}

std::int32_t ListInt::GetItem(int index) const
{
    if (index < 0 || index >= Count())
        OutOfRange("index");
    return Items()[static_cast<std::size_t>(index)];
}

void ListInt::SetItem(int index, std::int32_t value)
{
    if (index < 0 || index >= Count())
        OutOfRange("index");
    Edit()[static_cast<std::size_t>(index)] = value;
}

void ListInt::Add(std::int32_t item)
{
    Edit().push_back(item);
}

void ListInt::AddRange(const ListInt& items)
{
    InsertRange(Count(), items);
}

void ListInt::AddRange(const std::vector<std::int32_t>& items)
{
    InsertRange(Count(), items);
}

void ListInt::Insert(int index, std::int32_t item)
{
    if (index < 0 || index > Count())
        OutOfRange("index");
    auto& items = Edit();
    items.insert(items.begin() + index, item);
}

void ListInt::InsertRange(int index, const ListInt& items)
{
    // A copy first: a list may be inserted into itself.
    const std::vector<std::int32_t> copy = items.Items();
    InsertRange(index, copy);
}

void ListInt::InsertRange(int index, const std::vector<std::int32_t>& added)
{
    if (index < 0 || index > Count())
        OutOfRange("index");
    auto& items = Edit();
    items.insert(items.begin() + index, added.begin(), added.end());
}

bool ListInt::Remove(std::int32_t item)
{
    const int index = IndexOf(item);
    if (index < 0)
        return false;
    RemoveAt(index);
    return true;
}

int ListInt::RemoveAll(const Predicate& match)
{
    // Ask about every item before removing any, so that the predicate sees the list as it was.
    const std::uint64_t version = m_Storage->version;
    std::vector<bool> removed(Items().size());
    for (std::size_t i = 0; i < removed.size(); ++i)
    {
        removed[i] = match(Items()[i]);
        CheckUnchanged(version);
    }
    auto& items = Edit();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!removed[i])
            items[kept++] = items[i];
    const int count = static_cast<int>(items.size() - kept);
    items.resize(kept);
    return count;
}

void ListInt::RemoveAt(int index)
{
    if (index < 0 || index >= Count())
        OutOfRange("index");
    auto& items = Edit();
    items.erase(items.begin() + index);
}

void ListInt::RemoveRange(int index, int count)
{
    CheckRange(index, count, Count());
    auto& items = Edit();
    items.erase(items.begin() + index, items.begin() + index + count);
}

void ListInt::Clear()
{
    Edit().clear();
}

void ListInt::TrimExcess()
{
    Edit().shrink_to_fit();
}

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
    if (index < 0 || index > Count())
        OutOfRange("index");
    return IndexOf(item, index, Count() - index);
}

int ListInt::IndexOf(std::int32_t item, int index, int count) const
{
    CheckRange(index, count, Count());
    const auto begin = Items().begin() + index;
    const auto found = std::find(begin, begin + count, item);
    return found == begin + count ? -1 : static_cast<int>(found - Items().begin());
}

int ListInt::LastIndexOf(std::int32_t item) const
{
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
    const auto found = std::lower_bound(begin, begin + count, item);
    const int at = static_cast<int>(found - Items().begin());
    return found != begin + count && *found == item ? at : ~at;
}

int ListInt::Search(int start, int count, const Predicate& match, bool backwards) const
{
    const std::uint64_t version = m_Storage->version;
    for (int step = 0; step < count; ++step)
    {
        const int i = backwards ? start + count - 1 - step : start + step;
        const bool matched = match(Items()[static_cast<std::size_t>(i)]);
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
    return Search(
               0, Count(), [&](std::int32_t item) { return !match(item); }, false) < 0;
}

std::int32_t ListInt::Find(const Predicate& match) const
{
    const int index = FindIndex(match);
    return index < 0 ? 0 : Items()[static_cast<std::size_t>(index)];
}

std::int32_t ListInt::FindLast(const Predicate& match) const
{
    const int index = FindLastIndex(match);
    return index < 0 ? 0 : Items()[static_cast<std::size_t>(index)];
}

Engine::Ref<ListInt> ListInt::FindAll(const Predicate& match) const
{
    auto found = std::make_shared<ListInt>();
    const std::uint64_t version = m_Storage->version;
    for (std::size_t i = 0; i < Items().size(); ++i)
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
    return Search(start - count + 1, count, match, true);
}

void ListInt::ForEach(const Action& action) const
{
    Search(
        0, Count(), [&](std::int32_t item) { return action(item), false; }, false);
}

Engine::Ref<ListInt> ListInt::GetRange(int index, int count) const
{
    CheckRange(index, count, Count());
    auto range = std::make_shared<ListInt>();
    range->m_Storage->items.assign(Items().begin() + index, Items().begin() + index + count);
    return range;
}

Engine::Ref<ListInt> ListInt::AsReadOnly() const
{
    return Engine::Ref<ListInt>(new ListInt(m_Storage, true));
}

void ListInt::Reverse()
{
    Reverse(0, Count());
}

void ListInt::Reverse(int index, int count)
{
    CheckRange(index, count, Count());
    auto& items = Edit();
    std::reverse(items.begin() + index, items.begin() + index + count);
}

void ListInt::Sort()
{
    auto& items = Edit();
    std::sort(items.begin(), items.end());
}

void ListInt::Sort(const Comparison& comparison)
{
    if (m_ReadOnly)
        throw Engine::InvalidOperationFailure("Collection is read-only");
    const std::uint64_t version = m_Storage->version;
    std::vector<std::int32_t> sorted = Items();
    MergeSort(sorted, comparison);
    CheckUnchanged(version);
    Edit().swap(sorted);
}

} // namespace Velk

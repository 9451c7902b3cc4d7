/*
 * Edits a list of integers whose items and edit counter sit in a storage block shared with its
 * read-only views. Editing methods fetch the items through one gate, which refuses a view and
 * raises the counter. Code that calls script functions notes the counter beforehand and compares
 * it afterwards, so an edit made by such a function is noticed. Copies and ranges get storage of
 * their own.
 */
#include "client/core/ListInt.h"

#include "base/Failure.h"

#include <algorithm>
#include <string>

namespace Velk
{
namespace
{
/// A stable merge sort that tolerates any comparison: it only ever moves items between two buffers of the
/// same size, so an inconsistent answer changes the order, never the bounds.
void MergeSort(std::vector<std::int32_t>& items, const ListInt::Comparison& comparison)
{
    std::vector<std::int32_t> buffer(items.size());
    // Each pass merges neighbouring sorted runs of `width` items and doubles the width: five items
    // take passes of width 1, 2 and 4. The `min` calls cut the last pair short at the end of the
    // list.
    for (std::size_t width = 1; width < items.size(); width *= 2)
    {
        for (std::size_t left = 0; left < items.size(); left += 2 * width)
        {
            const std::size_t middle = std::min(left + width, items.size());
            const std::size_t right = std::min(left + 2 * width, items.size());
            std::size_t a = left, b = middle, out = left;
            // The right item goes first only when it is strictly smaller, which is what keeps
            // equal items in their order.
            while (a < middle && b < right)
                buffer[out++] = comparison(items[b], items[a]) < 0 ? items[b++] : items[a++];
            while (a < middle)
                buffer[out++] = items[a++];
            while (b < right)
                buffer[out++] = items[b++];
        }
        // The merged pass is back in `items` after the swap, so the result ends there whatever the
        // number of passes.
        items.swap(buffer);
    }
}
} // namespace

void ListInt::OutOfRange(const char* argument)
{
    throw Engine::ArgumentOutOfRangeFailure(std::string("Index was out of range (") + argument + ")");
}

void ListInt::CheckRange(int index, int count, int size)
{
    if (index < 0)
        OutOfRange("index");
    if (count < 0)
        OutOfRange("count");
    // Subtracting avoids the overflow that `index + count` could have: size 5, index 3 and count
    // 2147483647 compare 2 with the count and fail. An index beyond the size gives a negative
    // difference, which is below any count that got this far.
    if (size - index < count)
        throw Engine::ArgumentFailure("Offset and length were out of bounds for the list");
}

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
    // Counts the request, not its effect: clearing an empty list also raises the version and ends
    // a walk in progress.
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
    // `reserve` never shrinks a vector, so the spare room is dropped first and then built up to
    // the wanted size. Shrinking is only a request to the library, so the capacity may stay larger
    // than asked.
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
    // An index equal to `Count` is valid here and appends.
    if (index < 0 || index > Count())
        OutOfRange("index");
    auto& items = Edit();
    items.insert(items.begin() + index, item);
}

void ListInt::InsertRange(int index, const ListInt& items)
{
    // A copy first: a list may be inserted into itself.
    InsertRange(index, std::vector<std::int32_t>(items.Items()));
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
    // An absent item returns before `Edit`, so it leaves the version alone and does not fail on a
    // read-only view.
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
        // Checked after each call and before the next read, since the predicate may have shortened
        // the list.
        CheckUnchanged(version);
    }
    // A read-only view is refused only here, after the predicate has seen the items, and even when
    // nothing matched.
    auto& items = Edit();
    std::size_t kept = 0;
    // Kept items slide down over removed ones: 4, 7, 4, 9 without the 4s moves 7 and 9 to places 0
    // and 1, and the answer is 2.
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

Engine::Ref<ListInt> ListInt::GetRange(int index, int count) const
{
    CheckRange(index, count, Count());
    auto range = std::make_shared<ListInt>();
    range->m_Storage->items.assign(Items().begin() + index, Items().begin() + index + count);
    return range;
}

Engine::Ref<ListInt> ListInt::AsReadOnly() const
{
    // The view shares ownership of the storage, so the items outlive the original list if need be.
    // The constructor is private, which rules out `make_shared`.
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
    // Asked up front so that a view is refused before the comparison runs; `Edit` would refuse it
    // only after the sorting.
    if (m_ReadOnly)
        throw Engine::InvalidOperationFailure("Collection is read-only");
    const std::uint64_t version = m_Storage->version;
    std::vector<std::int32_t> sorted = Items();
    MergeSort(sorted, comparison);
    // One check is enough, as the sort reads only its copy. Without it, the swap would overwrite
    // an edit made by the comparison.
    CheckUnchanged(version);
    Edit().swap(sorted);
}

} // namespace Velk

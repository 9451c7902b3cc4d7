#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Velk
{

/// A growable list of 32-bit integers for scripts that want a host-side list: 0-based indices, predicates,
/// actions and comparisons given as script functions. A function that edits the list while a member walks it
/// makes that member fail with an invalid-operation failure instead of reading what is no longer there; `Sort`
/// sorts a copy, so a comparison that contradicts itself gives some order and never breaks the list. A read-only
/// view (`AsReadOnly`) sees every later change of its list and refuses edits. Main thread only.
class ListInt
{
public:
    using Predicate = Engine::Callback<bool(std::int32_t)>;
    using Comparison = Engine::Callback<int(std::int32_t, std::int32_t)>;
    using Action = Engine::Callback<void(std::int32_t)>;

    ListInt();
    /// A copy of `other`'s items, writable also when `other` is a read-only view.
    ListInt(const ListInt& other);
    /// An empty list with room for `capacity` items; a negative capacity is an argument failure.
    explicit ListInt(int capacity);

    int Count() const noexcept { return static_cast<int>(Items().size()); }
    int Capacity() const noexcept { return static_cast<int>(Items().capacity()); }
    /// Below `Count` is an argument failure.
    void SetCapacity(int capacity);

    std::int32_t GetItem(int index) const;
    void SetItem(int index, std::int32_t value);

    void Add(std::int32_t item);
    void AddRange(const ListInt& items);
    void AddRange(const std::vector<std::int32_t>& items);
    void Insert(int index, std::int32_t item);
    void InsertRange(int index, const ListInt& items);
    void InsertRange(int index, const std::vector<std::int32_t>& items);
    bool Remove(std::int32_t item);
    int RemoveAll(const Predicate& match);
    void RemoveAt(int index);
    void RemoveRange(int index, int count);
    void Clear();
    void TrimExcess();

    bool Contains(std::int32_t item) const;
    int IndexOf(std::int32_t item) const;
    int IndexOf(std::int32_t item, int index) const;
    int IndexOf(std::int32_t item, int index, int count) const;
    int LastIndexOf(std::int32_t item) const;
    int LastIndexOf(std::int32_t item, int index) const;
    int LastIndexOf(std::int32_t item, int index, int count) const;
    /// The index of `item` in the sorted list, or the bitwise complement of where it would go.
    int BinarySearch(std::int32_t item) const;
    int BinarySearch(int index, int count, std::int32_t item) const;

    bool Exists(const Predicate& match) const;
    bool TrueForAll(const Predicate& match) const;
    /// The first item that matches, or 0.
    std::int32_t Find(const Predicate& match) const;
    std::int32_t FindLast(const Predicate& match) const;
    Engine::Ref<ListInt> FindAll(const Predicate& match) const;
    int FindIndex(const Predicate& match) const;
    int FindIndex(int start, const Predicate& match) const;
    int FindIndex(int start, int count, const Predicate& match) const;
    int FindLastIndex(const Predicate& match) const;
    int FindLastIndex(int start, const Predicate& match) const;
    int FindLastIndex(int start, int count, const Predicate& match) const;
    void ForEach(const Action& action) const;

    Engine::Ref<ListInt> GetRange(int index, int count) const;
    Engine::Ref<ListInt> AsReadOnly() const;
    std::vector<std::int32_t> ToArray() const { return Items(); }

    void Reverse();
    void Reverse(int index, int count);
    void Sort();
    /// Sorts by `comparison` (negative: the first goes first); stable.
    void Sort(const Comparison& comparison);

private:
    struct Storage
    {
        std::vector<std::int32_t> items;
        std::uint64_t version = 0;
    };

    ListInt(std::shared_ptr<Storage> storage, bool readOnly);

    [[noreturn]] static void OutOfRange(const char* argument);
    /// Checks that [index, index + count) lies within `size` items.
    static void CheckRange(int index, int count, int size);

    const std::vector<std::int32_t>& Items() const noexcept { return m_Storage->items; }
    /// The items for an edit: refuses a read-only view and counts the change.
    std::vector<std::int32_t>& Edit();
    /// Fails when the list changed since `version`: a script function edited it during a walk.
    void CheckUnchanged(std::uint64_t version) const;
    /// The first index in [start, start + count) that matches, walking forwards or backwards; -1 when none.
    int Search(int start, int count, const Predicate& match, bool backwards) const;

    std::shared_ptr<Storage> m_Storage;
    bool m_ReadOnly = false;
};

} // namespace Velk

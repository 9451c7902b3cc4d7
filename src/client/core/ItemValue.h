#pragma once

#include "base/Ref.h"

namespace Velk
{

/// The value that a list's owner attaches to an item: any value, opaque to the list. Lists compare items by the
/// value's own `Equals` (identity unless a kind says otherwise) and hand it back untouched in their events.
class ItemValue
{
public:
    virtual ~ItemValue() = default;
    virtual bool Equals(const ItemValue& other) const { return this == &other; }
};

/// An item's value; null stands for no value.
using ItemData = Engine::Ref<ItemValue>;

/// Two nulls are equal; otherwise the first value's own equality decides.
inline bool SameItem(const ItemData& a, const ItemData& b)
{
    if (!a || !b)
        return !a && !b;
    return a == b || a->Equals(*b);
}

} // namespace Velk

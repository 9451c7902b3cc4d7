#pragma once

namespace Velk
{

/// Something that can be put back to its first state by whoever reuses it.
class IResettable
{
public:
    virtual ~IResettable() = default;
    virtual void Reset() = 0;
};

} // namespace Velk

#pragma once

namespace Velk
{

/// The kinds of value in the protocol-buffer wire format; the low three bits of a field header.
enum class WireType
{
    Variant = 0,
    Fixed64 = 1,
    String = 2,
    StartGroup = 3,
    EndGroup = 4,
    Fixed32 = 5,
};

} // namespace Velk

#pragma once

namespace Engine
{

template <class T>
class Fields;

/// Space kept free inside the edges of a rectangle, in whole units: a layout group's padding.
struct RectOffset
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const noexcept { return left + right; }
    int vertical() const noexcept { return top + bottom; }
    bool operator==(const RectOffset&) const = default;

    /// Stored as { "left": 0, "right": 0, "top": 0, "bottom": 0 }, any member left out staying 0.
    static void Describe(Fields<RectOffset>& fields);
};

} // namespace Engine

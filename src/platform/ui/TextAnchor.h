#pragma once

namespace Engine
{

/// Where a block sits in its rectangle, by row (upper, middle, lower) and column (left, centre, right): the
/// column is the value modulo 3 and the row the value divided by 3. Text alignment and layout groups' child
/// alignment use it; stored files and scripts write the names or the numbers 0..8.
enum class TextAnchor
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

} // namespace Engine

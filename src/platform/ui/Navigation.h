#pragma once

#include "base/Handle.h"
#include "scene/Fields.h"

namespace Engine
{

class Selectable;

/// Where the arrow keys lead from a selectable: nowhere, to the nearest selectable on a line or in any direction,
/// or to the ones named.
struct Navigation
{
    enum class Mode
    {
        None = 0,
        Horizontal = 1,
        Vertical = 2,
        Automatic = 3,
        Explicit = 4,
    };

    Mode mode = Mode::Automatic;
    Handle<Selectable> selectOnUp;
    Handle<Selectable> selectOnDown;
    Handle<Selectable> selectOnLeft;
    Handle<Selectable> selectOnRight;

    /// Defined beside `Selectable`, whose handles it stores.
    static void Describe(Fields<Navigation>& fields);
};

} // namespace Engine

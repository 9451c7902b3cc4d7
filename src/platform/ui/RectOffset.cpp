/*
 * Binds the four edge members directly by name, with no setter to clamp or check them.
 */
#include "ui/RectOffset.h"

#include "scene/Fields.h"

namespace Engine
{

void RectOffset::Describe(Fields<RectOffset>& fields)
{
    fields.Add("left", &RectOffset::left);
    fields.Add("right", &RectOffset::right);
    fields.Add("top", &RectOffset::top);
    fields.Add("bottom", &RectOffset::bottom);
}

} // namespace Engine

/*
 * Registers the record's fields under their own names, so that the authored values can be stored
 * and read back.
 */
#include "client/ui/widgets/UI3DPos.h"

#include "scene/SceneObject.h"

namespace Velk
{

void UI3DPos::Describe(Engine::Fields<UI3DPos>& fields)
{
    fields.Add("model", &UI3DPos::model);
    fields.Add("pos", &UI3DPos::pos);
    fields.Add("rot", &UI3DPos::rot);
    fields.Add("scale", &UI3DPos::scale);
}

} // namespace Velk

/*
 * Builds a PathTween over the component's own transform from its stored path settings; the base
 * class then applies delay, ease, loops and callbacks.
 */
#include "tween/TweenPath.h"

#include "scene/Fields.h"

namespace Engine
{

Ref<Tween> TweenPath::MakeTween()
{
    return std::make_shared<PathTween>(transform(), waypoints, duration, pathType, isLocal, relative);
}

void TweenPath::Describe(Fields<TweenPath>& fields)
{
    fields.Include(&TweenComponent::Describe);
    fields.Add("waypoints", &TweenPath::waypoints);
    fields.Add("pathType", &TweenPath::pathType);
    fields.Add("isLocal", &TweenPath::isLocal);
    fields.Add("relative", &TweenPath::relative);
}

} // namespace Engine

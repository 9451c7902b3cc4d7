#pragma once

namespace Engine
{

/// Registers the animation components ("TweenAnimation", "TweenPath") and the names of the tween enums for
/// templates and scripts. Once per process, before the first template is read; a second call does nothing.
void RegisterTweenTypes();

} // namespace Engine

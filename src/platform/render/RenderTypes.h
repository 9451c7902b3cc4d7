#pragma once

namespace Engine
{

/// Makes textures and sprites (".png", ".jpg", ".jpeg"), shaders (".vert" with its ".frag") and fonts (".ttf",
/// ".otf", ".ttc") resource kinds and registers the drawing components by name for templates. Once per process,
/// before the first load of any of them; later calls do nothing.
void RegisterRenderTypes();

} // namespace Engine

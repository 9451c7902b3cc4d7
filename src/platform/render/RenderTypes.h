#pragma once

namespace Engine
{

/// Makes textures and sprites (".png", ".jpg", ".jpeg") and shaders (".vert" with its ".frag") resource kinds and
/// registers the drawing components by name for templates. Once per process, before the first load of either;
/// later calls do nothing.
void RegisterRenderTypes();

} // namespace Engine

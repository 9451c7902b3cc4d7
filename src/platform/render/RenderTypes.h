#pragma once

namespace Engine
{

/// Makes textures (".png", ".jpg", ".jpeg") and shaders (".vert" with its ".frag") resource kinds. Once per
/// process, before the first load of either; later calls do nothing.
void RegisterRenderTypes();

} // namespace Engine

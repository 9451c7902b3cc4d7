#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine
{

/// One corner of a UI graphic's mesh, in the graphic's local space (its rect transform's plane).
struct UIVertex
{
    glm::vec3 position{0, 0, 0};
    glm::vec4 color{1, 1, 1, 1};
    glm::vec2 uv0{0, 0};
    /// A second texture coordinate for effects that want one (the position inside the rect, say).
    glm::vec2 uv1{0, 0};
};

} // namespace Engine

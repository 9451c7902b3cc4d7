#include "tween/ValueTween.h"

namespace Engine
{

// The kinds of value that the library's own tweens animate, compiled once here.
template class ValueTween<float>;
template class ValueTween<glm::vec2>;
template class ValueTween<glm::vec3>;
template class ValueTween<glm::vec4>;

} // namespace Engine

#pragma once

#include "base/Handle.h"
#include "tween/TweenComponent.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine
{

class SceneObject;
template <class V>
class ValueTween;

/// What a tween animation animates on its target.
enum class TweenKind : std::uint8_t
{
    Move,        // world position, vector values
    LocalMove,   // local position
    AnchorPos,   // a rect transform's anchored position (x and y of the vector values)
    Size,        // a rect transform's size delta (x and y)
    Scale,       // local scale
    Rotate,      // world Euler angles in degrees
    LocalRotate, // local Euler angles
    Fade,        // the alpha of the target's UI graphic, canvas group or sprite, float values
    Color,       // the colour of the target's UI graphic or sprite, colour values
};

/// An animation component that tweens one property of a target object (its own object unless `target` names
/// another) from its value at the start, or from the stored start value when `useFrom` is set, to the stored end
/// value, or by it when `relative` is set. Vector kinds use `fromVector`/`toVector`, fade uses
/// `fromFloat`/`toFloat` and colour uses `fromColor`/`toColor`. A kind that the target cannot take (a fade
/// without anything to fade, a rect kind without a rect transform) is an invalid-operation failure that names the
/// object, thrown where the tween is made.
class TweenAnimation final : public TweenComponent
{
public:
    TweenKind animationType = TweenKind::Move;
    Handle<SceneObject> target;
    bool useFrom = false;
    bool relative = false;
    glm::vec3 fromVector{0.0f};
    glm::vec3 toVector{0.0f};
    float fromFloat = 0;
    float toFloat = 0;
    glm::vec4 fromColor{1.0f};
    glm::vec4 toColor{1.0f};

    /// Stored fields: those of every animation component, then the kind, target and values above.
    static void Describe(Fields<TweenAnimation>& fields);

private:
    Ref<Tween> MakeTween() override;
    SceneObject& Target() const;
    template <class V>
    Ref<Tween> Configure(Ref<ValueTween<V>> tween, V from) const;
};

} // namespace Engine

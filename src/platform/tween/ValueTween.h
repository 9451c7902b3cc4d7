#pragma once

#include "base/Ref.h"
#include "tween/Tween.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

namespace Engine
{

/// A tween of a value reached through a getter and a setter: a float, or a vector or colour taken as a whole.
/// The start value is read through the getter at the first step after the delay, unless `SetFrom` fixes it; a
/// relative tween ends at the start value plus its end value. Make one with the `Tweens` functions or directly,
/// then `Play` it.
template <class V>
class ValueTween final : public Tween
{
public:
    using Getter = std::function<V()>;
    using Setter = std::function<void(const V&)>;

    /// `target`, when given, is the object whose end ends the tween; getter and setter must stay usable while
    /// it lives.
    ValueTween(const Object* target, Getter getter, Setter setter, V end, float duration)
        : Tween(target, duration), m_Get(std::move(getter)), m_Set(std::move(setter)), m_End(end)
    {
    }

    /// A tween of a property of `owner` through its accessor pair; the owner's end ends the tween.
    template <class T, class Get, class Set>
    static Ref<ValueTween> Of(T& owner, Get get, Set set, V end, float duration)
    {
        // The tween checks that its target lives before it reads or writes, so the accessors may hold it plainly.
        T* object = &owner;
        return std::make_shared<ValueTween>(
            object, [object, get] { return V((object->*get)()); },
            [object, set](const V& value) { (object->*set)(value); }, end, duration);
    }

    ValueTween& SetFrom(V from)
    {
        m_From = from;
        m_HasFrom = true;
        return *this;
    }
    ValueTween& SetRelative(bool relative = true)
    {
        m_Relative = relative;
        return *this;
    }

    V startValue() const { return m_Start; }
    V endValue() const { return m_Relative ? m_Start + m_End : m_End; }

private:
    void Capture() override { m_Start = m_HasFrom ? m_From : m_Get(); }
    void Apply(float fraction) override
    {
        const V end = endValue();
        m_Set(m_Start + (end - m_Start) * fraction);
    }

    Getter m_Get;
    Setter m_Set;
    V m_End;
    V m_Start{};
    V m_From{};
    bool m_HasFrom = false;
    bool m_Relative = false;
};

extern template class ValueTween<float>;
extern template class ValueTween<glm::vec2>;
extern template class ValueTween<glm::vec3>;
extern template class ValueTween<glm::vec4>;

} // namespace Engine

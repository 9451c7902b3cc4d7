/*
 * Connects each tween type to the value it animates: Init registers a getter and a setter per
 * type, and PropertyOf finds them for each read and write. The helpers look up the component that
 * carries the value at every access, so one added or removed during a tween is noticed. A missing
 * component is handled by type: sizes and Text throw, Alpha reads 1 and writes nothing, and
 * AlphaAll adds a canvas group.
 */
#include "base/Failure.h"
#include "client/ui/tween/Tween.h"
#include "render/Material.h"
#include "render/Renderer.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/Text.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace Velk
{
namespace
{
using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Transform;

// Indexed by the enum's number, so the array must keep the order of Tween::Type, from X = 0 to
// Text = 13. Any value outside gives "?", a negative one too, since the cast turns it into a huge
// index.
const char* NameOf(Tween::Type type)
{
    static const char* const names[] = {"X",         "Y",         "Z",         "Width",   "Height",
                                        "Scale",     "Alpha",     "AlphaAll",  "GlobalX", "GlobalY",
                                        "RotationY", "RotationX", "RotationZ", "Text"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(names) ? names[index] : "?";
}

// The type serves the message only, as in "tweening Width of 'Bar' needs a rect transform".
RectTransform& RectOf(const SceneObject& object, Tween::Type type)
{
    RectTransform* rect = object.rectTransform();
    if (!rect)
        throw Engine::InvalidOperationFailure(std::string("tweening ") + NameOf(type) + " of '" + object.name() +
                                              "' needs a rect transform");
    return *rect;
}

/// The renderer's material when it has a colour; null otherwise.
Engine::Material* TintOf(const SceneObject& object)
{
    const auto* renderer = object.GetComponent<Engine::Renderer>();
    // The order matters: each test relies on the one before it, and the colour is touched only on
    // a material that has one.
    if (!renderer || !renderer->material || !renderer->material->HasProperty("_Color"))
        return nullptr;
    return renderer->material.get();
}

// Searches in the same order as SetAlphaOf, so that a tween starts from the value it will write.
// An object with both a graphic and a coloured material uses the graphic.
float AlphaOf(const SceneObject& object)
{
    if (const auto* graphic = object.GetComponent<Engine::Graphic>())
        return graphic->color().a;
    if (const Engine::Material* tint = TintOf(object))
        return tint->color().a;
    // SetAlphaOf writes nothing for such an object, so an alpha tween on it still runs its time
    // and its callbacks.
    return 1;
}

void SetAlphaOf(SceneObject& object, float alpha)
{
    if (auto* graphic = object.GetComponent<Engine::Graphic>())
    {
        // The present colour is taken at each write, so a change of red, green or blue made during
        // the tween is kept.
        glm::vec4 color = graphic->color();
        color.a = alpha;
        graphic->SetColor(color);
    }
    else if (Engine::Material* tint = TintOf(object))
    {
        glm::vec4 color = tint->color();
        color.a = alpha;
        tint->SetColor(color);
    }
}

// Even a read adds the missing group, so a To or From of AlphaAll leaves one on the object before
// the first step.
Engine::CanvasGroup& GroupOf(SceneObject& object)
{
    auto* group = object.GetComponent<Engine::CanvasGroup>();
    return group ? *group : object.AddComponent<Engine::CanvasGroup>();
}

Engine::Text& TextOf(const SceneObject& object)
{
    auto* text = object.GetComponent<Engine::Text>();
    if (!text)
        throw Engine::InvalidOperationFailure("tweening Text of '" + object.name() + "' needs a text");
    return *text;
}

/// The label as a whole number, spaces around it allowed.
float ReadCount(const SceneObject& object)
{
    const std::string& text = TextOf(object).text();
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    long long value = 0;
    if (first != std::string::npos)
    {
        // from_chars accepts a minus sign but no plus, so a plus is stepped over. For " +12 " the
        // range starts at the 1 and ends after the 2. A blank label never gets here and fails
        // below.
        const char* begin = text.data() + first + (text[first] == '+' ? 1 : 0);
        const char* end = text.data() + last + 1;
        const auto [stop, error] = std::from_chars(begin, end, value);
        // All of the range must be used: "12 gold" parses as 12 but stops at the space and is
        // refused. 3000000000 fits the long long and fails the int limits. A float holds every
        // whole number only up to 16777216, so larger labels may be read slightly off.
        if (error == std::errc() && stop == end && value >= std::numeric_limits<int>::min() &&
            value <= std::numeric_limits<int>::max())
            return static_cast<float>(value);
    }
    throw Engine::FormatFailure("the text '" + text + "' of '" + object.name() + "' is not a whole number");
}

/// Rounded to the nearest whole number, halves to the even one.
void WriteCount(SceneObject& object, float value)
{
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const float rounded = std::nearbyint(value);
    // The negated comparison also catches NaN. Casting a float outside the int range would be
    // undefined behaviour.
    if (!(std::fabs(rounded) <= 2147483520.0f)) // the largest float below 2^31
        throw Engine::OverflowFailure("Value was either too large or too small for an Int32.");
    TextOf(object).SetText(fmt::format("{}", static_cast<int>(rounded)));
}

glm::vec3 WithAxis(glm::vec3 value, int axis, float coordinate)
{
    value[axis] = coordinate;
    return value;
}
} // namespace

// Must run once per tweener, before any read or write: a second run throws at the first Register.
void Tween::Init()
{
    SceneObject* object = &sceneObject();
    Transform* transform = &object->transform();
    // The object owns this component, so the accessors may hold both plainly.
    Register(
        Type::X,
        [object, transform]
        {
            // An object with a rect transform is tweened in anchored coordinates, any other by its
            // local position. The setter makes the same choice, so both ends of a tween use one
            // coordinate system.
            const RectTransform* rect = object->rectTransform();
            return rect ? rect->anchoredPosition().x : transform->localPosition().x;
        },
        [object, transform](float x)
        {
            // The y is read back at each write, so an X and a Y tween can run side by side without
            // resetting each other.
            if (RectTransform* rect = object->rectTransform())
                rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
            else
                transform->SetLocalPosition(WithAxis(transform->localPosition(), 0, x));
        });
    Register(
        Type::Y,
        [object, transform]
        {
            const RectTransform* rect = object->rectTransform();
            return rect ? rect->anchoredPosition().y : transform->position().y;
        },
        [object, transform](float y)
        {
            if (RectTransform* rect = object->rectTransform())
                rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
            else
                transform->SetPosition(WithAxis(transform->position(), 1, y));
        });
    Register(
        Type::Z, [transform] { return transform->localPosition().z; },
        [transform](float z) { transform->SetLocalPosition(WithAxis(transform->localPosition(), 2, z)); });
    Register(
        Type::Width, [object] { return RectOf(*object, Type::Width).sizeDelta().x; },
        [object](float width)
        {
            // No fallback here: without a rect transform a tween of this type already fails when
            // it is started, at its first read or write.
            RectTransform& rect = RectOf(*object, Type::Width);
            rect.SetSizeDelta({width, rect.sizeDelta().y});
        });
    Register(
        Type::Height, [object] { return RectOf(*object, Type::Height).sizeDelta().y; },
        [object](float height)
        {
            RectTransform& rect = RectOf(*object, Type::Height);
            rect.SetSizeDelta({rect.sizeDelta().x, height});
        });
    // Read from x alone but written to all three axes: an object scaled (2, 1, 1) starts at 2 and
    // becomes uniform with the first write.
    Register(
        Type::Scale, [transform] { return transform->localScale().x; },
        [transform](float scale) { transform->SetLocalScale(glm::vec3(scale)); });
    Register(
        Type::Alpha, [object] { return AlphaOf(*object); }, [object](float alpha) { SetAlphaOf(*object, alpha); });
    Register(
        Type::AlphaAll, [object] { return GroupOf(*object).alpha(); },
        [object](float alpha) { GroupOf(*object).SetAlpha(alpha); });
    // Read as world coordinates for every object; written as a world position on the plane z = 0.
    Register(
        Type::GlobalX, [transform] { return transform->position().x; },
        [transform](float x) {
            transform->SetPosition({x, transform->position().y, 0});
        });
    Register(
        Type::GlobalY, [transform] { return transform->position().y; },
        [transform](float y) {
            transform->SetPosition({transform->position().x, y, 0});
        });
    // Angles are blended as plain numbers, so a tween from 350 to 10 passes through 180 instead of
    // taking the short way round.
    Register(
        Type::RotationY, [transform] { return transform->localEulerAngles().y; },
        [transform](float y) { transform->SetLocalEulerAngles(WithAxis(transform->localEulerAngles(), 1, y)); });
    Register(
        Type::RotationX, [transform] { return transform->localEulerAngles().x; },
        [transform](float x) { transform->SetLocalEulerAngles(WithAxis(transform->localEulerAngles(), 0, x)); });
    Register(
        Type::RotationZ, [transform] { return transform->localEulerAngles().z; },
        [transform](float z) { transform->SetLocalEulerAngles(WithAxis(transform->localEulerAngles(), 2, z)); });
    // Makes a label count. To and From read it once, at the start, so a label that is no number
    // fails there; FromTo never reads it. Between 0 and 10, a quarter of the way gives 2.5 and
    // shows "2".
    Register(
        Type::Text, [object] { return ReadCount(*object); }, [object](float value) { WriteCount(*object, value); });
}

void Tween::Register(Type type, GetValueHandler getter, SetValueHandler setter)
{
    // PropertyOf stops at the first match, so a second entry of a type would never be used.
    for (const Property& property : m_Properties)
        if (property.type == type)
            throw Engine::ArgumentFailure(std::string("the tween property ") + NameOf(type) + " is registered already");
    m_Properties.push_back({type, std::move(getter), std::move(setter)});
}

// The reference points into m_Properties and must not be kept, as a later Register may move the
// entries.
const Tween::Property& Tween::PropertyOf(Type type) const
{
    for (const Property& property : m_Properties)
        if (property.type == type)
            return property;
    throw Engine::InvalidOperationFailure(std::string("'") + sceneObject().name() + "' has no tween property " +
                                          NameOf(type));
}

} // namespace Velk

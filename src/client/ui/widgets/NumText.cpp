/*
 * Lays out a text as a row of icons, one per character other than a space. Each setter stores its
 * value and runs Layout, which gathers the row's children into `pool`, hides them and takes them
 * back one by one through TakeIcon. New icons are made only when the pool runs out, and Offset
 * places each by its position in the text.
 */
#include "client/ui/widgets/NumText.h"

#include "base/Services.h"
#include "client/assets/Assets.h"
#include "client/ui/widgets/UIClip.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "scene/Template.h"
#include "scene/World.h"
#include "ui/Utf8Cursor.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
/// The icon template, loaded once for the running player and tried again while it is missing.
struct NumTextState
{
    Engine::Ref<Engine::Template> icon;
};

const Engine::Ref<Engine::Template>& IconTemplate()
{
    auto& state = Engine::Service<NumTextState>();
    if (!state.icon)
        state.icon = Assets::LoadAsset<Engine::Template>(NumText::kIconTemplate);
    return state.icon;
}

/// The row's width in whole pixels: one wider than an int holds counts as the widest that fits, and one that is
/// not a number as 0.
std::int64_t WholeWidth(float width)
{
    // Infinities also give 0. The check comes first because converting NaN to an integer is
    // undefined.
    if (!std::isfinite(width))
        return 0;
    constexpr double kLimit = std::numeric_limits<int>::max();
    return static_cast<std::int64_t>(std::clamp<double>(width, -kLimit, kLimit));
}
} // namespace

void NumText::SetNumValue(std::string value)
{
    numValue = std::move(value);
    Layout();
}

void NumText::SetNumType(std::string value)
{
    numType = std::move(value);
    Layout();
}

void NumText::SetAlign(AlignType value)
{
    align = value;
    Layout();
}

void NumText::Start()
{
    // An empty value leaves the children as they are until a setter runs.
    if (!numValue.empty())
        Layout();
}

void NumText::Layout()
{
    IconTemplate();
    Engine::Transform& row = transform();
    pool.clear();
    for (int i = 0; i < row.childCount(); ++i)
        pool.emplace_back(&row.GetChild(i).sceneObject());
    // Deactivated only once all are listed: a child's own callbacks may move or destroy children.
    for (const auto& icon : pool)
        if (Engine::SceneObject* child = icon.TryGet())
            child->SetActive(false);
    // Counted in characters, not bytes, so that a multi-byte character takes one slot.
    const auto count = static_cast<std::int64_t>(Engine::Utf8Cursor::Count(numValue));
    const Engine::RectTransform* rect = sceneObject().rectTransform();
    const std::int64_t width = rect ? WholeWidth(rect->rect().width) : 0;
    std::size_t byte = 0;
    for (std::int64_t i = 0; i < count; ++i)
    {
        const std::size_t next = Engine::Utf8Cursor::Next(numValue, byte);
        std::string character = numValue.substr(byte, next - byte);
        byte = next;
        // A space gets no icon but keeps its slot: in "1 2" the 2 stands at position 2.
        if (character == " ")
            continue;
        Engine::SceneObject* icon = TakeIcon();
        if (!icon)
            return;
        // Parented before the scale and position are set, so that both are relative to the row.
        icon->transform().SetParent(&row, false);
        icon->transform().SetLocalScale({1, 1, 1});
        auto* clip = icon->GetComponent<UIClip>();
        if (!clip)
            clip = &icon->AddComponent<UIClip>();
        clip->SetType(numType);
        clip->SetIndex(std::move(character));
        icon->transform().SetLocalPosition({static_cast<float>(Offset(i, count, width)), 0, 0});
    }
}

// Reuses pooled children from the back, so the row's last child shows the first character. Returns
// null when the pooled child has been destroyed meanwhile, and Layout then stops.
Engine::SceneObject* NumText::TakeIcon()
{
    if (!pool.empty())
    {
        Engine::SceneObject* icon = pool.back().TryGet();
        pool.pop_back();
        if (icon)
            icon->SetActive(true);
        return icon;
    }
    if (Engine::SceneObject* copy = Assets::InstantiateTemplate(IconTemplate()))
        return copy;
    // Stands in when the template gives no copy; Layout adds the `UIClip` it lacks.
    Engine::SceneObject& plain = Engine::SceneObject::Create("Clip");
    plain.UseRectTransform();
    return &plain;
}

std::int64_t NumText::Offset(std::int64_t position, std::int64_t count, std::int64_t width) const
{
    // Worked out in 64 bits: any spacing a script sets times any position stays in range.
    const std::int64_t s = spacing;
    switch (align)
    {
    case AlignType::centre:
        // Spacing 20 gives -20, 0, 20 for three characters and -30, -10, 10, 30 for four; the half
        // step keeps an even row centred.
        return position * s - s * (count / 2) + (count % 2 == 0 ? s / 2 : 0);
    case AlignType::left:
        // Starts at the left edge, assuming a centred origin: width 100 and spacing 20 give -50,
        // -30 and so on.
        return position * s - width / 2;
    case AlignType::right:
        // The last slot ends at the right edge: width 100, spacing 20 and three characters give
        // -10, 10, 30.
        return width - count * s - width / 2 + position * s;
    }
    return 0;
}

void NumText::OnDestroy()
{
    // The pool holds only the icons that the last layout left unused; handles of objects already
    // destroyed are skipped.
    for (const auto& icon : pool)
        if (Engine::SceneObject* object = icon.TryGet())
            Engine::Destroy(object);
    pool.clear();
}

void NumText::Describe(Engine::Fields<NumText>& fields)
{
    fields.Add("numType", &NumText::numType);
    fields.Add("align", &NumText::align);
    fields.Add("numValue", &NumText::numValue);
    fields.Add("spacing", &NumText::spacing);
}

/*
 * Keeps an image's settings and turns them into a mesh. Setters store a value and mark the graphic
 * dirty only when it really changes, so repeated assignments cost no rebuild. When the mesh is
 * rebuilt, `OnPopulateMesh` picks one drawing routine by type. Measuring, texturing and drawing
 * all read `overrideSprite()`, which falls back to the plain sprite, so they agree on what is
 * shown.
 */
#include "ui/Image.h"

#include "render/Sprite.h"
#include "render/Texture.h"
#include "scene/Fields.h"
#include "ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

// Values go in through the setters, so stored data gets the same clamping as calls from code. The
// override sprite is not among the fields.
void Image::Describe(Fields<Image>& fields)
{
    fields.Include(&Graphic::Describe);
    fields.Add("sprite", &Image::sprite, &Image::SetSprite);
    fields.Add("type", &Image::type, &Image::SetType);
    fields.Add("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect);
    fields.Add("fillCenter", &Image::fillCenter, &Image::SetFillCenter);
    fields.Add("fillMethod", &Image::fillMethod, &Image::SetFillMethod);
    fields.Add("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
    fields.Add("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise);
    fields.Add("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin);
    fields.Add("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier, &Image::SetPixelsPerUnitMultiplier);
}

void Image::SetSprite(Ref<Sprite> value)
{
    if (value == m_Sprite)
        return;
    m_Sprite = std::move(value);
    // A sprite brings its own texture and preferred size, so new vertices alone would not be
    // enough.
    SetAllDirty();
}

void Image::SetOverrideSprite(Ref<Sprite> value)
{
    if (value == m_OverrideSprite)
        return;
    m_OverrideSprite = std::move(value);
    SetAllDirty();
}

template <class V>
static bool Change(V& field, V value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

void Image::SetType(Type value)
{
    if (Change(m_Type, value))
        SetVerticesDirty();
}
void Image::SetPreserveAspect(bool value)
{
    if (Change(m_PreserveAspect, value))
        SetVerticesDirty();
}
void Image::SetFillCenter(bool value)
{
    if (Change(m_FillCenter, value))
        SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod value)
{
    if (Change(m_FillMethod, value))
        SetVerticesDirty();
}
void Image::SetFillAmount(float value)
{
    // NaN passes through a clamp and never equals itself, so it would mark the vertices dirty on
    // each call; it becomes 0 first.
    if (Change(m_FillAmount, std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f)))
        SetVerticesDirty();
}
void Image::SetFillClockwise(bool value)
{
    if (Change(m_FillClockwise, value))
        SetVerticesDirty();
}
// Kept unwrapped, since the number of origins depends on the fill method: 3 means 1 for a
// horizontal fill but stays 3 for a radial one.
void Image::SetFillOrigin(int value)
{
    if (Change(m_FillOrigin, value))
        SetVerticesDirty();
}
void Image::SetPixelsPerUnitMultiplier(float value)
{
    // Sizes are divided by this factor, so zero and negative values are raised to 0.01. It also
    // changes the preferred size, hence more than the vertices is marked.
    if (Change(m_PixelsPerUnitMultiplier, std::max(value, 0.01f)))
        SetAllDirty();
}

// For example, a sprite of 200 on a canvas with reference 100 gives 2, so 64 pixels take 32 units.
float Image::pixelsPerUnit() const
{
    const float reference = canvas() ? canvas()->referencePixelsPerUnit : 100.0f;
    const float own = overrideSprite() ? overrideSprite()->pixelsPerUnit() : 100.0f;
    return own / reference * m_PixelsPerUnitMultiplier;
}

bool Image::hasBorder() const
{
    return overrideSprite() && overrideSprite()->border() != glm::vec4(0);
}

Texture* Image::mainTexture() const
{
    const Ref<Sprite>& shown = overrideSprite();
    return shown && shown->texture() ? shown->texture().get() : Graphic::mainTexture();
}

void Image::SetNativeSize()
{
    if (!overrideSprite())
        return;
    const glm::vec4 pixels = overrideSprite()->rect();
    RectTransform& rect = rectTransform();
    // With the anchors together on both axes, the size delta is the whole size and not an addition
    // to a stretched one.
    rect.SetAnchorMax(rect.anchorMin());
    rect.SetSizeDelta(glm::vec2(pixels.z, pixels.w) / pixelsPerUnit());
    SetAllDirty();
}

float Image::preferredWidth() const
{
    if (!overrideSprite())
        return 0;
    return overrideSprite()->rect().z / pixelsPerUnit();
}

float Image::preferredHeight() const
{
    if (!overrideSprite())
        return 0;
    return overrideSprite()->rect().w / pixelsPerUnit();
}

RectTransform::Rect Image::DrawingRect() const
{
    RectTransform::Rect rect = GetPixelAdjustedRect();
    const Ref<Sprite>& shown = overrideSprite();
    // Both heights are divisors below, so empty ones leave the rectangle as it is.
    if (!m_PreserveAspect || !shown || shown->rect().w <= 0 || rect.height <= 0)
        return rect;
    // The largest rectangle of the sprite's shape inside, placed by the pivot.
    const float spriteRatio = shown->rect().z / shown->rect().w;
    const float rectRatio = rect.width / rect.height;
    const glm::vec2 pivot = rectTransform().pivot();
    // A square sprite in a 200 by 100 rectangle has ratio 1 against 2: the width becomes 100, and
    // a pivot of 0.5 moves x by 50.
    if (spriteRatio > rectRatio)
    {
        const float height = rect.width / spriteRatio;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    }
    else
    {
        const float width = rect.height * spriteRatio;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    }
    return rect;
}

void Image::OnPopulateMesh(VertexHelper& mesh)
{
    // Tested before the sprite, because a fill also cuts a plain rectangle; the other routines
    // dereference the sprite and rely on the check below.
    if (m_Type == Type::Filled)
    {
        AddFilled(mesh);
        return;
    }
    if (!overrideSprite())
    {
        Graphic::OnPopulateMesh(mesh);
        return;
    }
    // A sliced image without borders is drawn as a simple one, and so follows `preserveAspect`,
    // which the tiled and bordered kinds ignore.
    if (m_Type == Type::Tiled)
        AddTiled(mesh);
    else if (m_Type == Type::Sliced && hasBorder())
        AddSliced(mesh);
    else
        AddSimple(mesh);
}

void Image::AddSimple(VertexHelper& mesh) const
{
    const Sprite& shown = *overrideSprite();
    const glm::vec4 pixels = shown.rect();
    AddRectQuad(mesh, DrawingRect(), shown.UvAt({0, 0}), shown.UvAt({pixels.z, pixels.w}));
}

} // namespace Engine

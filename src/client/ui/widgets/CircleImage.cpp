/*
 * Builds a disc or ring mesh around the pivot and tests hits against the same outline.
 * OnPopulateMesh fills `innerVertices` and `outterVertices` along with the mesh, and
 * IsRaycastLocationValid later counts edge crossings on those lists, so hits follow the last mesh
 * built. The base class picks the texture and derives preferred sizes from the shown sprite.
 */
#include "client/ui/widgets/CircleImage.h"

#include "render/Sprite.h"
#include "render/Texture.h"
#include "ui/Canvas.h"
#include "ui/RectTransformUtility.h"
#include "ui/VertexHelper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velk
{
namespace
{
/// Crossings of a ray from `point` towards +x with the closed polygon `corners`.
int Crossings(const std::vector<glm::vec2>& corners, glm::vec2 point)
{
    int count = 0;
    for (std::size_t i = 0; i < corners.size(); ++i)
    {
        const glm::vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        // One end of the edge is included and the other left out, so a ray through a shared corner
        // is not counted twice. A horizontal edge never passes, which also keeps the division
        // below from dividing by zero.
        const bool within = (point.y >= a.y && point.y < b.y) || (point.y >= b.y && point.y < a.y);
        if (within && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
            ++count;
    }
    return count;
}

/// The steps drawn: the whole part of the segments times the share. A huge share from a file or a script stops
/// at a bound far past what a screen can show, rather than overflowing the count or taking all memory; a share
/// that is no number draws nothing.
int StepCount(int segments, float share)
{
    constexpr double kMostSteps = 65536;
    const double steps = static_cast<double>(segments) * static_cast<double>(share);
    // Written as a negation so that NaN lands here too, along with zero and negative products.
    if (!(steps > 0))
        return 0;
    // The fraction is dropped: 20 segments at a share of 0.33 give 6 steps.
    return static_cast<int>(std::min(steps, kMostSteps));
}
} // namespace

void BaseImage::SetSprite(Engine::Ref<Engine::Sprite> value)
{
    if (value == m_Sprite)
        return;
    m_Sprite = std::move(value);
    // A sprite can change the texture, the preferred size and the vertices, so everything is
    // marked.
    SetAllDirty();
}

void BaseImage::SetOverrideSprite(Engine::Ref<Engine::Sprite> value)
{
    if (value == m_OverrideSprite)
        return;
    m_OverrideSprite = std::move(value);
    SetAllDirty();
}

Engine::Texture* BaseImage::mainTexture() const
{
    const auto& shown = shownSprite();
    // Without a sprite texture the white one is used, leaving the shape to its plain colour.
    return shown && shown->texture() ? shown->texture().get() : &whiteTexture();
}

float BaseImage::pixelsPerUnit() const
{
    const auto& shown = shownSprite();
    const Engine::Canvas* holder = canvas();
    const float reference = holder ? holder->referencePixelsPerUnit : 100.0f;
    // A sprite of 200 pixels per unit on a canvas with reference 100 gives 2, so a sprite 64
    // pixels wide prefers a width of 32. A reference of zero or less counts as 100.
    return (shown ? shown->pixelsPerUnit() : 100.0f) / (reference > 0 ? reference : 100.0f);
}

float BaseImage::preferredWidth() const
{
    const auto& shown = shownSprite();
    return shown ? shown->rect().z / pixelsPerUnit() : 0.0f;
}

float BaseImage::preferredHeight() const
{
    const auto& shown = shownSprite();
    return shown ? shown->rect().w / pixelsPerUnit() : 0.0f;
}

bool BaseImage::IsRaycastLocationValid(glm::vec2, const Engine::Camera*) const
{
    return true;
}

void BaseImage::Describe(Engine::Fields<BaseImage>& fields)
{
    fields.Include(&Engine::Graphic::Describe);
    // Both sprites go through their setters, so that a changed value marks the graphic dirty.
    fields.Add("m_Sprite", &BaseImage::sprite, &BaseImage::SetSprite);
    fields.Add("m_OverrideSprite", &BaseImage::overrideSprite, &BaseImage::SetOverrideSprite);
}

void CircleImage::SetFillPercent(float value)
{
    fillPercent = value;
    // Only the geometry depends on the share; layout and texture stay valid.
    SetVerticesDirty();
}

void CircleImage::Update()
{
    // The upper bound is held at 0 or more because clamp needs its bounds in order, even for a
    // rect of negative width.
    thickness = std::clamp(thickness, 0.0f, std::max(0.0f, rectTransform().rect().size().x / 2));
}

void CircleImage::OnPopulateMesh(Engine::VertexHelper& mesh)
{
    mesh.Clear();
    // Emptied before the early return, so that a shape which draws nothing keeps no old outline to
    // hit.
    innerVertices.clear();
    outterVertices.clear();
    // No segments, or a share that rounds down to none, draws nothing.
    if (segements <= 0)
        return;
    const int n = StepCount(segements, fillPercent);
    // The angle comes from the full segment count, not from `n`: with 20 segments a step is 18
    // degrees, and a smaller share draws fewer steps of the same size.
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(segements);
    const auto rect = rectTransform().rect();
    const float width = rect.size().x, height = rect.size().y;
    // A width of 100 with the pivot at 0.5 gives an outer radius of 50, and a thickness of 5 an
    // inner one of 45.
    const float outer = width * rectTransform().pivot().x, inner = outer - thickness;
    glm::vec4 uv{0, 0, 0, 0};
    if (const auto& shown = shownSprite(); shown && shown->texture())
    {
        const glm::vec2 low = shown->UvAt({0, 0}), high = shown->UvAt({shown->rect().z, shown->rect().w});
        uv = {low, high};
    }
    const auto uvAt = [&](glm::vec2 p)
    {
        // The pivot maps to the middle of the sprite's area, and x from -width/2 to width/2 spans
        // it. An empty rect takes the middle, avoiding a division by zero.
        const float u = width > 0 ? (uv.x + uv.z) / 2 + p.x * (uv.z - uv.x) / width : (uv.x + uv.z) / 2;
        const float v = height > 0 ? (uv.y + uv.w) / 2 + p.y * (uv.w - uv.y) / height : (uv.y + uv.w) / 2;
        return glm::vec2(u, v);
    };
    const auto add = [&](glm::vec2 p)
    {
        mesh.AddVert(glm::vec3(p, 0), color(), uvAt(p));
    };
    const bool closed = fillPercent == 1.0f;
    if (!fill)
    {
        for (int k = 0; k < n; ++k)
        {
            const glm::vec2 direction{std::cos(step * static_cast<float>(k)), std::sin(step * static_cast<float>(k))};
            innerVertices.push_back(direction * inner);
            outterVertices.push_back(direction * outer);
            // Inner before outer: step k has its inner vertex at 2k and its outer one at 2k + 1,
            // which the triangle indices below rely on.
            add(innerVertices.back());
            add(outterVertices.back());
        }
        for (int j = 0; j + 1 < n; ++j)
        {
            mesh.AddTriangle(2 * j + 1, 2 * j, 2 * j + 3);
            mesh.AddTriangle(2 * j, 2 * j + 2, 2 * j + 3);
        }
        if (closed && n > 0)
        {
            // Joins the last pair to the first. For n = 20 the triangles are 39, 38, 1 and 38, 0,
            // 1.
            mesh.AddTriangle(2 * n - 1, 2 * n - 2, 1);
            mesh.AddTriangle(2 * n - 2, 0, 1);
        }
        return;
    }
    // The centre is vertex 0, so step k of the rim is vertex k + 1.
    add({0, 0});
    for (int k = 0; k < n; ++k)
    {
        const glm::vec2 direction{std::cos(step * static_cast<float>(k)), std::sin(step * static_cast<float>(k))};
        outterVertices.push_back(direction * outer);
        add(outterVertices.back());
    }
    for (int j = 1; j < n; ++j)
        mesh.AddTriangle(j, 0, j + 1);
    if (closed && n > 0)
        mesh.AddTriangle(n, 0, 1);
}

bool CircleImage::IsRaycastLocationValid(glm::vec2 screenPoint, const Engine::Camera* eventCamera) const
{
    if (!shownSprite())
        return true;
    glm::vec2 local;
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera,
                                                                          local))
        return false;
    // An odd sum is inside. For a full ring, a point in the band crosses the outer outline once,
    // while one in the hole crosses both once and misses. A filled disc has no inner points, so
    // the outer outline decides alone.
    return (Crossings(innerVertices, local) + Crossings(outterVertices, local)) % 2 == 1;
}

void CircleImage::Describe(Engine::Fields<CircleImage>& fields)
{
    fields.Include(&BaseImage::Describe);
    fields.Add("fillPercent", &CircleImage::fillPercent);
    fields.Add("fill", &CircleImage::fill);
    fields.Add("thickness", &CircleImage::thickness);
    fields.Add("segements", &CircleImage::segements);
}
} // namespace Velk

/*
 * Keeps a UI element's mesh and tint up to date. Setters and scene callbacks mark the graphic
 * dirty and register it with `CanvasUpdateRegistry`; `Rebuild` later refills the mesh through
 * `OnPopulateMesh` and passes it to the object's mesh modifiers. The vertex colour is part of that
 * mesh, while the cross-fade tint is held apart in `m_RendererColor` and changes without a
 * rebuild. `Raycast` is separate from all this and only consults the components on the object and
 * its ancestors.
 */
#include "ui/Graphic.h"

#include "base/Services.h"
#include "render/Material.h"
#include "render/Texture.h"
#include "scene/Fields.h"
#include "scene/SceneObject.h"
#include "scene/Time.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/LayoutRebuilder.h"
#include "ui/MeshModifier.h"
#include "ui/RaycastFilter.h"

#include <cmath>

namespace Engine
{
namespace
{
// Fallbacks shared by graphics without their own. Multiplying by white changes nothing, so a
// graphic with no picture shows its plain vertex colour.
struct DefaultUiAssets
{
    Ref<Material> material = Material::WithShader("Sprite");
    Ref<Texture> white = Texture::Solid("White", 4, 4, 0xFFFFFFFFu);
};
} // namespace

void Graphic::Describe(Fields<Graphic>& fields)
{
    // Fields are written through the setters, so a changed value also marks the graphic dirty.
    // "material" reads `customMaterial` rather than `material()`, so a graphic using the default
    // yields null instead of the default material.
    fields.Add("color", &Graphic::color, &Graphic::SetColor);
    fields.Add("material", &Graphic::customMaterial, &Graphic::SetMaterial);
    fields.Add("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget);
}

Ref<Material> Graphic::defaultGraphicMaterial()
{
    return Service<DefaultUiAssets>().material;
}

Texture& Graphic::whiteTexture()
{
    return *Service<DefaultUiAssets>().white;
}

void Graphic::SetColor(glm::vec4 value)
{
    if (value == m_Color)
        return;
    m_Color = value;
    SetVerticesDirty();
}

Ref<Material> Graphic::material() const
{
    return m_Material ? m_Material : defaultMaterial();
}

void Graphic::SetMaterial(Ref<Material> value)
{
    if (value == m_Material)
        return;
    m_Material = std::move(value);
    SetMaterialDirty();
}

Texture* Graphic::mainTexture() const
{
    return &whiteTexture();
}

RectTransform& Graphic::rectTransform() const
{
    return sceneObject().UseRectTransform();
}

// The search starts at the graphic's own object. A canvas that is disabled is passed over, and the
// walk goes on upwards to the next usable one.
Canvas* Graphic::canvas() const
{
    for (const SceneObject* object = &sceneObject(); object; object = object->parent())
        for (Canvas* found : object->GetComponents<Canvas>())
            if (found->isActiveAndEnabled())
                return found;
    return nullptr;
}

void Graphic::SetAllDirty()
{
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetVerticesDirty()
{
    // The flag is set even while the graphic is inactive, when nothing is registered; `OnEnable`
    // then marks everything again and registers it.
    m_VerticesDirty = true;
    if (isActiveAndEnabled())
        CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(*this, *this);
}

void Graphic::SetMaterialDirty()
{
    // Materials are read when the canvas draws; nothing is cached to rebuild.
}

void Graphic::SetLayoutDirty()
{
    if (isActiveAndEnabled())
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::Rebuild(CanvasUpdate stage)
{
    if (stage == CanvasUpdate::PreRender && m_VerticesDirty)
        UpdateGeometry();
}

void Graphic::UpdateGeometry()
{
    // Cleared before the mesh is filled, so a `SetVerticesDirty` made by `OnPopulateMesh` or a
    // modifier leaves the flag set instead of being lost.
    m_VerticesDirty = false;
    m_Mesh.Clear();
    const RectTransform::Rect rect = rectTransform().rect();
    // Written as a negated test so that a NaN size is refused along with a negative one. The mesh
    // is then left empty; a size of zero still passes.
    if (!(rect.width >= 0 && rect.height >= 0))
        return;
    OnPopulateMesh(m_Mesh);
    // Modifiers are gathered first because `ModifyMesh` may add or remove components, which would
    // disturb a loop over the live list. Each one is checked again before its turn. They run in
    // component order, each working on the result of the one before.
    std::vector<Handle<Component>> modifiers;
    for (const auto& component : sceneObject().components())
        if (dynamic_cast<MeshModifier*>(component.get()) && component->isActiveAndEnabled())
            modifiers.emplace_back(component.get());
    for (const auto& modifier : modifiers)
        if (Component* alive = modifier.TryGet(); alive && alive->isActiveAndEnabled())
            dynamic_cast<MeshModifier&>(*alive).ModifyMesh(m_Mesh);
}

void Graphic::OnPopulateMesh(VertexHelper& mesh)
{
    AddRectQuad(mesh, GetPixelAdjustedRect(), {0, 0}, {1, 1});
}

// The corners go round the rectangle from its minimum. With `uvMin` (0.25, 0) and `uvMax` (0.5, 1)
// the second corner gets (0.25, 1). The last pair runs from 0 to 1 across the rectangle whatever
// texture range is passed.
void Graphic::AddRectQuad(VertexHelper& mesh, RectTransform::Rect rect, glm::vec2 uvMin, glm::vec2 uvMax) const
{
    const glm::vec2 min = rect.min(), max = rect.max();
    const UIVertex quad[4] = {
        {{min.x, min.y, 0}, m_Color, {uvMin.x, uvMin.y}, {0, 0}},
        {{min.x, max.y, 0}, m_Color, {uvMin.x, uvMax.y}, {0, 1}},
        {{max.x, max.y, 0}, m_Color, {uvMax.x, uvMax.y}, {1, 1}},
        {{max.x, min.y, 0}, m_Color, {uvMax.x, uvMin.y}, {1, 0}},
    };
    mesh.AddUIVertexQuad(quad);
}

RectTransform::Rect Graphic::GetPixelAdjustedRect() const
{
    return rectTransform().rect();
}

bool Graphic::Raycast(glm::vec2 screenPoint, const Camera* eventCamera) const
{
    // Turns false once a group that ignores its parents has been met: the groups after it are
    // skipped, but other raycast filters are still asked. That group's own `blocksRaycasts` is
    // tested first and still counts.
    bool groupsCount = true;
    for (const SceneObject* object = &sceneObject(); object; object = object->parent())
    {
        bool sortsAlone = false;
        for (const auto& component : object->components())
        {
            if (!component->isActiveAndEnabled())
                continue;
            if (const auto* own = dynamic_cast<const Canvas*>(component.get()); own && own->overrideSorting)
                sortsAlone = true;
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get()))
            {
                if (!groupsCount)
                    continue;
                if (!group->blocksRaycasts())
                    return false;
                if (group->ignoreParentGroups())
                    groupsCount = false;
                continue;
            }
            if (const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component.get()))
                if (!filter->IsRaycastLocationValid(screenPoint, eventCamera))
                    return false;
        }
        // Tested after the loop over the components, so groups and filters on the sorting canvas's
        // own object still have their say, whatever their order.
        if (sortsAlone)
            break;
    }
    return true;
}

// Channels that are not selected keep their present value: from a tint of (1, 0.5, 0, 1), an
// alpha-only fade to 0.2 aims at (1, 0.5, 0, 0.2). A running fade is stopped even if it drove
// other channels, which then stay where they had got to. The new fade starts from the current
// tint, so there is no jump.
void Graphic::CrossFadeColor(glm::vec4 target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB)
{
    if (!useRGB && !useAlpha)
        return;
    glm::vec4 goal = target;
    if (!useRGB)
        goal = {m_RendererColor.r, m_RendererColor.g, m_RendererColor.b, target.a};
    else if (!useAlpha)
        goal.a = m_RendererColor.a;
    if (m_Fade)
        StopRoutine(std::exchange(m_Fade, 0));
    if (!(duration > 0) || !isActiveAndEnabled())
    {
        m_RendererColor = goal;
        return;
    }
    m_Fade = StartRoutine(Fade(m_RendererColor, goal, duration, ignoreTimeScale));
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale)
{
    CrossFadeColor({1, 1, 1, alpha}, duration, ignoreTimeScale, true, false);
}

// Each step waits a frame and then adds its time. With a duration of 0.5 and frames of 0.2 the mix
// goes 0.4, 0.8, then 1.2 clamped to 1, so it ends exactly on `to`. The duration passed in is
// above zero, so at least one wait comes before `m_Fade` is reset.
Routine Graphic::Fade(glm::vec4 from, glm::vec4 to, float duration, bool ignoreTimeScale)
{
    for (float elapsed = 0; elapsed < duration;)
    {
        co_await NextFrame();
        elapsed += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        m_RendererColor = glm::mix(from, to, std::clamp(elapsed / duration, 0.0f, 1.0f));
    }
    m_Fade = 0;
}

void Graphic::OnEnable()
{
    SetAllDirty();
}

void Graphic::OnDisable()
{
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
    // The layout that held this graphic now has one element less.
    if (auto* parentRect = dynamic_cast<RectTransform*>(transform().parent()))
        LayoutRebuilder::MarkLayoutForRebuild(*parentRect);
}

void Graphic::OnDestroy()
{
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
}

void Graphic::OnRectTransformDimensionsChange()
{
    // The vertices are built from the rectangle itself, so a new size needs a new mesh as well as
    // a new layout.
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::OnTransformParentChanged()
{
    SetAllDirty();
}

} // namespace Engine

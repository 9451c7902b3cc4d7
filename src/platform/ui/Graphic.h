#pragma once

#include "base/Ref.h"
#include "scene/Component.h"
#include "scene/RectTransform.h"
#include "ui/CanvasUpdateRegistry.h"
#include "ui/VertexHelper.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Engine
{

class Camera;
class Canvas;
class Material;
class Texture;

/// A picture of the UI: a component on a rect transform that fills its own mesh, in its rectangle, and that its
/// canvas draws in hierarchy order. The mesh is rebuilt only after something marks it dirty (a field, the
/// rectangle's size, an effect), by the canvas update of that frame; components on the object that are
/// `MeshModifier`s change it after `OnPopulateMesh`. A graphic with `raycastTarget` can be hit by the pointer
/// event system. Main thread only.
class Graphic : public Component, public ICanvasElement
{
public:
    glm::vec4 color() const noexcept { return m_Color; }
    void SetColor(glm::vec4 value);
    /// The graphic's own material, or its default one when it has none.
    Ref<Material> material() const;
    void SetMaterial(Ref<Material> value);
    /// Null while the default is used.
    const Ref<Material>& customMaterial() const noexcept { return m_Material; }
    virtual Ref<Material> defaultMaterial() const { return defaultGraphicMaterial(); }
    /// The plain UI material: the texture tinted by the vertex colour.
    static Ref<Material> defaultGraphicMaterial();

    bool raycastTarget() const noexcept { return m_RaycastTarget; }
    void SetRaycastTarget(bool value) { m_RaycastTarget = value; }

    /// What is drawn with the material; a white texture by default.
    virtual Texture* mainTexture() const;
    static Texture& whiteTexture();

    RectTransform& rectTransform() const;
    /// The nearest usable canvas above (or on) the object; null when there is none.
    Canvas* canvas() const;

    virtual void SetAllDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    virtual void SetLayoutDirty();
    bool verticesDirty() const noexcept { return m_VerticesDirty; }

    /// Whether a point the raycaster found inside the rectangle really hits: every raycast filter above (canvas
    /// groups that do not block, masks the point is outside of) is asked, up to a canvas that sorts on its own.
    virtual bool Raycast(glm::vec2 screenPoint, const Camera* eventCamera) const;

    /// Moves the drawn tint (not `color`) to `target` over `duration` seconds; with `useAlpha` false the alpha
    /// stays, with `useRGB` false the colour stays. A duration of zero or less applies it at once.
    void CrossFadeColor(glm::vec4 target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    /// The tint that cross-fades set, multiplied into the colour when drawn.
    glm::vec4 rendererColor() const noexcept { return m_RendererColor; }
    void SetRendererColor(glm::vec4 value) { m_RendererColor = value; }

    RectTransform::Rect GetPixelAdjustedRect() const;
    /// Sizes the rectangle to the natural size of what is shown (nothing for a plain graphic).
    virtual void SetNativeSize() {}

    /// The mesh as last rebuilt, in local space.
    const VertexHelper& mesh() const noexcept { return m_Mesh; }
    /// Rebuilds what is dirty now (the canvas update does this for every marked graphic).
    void Rebuild(CanvasUpdate stage) override;
    Transform& elementTransform() override { return transform(); }

    /// Stored fields: "color", "material", "raycastTarget".
    static void Describe(Fields<Graphic>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;

protected:
    /// Fills the mesh in local space; the default is one quad over the rectangle in `color`.
    virtual void OnPopulateMesh(VertexHelper& mesh);
    void AddRectQuad(VertexHelper& mesh, RectTransform::Rect rect, glm::vec2 uvMin, glm::vec2 uvMax) const;

private:
    void UpdateGeometry();
    Routine Fade(glm::vec4 from, glm::vec4 to, float duration, bool ignoreTimeScale);

    glm::vec4 m_Color{1, 1, 1, 1};
    Ref<Material> m_Material;
    bool m_RaycastTarget = true;
    glm::vec4 m_RendererColor{1, 1, 1, 1};
    VertexHelper m_Mesh;
    bool m_VerticesDirty = true;
    RoutineId m_Fade = 0;
};

} // namespace Engine

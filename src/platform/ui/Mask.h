#pragma once

#include "scene/Component.h"
#include "ui/RaycastFilter.h"

namespace Engine
{

template <class T>
class Fields;

/// Clips everything below its object to the object's rectangle, which the pointer must also be inside of to
/// reach what is below. It needs a graphic on its object; `showMaskGraphic` false hides that graphic (it still
/// takes raycasts). Clipping works on the rectangle (in its canvas's plane), not on the graphic's shape.
class Mask final : public Component, public ICanvasRaycastFilter
{
public:
    bool showMaskGraphic() const noexcept { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool value) { m_ShowMaskGraphic = value; }

    /// Whether it clips now: usable, with a usable graphic beside it.
    bool MaskEnabled() const;
    bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) const override;

    static void Describe(Fields<Mask>& fields);

private:
    bool m_ShowMaskGraphic = true;
};

/// Clips everything below its object to its rectangle, without a graphic of its own.
class RectMask2D final : public Component, public ICanvasRaycastFilter
{
public:
    bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) const override;
};

} // namespace Engine

#pragma once

#include "scene/Transform.h"

#include <glm/vec2.hpp>

namespace Engine
{

/// A rectangle within its parent's rectangle, as the UI places things: anchors (fractions of the parent's
/// rectangle), a pivot (fraction of its own), the pivot's offset from the anchors and the size beyond the anchors'
/// span. The local position follows from these and the parent's rectangle; a rect transform without a rect
/// transform parent spans just its size delta.
class RectTransform final : public Transform
{
public:
    struct Rect
    {
        float x = 0, y = 0, width = 0, height = 0;
        glm::vec2 min() const { return {x, y}; }
        glm::vec2 max() const { return {x + width, y + height}; }
        glm::vec2 size() const { return {width, height}; }
        glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
        bool Contains(glm::vec2 point) const
        {
            return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
        }
    };

    glm::vec2 anchorMin() const noexcept { return m_AnchorMin; }
    void SetAnchorMin(glm::vec2 value);
    glm::vec2 anchorMax() const noexcept { return m_AnchorMax; }
    void SetAnchorMax(glm::vec2 value);
    glm::vec2 pivot() const noexcept { return m_Pivot; }
    void SetPivot(glm::vec2 value);
    glm::vec2 anchoredPosition() const noexcept { return m_AnchoredPosition; }
    void SetAnchoredPosition(glm::vec2 value);
    glm::vec3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(glm::vec3 value);
    glm::vec2 sizeDelta() const noexcept { return m_SizeDelta; }
    void SetSizeDelta(glm::vec2 value);
    glm::vec2 offsetMin() const;
    void SetOffsetMin(glm::vec2 value);
    glm::vec2 offsetMax() const;
    void SetOffsetMax(glm::vec2 value);

    /// Stored fields: those of a transform, then anchors, pivot and size, and the anchored position last, so
    /// that it is measured from the anchors as read.
    static void Describe(Fields<RectTransform>& fields);

    /// The rectangle in local space, relative to the pivot.
    Rect rect() const;

    /// Corners in world space: bottom left, top left, top right, bottom right.
    void GetWorldCorners(glm::vec3 (&corners)[4]) const;

    void OnTransformParentChanged() override { NoteSize(); }
    /// Keeping the local placement keeps the anchored position and size, measured in the new parent.
    void OnParentSet(bool keptWorld) override;

private:
    void Reposition();
    /// Tells the object's components when the rectangle's size differs from the last one they heard of.
    void NoteSize();
    void RepositionChildren();
    void OnPlacementChanged() override;
    Rect ParentRect() const;

    glm::vec2 m_AnchorMin{0.5f, 0.5f};
    glm::vec2 m_AnchorMax{0.5f, 0.5f};
    glm::vec2 m_Pivot{0.5f, 0.5f};
    glm::vec2 m_AnchoredPosition{0.0f};
    glm::vec2 m_SizeDelta{100.0f, 100.0f};
    glm::vec2 m_NotedSize{100.0f, 100.0f};
    glm::vec2 m_AnchoredBeforeMove{0.0f};
    bool m_Repositioning = false;
};

} // namespace Engine

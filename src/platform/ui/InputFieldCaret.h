#pragma once

#include "scene/Fields.h"
#include "ui/Graphic.h"

#include <vector>

namespace Engine
{

/// What an input field draws under its text: the caret, or the selection as a rectangle a line. The field makes it
/// on an object of its own beside its text, with the same rectangle, and tells it what to show in that
/// rectangle's local units; it is never hit by the pointer. Main thread only.
class InputFieldCaret final : public Graphic
{
public:
    InputFieldCaret() { SetRaycastTarget(false); }

    /// Shows these rectangles in `tint`; an empty list shows nothing.
    void Show(std::vector<RectTransform::Rect> rects, glm::vec4 tint);
    const std::vector<RectTransform::Rect>& shownRects() const noexcept { return m_Rects; }

    /// Stored fields: the graphic's.
    static void Describe(Fields<InputFieldCaret>& fields);

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    std::vector<RectTransform::Rect> m_Rects;
};

} // namespace Engine

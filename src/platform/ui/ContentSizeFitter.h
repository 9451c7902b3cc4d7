#pragma once

#include "scene/Component.h"
#include "ui/LayoutInterfaces.h"

namespace Engine
{

template <class T>
class Fields;
class RectTransform;

/// Sizes its own object to what the object's layout elements ask for (a text's, an image's, a group's), on
/// each axis that is not `Unconstrained`: the minimum or the preferred size, keeping the anchors, so that the
/// rectangle grows and shrinks about its pivot. It runs in the layout pass before the object's group places
/// its children, and asks for a new layout when it is enabled or changed or its rectangle changes size.
/// Main thread only.
class ContentSizeFitter final : public Component, public ILayoutSelfController
{
public:
    enum class FitMode
    {
        Unconstrained,
        MinSize,
        PreferredSize,
    };

    FitMode horizontalFit() const noexcept { return m_HorizontalFit; }
    void SetHorizontalFit(FitMode value);
    FitMode verticalFit() const noexcept { return m_VerticalFit; }
    void SetVerticalFit(FitMode value);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    /// Stored fields: "horizontalFit", "verticalFit".
    static void Describe(Fields<ContentSizeFitter>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

private:
    void FitAlongAxis(int axis);
    void SetDirty();

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
};

} // namespace Engine

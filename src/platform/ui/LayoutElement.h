#pragma once

#include "scene/Component.h"
#include "ui/LayoutInterfaces.h"

namespace Engine
{

template <class T>
class Fields;

/// Sizes of the object's own choosing for the layout it sits in, over those that its graphic offers (it has
/// priority 1, above the graphics' 0). A size of -1 is unset and leaves the decision to the others. With
/// `ignoreLayout` the parent group leaves the object out altogether. Changing a value asks for a new layout.
/// Main thread only.
class LayoutElement final : public Component, public ILayoutElement, public ILayoutIgnorer
{
public:
    bool ignoreLayout() const override { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool value) { SetProperty(m_IgnoreLayout, value); }
    float minWidth() const override { return m_MinWidth; }
    void SetMinWidth(float value) { SetProperty(m_MinWidth, value); }
    float minHeight() const override { return m_MinHeight; }
    void SetMinHeight(float value) { SetProperty(m_MinHeight, value); }
    float preferredWidth() const override { return m_PreferredWidth; }
    void SetPreferredWidth(float value) { SetProperty(m_PreferredWidth, value); }
    float preferredHeight() const override { return m_PreferredHeight; }
    void SetPreferredHeight(float value) { SetProperty(m_PreferredHeight, value); }
    float flexibleWidth() const override { return m_FlexibleWidth; }
    void SetFlexibleWidth(float value) { SetProperty(m_FlexibleWidth, value); }
    float flexibleHeight() const override { return m_FlexibleHeight; }
    void SetFlexibleHeight(float value) { SetProperty(m_FlexibleHeight, value); }
    int layoutPriority() const override { return m_LayoutPriority; }
    void SetLayoutPriority(int value) { SetProperty(m_LayoutPriority, value); }

    /// Stored fields: "ignoreLayout", "minWidth", "minHeight", "preferredWidth", "preferredHeight",
    /// "flexibleWidth", "flexibleHeight", "layoutPriority".
    static void Describe(Fields<LayoutElement>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    template <class V>
    void SetProperty(V& field, V value)
    {
        if (field == value)
            return;
        field = value;
        SetDirty();
    }
    void SetDirty();

    bool m_IgnoreLayout = false;
    float m_MinWidth = -1;
    float m_MinHeight = -1;
    float m_PreferredWidth = -1;
    float m_PreferredHeight = -1;
    float m_FlexibleWidth = -1;
    float m_FlexibleHeight = -1;
    int m_LayoutPriority = 1;
};

} // namespace Engine

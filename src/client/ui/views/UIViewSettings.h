#pragma once

#include "client/ui/views/UIStyle.h"
#include "scene/Component.h"
#include "scene/Fields.h"

namespace Velk
{

/// The style a view template asks for. The instance keeps the style that the template had when it was made:
/// `style` reads that copy, while the setter writes the stored style.
class UIViewSettings : public Engine::Component
{
public:
    const UIStyle& style() const noexcept { return m_RuntimeStyle; }
    void SetStyle(const UIStyle& value) { m_Style = value; }

    void Awake() override { m_RuntimeStyle = m_Style; }

    static void Describe(Engine::Fields<UIViewSettings>& fields);

private:
    UIStyle m_Style;
    UIStyle m_RuntimeStyle;
};

} // namespace Velk

/*
 * Registers only the stored style, not the copy Awake makes.
 */
#include "client/ui/views/UIViewSettings.h"

namespace Velk
{

void UIViewSettings::Describe(Engine::Fields<UIViewSettings>& fields)
{
    fields.Add("m_Style", &UIViewSettings::m_Style);
}

} // namespace Velk

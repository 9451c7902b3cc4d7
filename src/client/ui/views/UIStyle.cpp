/*
 * Builds view styles from flags and a mask colour, and lists the fields for description.
 */
#include "client/ui/views/UIStyle.h"

namespace Velk
{

UIStyle UIStyle::Get(glm::vec4 maskColor)
{
    return UIStyle{false, false, false, true, maskColor};
}

UIStyle UIStyle::Get(bool popup, bool topmost, bool overlapped)
{
    // With overrideColor false the zero colour is only a placeholder: UIViewRoot::StyleFor
    // replaces it with the root's default.
    return UIStyle{popup, topmost, overlapped, false, {0, 0, 0, 0}};
}

UIStyle UIStyle::Get(bool popup, bool topmost, bool overlapped, glm::vec4 maskColor)
{
    // The colour counts as the view's own, so an alpha of 0 here means no mask.
    return UIStyle{popup, topmost, overlapped, true, maskColor};
}

void UIStyle::Describe(Engine::Fields<UIStyle>& fields)
{
    fields.Add("popup", &UIStyle::popup);
    fields.Add("topmost", &UIStyle::topmost);
    fields.Add("overlapped", &UIStyle::overlapped);
    fields.Add("overrideColor", &UIStyle::overrideColor);
    fields.Add("maskColor", &UIStyle::maskColor);
}

} // namespace Velk

#include "client/ui/views/UIFont.h"

#include "render/Font.h"

namespace Velk
{

void UIFont::Describe(Engine::Fields<UIFont>& fields)
{
    fields.Add("replacement", &UIFont::replacement);
}

} // namespace Velk

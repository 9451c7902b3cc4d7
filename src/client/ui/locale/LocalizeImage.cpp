/*
 * Translates the key into a sprite name and puts that atlas sprite on the image, which
 * `LocalizeOf` has checked before calling `OnLocalized`.
 */
#include "client/ui/locale/LocalizeImage.h"

#include "client/ui/locale/Locale.h"

namespace Velk
{

void LocalizeImage::Describe(Engine::Fields<LocalizeImage>& fields)
{
    fields.Include(&LocalizeOf<Engine::Image>::Describe);
    fields.Add("m_Atlas", &LocalizeImage::m_Atlas);
}

void LocalizeImage::OnLocalized(const std::string& key)
{
    if (UIAtlas* atlas = m_Atlas.TryGet())
        target()->SetSprite(atlas->GetSprite(Locale::GetText(key)));
}

} // namespace Velk

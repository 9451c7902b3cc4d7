/*
 * Rebuilds a button's state sprites by translating each key into a sprite name and asking the
 * atlas for it; `LocalizeOf` calls in after a change of text table, and only while the button
 * exists.
 */
#include "client/ui/locale/LocalizeButton.h"

#include "client/ui/locale/Locale.h"
#include "ui/SpriteState.h"

namespace Velk
{

void LocalizeButton::Describe(Engine::Fields<LocalizeButton>& fields)
{
    fields.Include(&LocalizeOf<Engine::Button>::Describe);
    fields.Add("m_Atlas", &LocalizeButton::m_Atlas);
    fields.Add("m_PressedKey", &LocalizeButton::m_PressedKey);
    fields.Add("m_DisabledKey", &LocalizeButton::m_DisabledKey);
}

void LocalizeButton::OnLocalized(const std::string& key)
{
    UIAtlas* atlas = m_Atlas.TryGet();
    if (!atlas)
        return;
    // Starts empty, so sprites set earlier do not carry over.
    Engine::SpriteState sprites;
    sprites.highlightedSprite = atlas->GetSprite(Locale::GetText(key));
    if (!m_PressedKey.empty())
        sprites.pressedSprite = atlas->GetSprite(Locale::GetText(m_PressedKey));
    if (!m_DisabledKey.empty())
        sprites.disabledSprite = atlas->GetSprite(Locale::GetText(m_DisabledKey));
    target()->SetSpriteState(sprites);
}

} // namespace Velk

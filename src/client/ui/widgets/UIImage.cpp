/*
 * Keeps the shown sprite in step with an atlas and a sprite name: both setters and the wake-up end
 * in `UpdateSprite`, which looks the name up afresh.
 */
#include "client/ui/widgets/UIImage.h"

#include "client/ui/views/UIAtlas.h"
#include "render/Sprite.h"

namespace Velk
{

void UIImage::SetAtlas(UIAtlas* value)
{
    if (value == m_Atlas.TryGet())
        return;
    m_Atlas = value;
    // A name chosen earlier is kept, even when the new atlas lacks it; the atlas's first entry is
    // used only if it is not null.
    if (value && m_SpriteName.empty() && !value->sprites().empty() && value->sprites().front())
        m_SpriteName = value->sprites().front()->name();
    UpdateSprite();
}

void UIImage::SetSpriteName(std::string value)
{
    if (value == m_SpriteName)
        return;
    m_SpriteName = std::move(value);
    UpdateSprite();
}

void UIImage::Awake()
{
    Engine::Image::Awake();
    if (m_Atlas)
        UpdateSprite();
}

void UIImage::UpdateSprite()
{
    UIAtlas* source = m_Atlas.TryGet();
    if (!source || m_SpriteName.empty())
    {
        SetSprite(nullptr);
        return;
    }
    Engine::Ref<Engine::Sprite> sprite = source->GetSprite(m_SpriteName);
    // Read before the move below, after which `sprite` can no longer tell whether the name was
    // found.
    const bool found = sprite != nullptr;
    SetSprite(std::move(sprite));
    if (found && m_ForceNativeSize)
        SetNativeSize();
}

void UIImage::Describe(Engine::Fields<UIImage>& fields)
{
    fields.Include(&Engine::Image::Describe);
    fields.Add("m_Atlas", &UIImage::m_Atlas);
    fields.Add("m_SpriteName", &UIImage::m_SpriteName);
    fields.Add("m_ForceNativeSize", &UIImage::m_ForceNativeSize);
}

} // namespace Velk

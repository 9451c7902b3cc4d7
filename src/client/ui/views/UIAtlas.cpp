#include "client/ui/views/UIAtlas.h"

#include "base/Failure.h"
#include "render/Sprite.h"

#include <fmt/format.h>
#include <unordered_set>

namespace Velk
{

void UIAtlas::Describe(Engine::Fields<UIAtlas>& fields)
{
    fields.Add("replacement", &UIAtlas::replacement);
    fields.Add(
        "m_Sprites", [](const UIAtlas& atlas) { return atlas.m_Sprites; }, &UIAtlas::SetSprites);
    fields.Add(
        "m_SpriteNames", [](const UIAtlas& atlas) { return atlas.m_SpriteNames; }, &UIAtlas::SetSpriteNames);
}

void UIAtlas::SetSprites(std::vector<Engine::Ref<Engine::Sprite>> sprites)
{
    m_Sprites = std::move(sprites);
    m_ListsChanged = true;
}

void UIAtlas::SetSpriteNames(std::vector<std::string> names)
{
    m_SpriteNames = std::move(names);
    m_ListsChanged = true;
}

Engine::Ref<Engine::Sprite> UIAtlas::GetSprite(const std::string& name)
{
    // Walks the chain with a record of the atlases seen, so that a circle ends instead of going round.
    std::unordered_set<const UIAtlas*> seen;
    UIAtlas* atlas = this;
    while (UIAtlas* next = atlas->replacement.TryGet())
    {
        seen.insert(atlas);
        if (seen.contains(next))
            return nullptr;
        atlas = next;
    }
    return atlas->Own(name);
}

Engine::Ref<Engine::Sprite> UIAtlas::Own(const std::string& name)
{
    if (m_ListsChanged)
        OnAfterDeserialize();
    auto found = m_SpriteDict.find(name);
    return found == m_SpriteDict.end() ? nullptr : found->second;
}

const std::vector<Engine::Ref<Engine::Sprite>>& UIAtlas::sprites() const
{
    if (const UIAtlas* next = replacement.TryGet())
        return next->m_Sprites;
    return m_Sprites;
}

void UIAtlas::OnBeforeSerialize()
{
    if (m_ListsChanged)
        OnAfterDeserialize();
    m_Sprites.clear();
    m_SpriteNames.clear();
    for (const std::string& name : m_DictOrder)
    {
        m_Sprites.push_back(m_SpriteDict.at(name));
        m_SpriteNames.push_back(name);
    }
}

void UIAtlas::OnAfterDeserialize()
{
    m_ListsChanged = false;
    m_SpriteDict.clear();
    m_DictOrder.clear();
    if (m_SpriteNames.size() != m_Sprites.size())
        throw Engine::InvalidOperationFailure(
            fmt::format("there are {} keys and {} values after deserialization. Make sure that both key and value "
                        "types are serializable.",
                        m_SpriteNames.size(), m_Sprites.size()));
    // Of two equal names the one listed first stays.
    for (std::size_t at = 0; at < m_SpriteNames.size(); ++at)
        if (m_SpriteDict.emplace(m_SpriteNames[at], m_Sprites[at]).second)
            m_DictOrder.push_back(m_SpriteNames[at]);
}

} // namespace Velk

#pragma once

#include "base/Handle.h"
#include "base/Ref.h"
#include "scene/Component.h"
#include "scene/Fields.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Engine
{
class Sprite;
}

namespace Velk
{

/// A set of sprites looked up by name. The stored form is two parallel lists (`m_Sprites`, `m_SpriteNames`); the
/// lookup table is built from them on first use after they change (`OnAfterDeserialize`), and written back into
/// them by `OnBeforeSerialize`. An atlas with a `replacement` answers lookups from the end of its replacement
/// chain; a chain that comes back on itself finds no sprite. Main thread only.
class UIAtlas : public Engine::Component
{
public:
    Engine::Handle<UIAtlas> replacement;

    /// The sprite of that name, or null.
    Engine::Ref<Engine::Sprite> GetSprite(const std::string& name);
    /// The replacement's stored sprites when there is a replacement (one step, not the chain), else its own.
    const std::vector<Engine::Ref<Engine::Sprite>>& sprites() const;

    /// Refills both lists from the lookup table.
    void OnBeforeSerialize();
    /// Rebuilds the lookup table from the lists; of two equal names the one listed first wins. Lists of different
    /// lengths are a failure, and the table stays empty.
    void OnAfterDeserialize();

    static void Describe(Engine::Fields<UIAtlas>& fields);

private:
    void SetSprites(std::vector<Engine::Ref<Engine::Sprite>> sprites);
    void SetSpriteNames(std::vector<std::string> names);
    Engine::Ref<Engine::Sprite> Own(const std::string& name);

    std::vector<Engine::Ref<Engine::Sprite>> m_Sprites;
    std::vector<std::string> m_SpriteNames;
    std::unordered_map<std::string, Engine::Ref<Engine::Sprite>> m_SpriteDict;
    // The lookup table's order, for writing it back.
    std::vector<std::string> m_DictOrder;
    bool m_ListsChanged = false;
};

} // namespace Velk

#pragma once

#include "base/Handle.h"
#include "client/ui/views/UIAtlas.h"
#include "scene/Fields.h"
#include "ui/Image.h"

#include <string>

namespace Velk
{

/// An image whose sprite is picked by name from an atlas. Setting `atlas` to one with sprites while no name is
/// chosen picks the atlas's first sprite; with no atlas, an empty name or a name the atlas lacks it shows no
/// sprite. `m_ForceNativeSize` gives it each found sprite's own size. A template's atlas and name take effect
/// when the image wakes. Main thread only.
class UIImage : public Engine::Image
{
public:
    UIAtlas* atlas() const { return m_Atlas.TryGet(); }
    void SetAtlas(UIAtlas* value);
    const std::string& spriteName() const noexcept { return m_SpriteName; }
    void SetSpriteName(std::string value);

    bool forceNativeSize() const noexcept { return m_ForceNativeSize; }
    void SetForceNativeSize(bool value) { m_ForceNativeSize = value; }

    void Awake() override;

    /// Stored fields: the image's own, then `m_Atlas`, `m_SpriteName` and `m_ForceNativeSize`.
    static void Describe(Engine::Fields<UIImage>& fields);

private:
    void UpdateSprite();

    Engine::Handle<UIAtlas> m_Atlas;
    std::string m_SpriteName;
    bool m_ForceNativeSize = false;
};

} // namespace Velk

#pragma once

#include "base/Handle.h"
#include "client/ui/locale/Localize.h"
#include "client/ui/views/UIAtlas.h"
#include "ui/Button.h"

namespace Velk
{

/// Gives a button a new set of state sprites on every change of language, from `m_Atlas` by translated names:
/// highlighted from `m_Key`, pressed from `m_PressedKey` and disabled from `m_DisabledKey` (each only when its key
/// is not empty); the other states get none. Without an atlas it does nothing.
class LocalizeButton : public LocalizeOf<Engine::Button>
{
public:
    Engine::Handle<UIAtlas> m_Atlas;
    std::string m_PressedKey;
    std::string m_DisabledKey;

    static void Describe(Engine::Fields<LocalizeButton>& fields);

protected:
    void OnLocalized(const std::string& key) override;
};

} // namespace Velk

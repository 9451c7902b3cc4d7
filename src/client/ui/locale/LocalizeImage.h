#pragma once

#include "base/Handle.h"
#include "client/ui/locale/Localize.h"
#include "client/ui/views/UIAtlas.h"
#include "ui/Image.h"

namespace Velk
{

/// Swaps an image's sprite on every change of language: the sprite of `m_Atlas` named by the translation of
/// `m_Key`. Without an atlas it does nothing.
class LocalizeImage : public LocalizeOf<Engine::Image>
{
public:
    Engine::Handle<UIAtlas> m_Atlas;

    static void Describe(Engine::Fields<LocalizeImage>& fields);

protected:
    void OnLocalized(const std::string& key) override;
};

} // namespace Velk

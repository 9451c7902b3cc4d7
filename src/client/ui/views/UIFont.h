#pragma once

#include "base/Ref.h"
#include "scene/Component.h"
#include "scene/Fields.h"

namespace Engine
{
class Font;
}

namespace Velk
{

/// Holds a font for whoever wants one beside an object, stored with the template; nothing in the framework reads
/// it on its own.
class UIFont : public Engine::Component
{
public:
    Engine::Ref<Engine::Font> replacement;

    static void Describe(Engine::Fields<UIFont>& fields);
};

} // namespace Velk

#pragma once

#include "base/Handle.h"
#include "scene/Component.h"
#include "scene/Fields.h"

#include <string>

namespace Engine
{
class InputField;
}

/// Caps the text of the input field on its object at `m_MaxCharCnt` UTF-16 units (0: no cap), when it wakes and
/// after each edit ends; a character past the basic plane is kept or dropped whole. Main thread only.
class TxtLimit : public Engine::Component
{
public:
    int m_MaxCharCnt = 0;
    Engine::Handle<Engine::InputField> m_InputField;

    void Awake() override;

    /// The first `limit` units' worth of whole characters of `text` when it is longer, else `text`.
    static std::string Limited(const std::string& text, int limit);

    static void Describe(Engine::Fields<TxtLimit>& fields);

private:
    void Limit(const std::string& text);
};

#pragma once

#include "base/Handle.h"
#include "scene/Component.h"
#include "scene/Fields.h"

namespace Engine
{
class Text;
}

/// Underlines a link-like text with underscores: at start it puts under `linkText` a copy of the text's object,
/// named "Underline", that shows as many "_" as fit the text's preferred width (at least one, halves rounded to
/// even). The copy carries no `LinkButton` of its own. Main thread only.
class LinkButton : public Engine::Component
{
public:
    Engine::Handle<Engine::Text> linkText;

    void Start() override;

    /// How many underscores of `underscoreWidth` make up `width`: the nearest whole number, halves to even; one
    /// when that is below two or the widths give no finite ratio.
    static int UnderscoreCount(float width, float underscoreWidth);

    static void Describe(Engine::Fields<LinkButton>& fields);
};

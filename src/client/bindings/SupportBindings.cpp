/*
 * Registers the atlas, font and view stack components as script classes. Most members are bound
 * directly, while the two replacement properties go through small free functions that convert
 * between the stored reference and the type a script handles. The view record is registered ahead
 * of the stack whose Push accepts it.
 */
#include "client/bindings/BindCustom.h"
#include "client/ui/views/UIAtlas.h"
#include "client/ui/views/UIFont.h"
#include "client/ui/views/UIViewStack.h"
#include "lua/Class.h"
#include "render/Font.h"
#include "render/Sprite.h"

namespace Velk::Bindings
{
namespace
{
using Engine::Lua::Overload;

// The atlas stores its replacement in a wrapper, not as a plain pointer, so this getter unwraps it
// for the script.
UIAtlas* Replacement(const UIAtlas& atlas)
{
    return atlas.replacement.TryGet();
}

// Assigns the pointer as it comes, with no check for null or for an atlas set as its own
// replacement.
void SetReplacement(UIAtlas& atlas, UIAtlas* replacement)
{
    atlas.replacement = replacement;
}

// Returns the reference by value, so the caller holds its own and not a view into the font's
// field.
Engine::Ref<Engine::Font> FontReplacement(const UIFont& font)
{
    return font.replacement;
}

// Taken by value and moved, which hands the caller's reference over to the font without another
// copy.
void SetFontReplacement(UIFont& font, Engine::Ref<Engine::Font> replacement)
{
    font.replacement = std::move(replacement);
}
} // namespace

void BindUIAtlas(Engine::Lua::State& state)
{
    Engine::Lua::Class<UIAtlas, Engine::Component>(state, "Velk.UIAtlas")
        .Method("GetSprite", &UIAtlas::GetSprite)
        .Method("OnBeforeSerialize", &UIAtlas::OnBeforeSerialize)
        .Method("OnAfterDeserialize", &UIAtlas::OnAfterDeserialize)
        .Property("sprites", &UIAtlas::sprites)
        .Property("replacement", &Replacement, &SetReplacement);
}

void BindUIFont(Engine::Lua::State& state)
{
    Engine::Lua::Class<UIFont, Engine::Component>(state, "Velk.UIFont")
        .Property("replacement", &FontReplacement, &SetFontReplacement);
}

void BindUIViewStack(Engine::Lua::State& state)
{
    using Stack = UIViewStack;
    // A page record, so that a script can push one made whole.
    Engine::Lua::Class<Stack::View>(state, "Velk.UIViewStack.View")
        .Constructor<>()
        .Property("name", &Stack::View::name)
        .Property("path", &Stack::View::path)
        .Property("value", &Stack::View::value);
    // Push is overloaded, so each form has to be picked by its signature. With one argument the
    // choice is between a whole View and a string, which only the type can settle; two strings, or
    // two strings and a transform, differ by count. The index and name can be set through their
    // setters, while selectedValue is given no setter here.
    Engine::Lua::Class<Stack, Engine::Component>(state, "Velk.UIViewStack")
        .Method("Push", Overload<Stack::View>(&Stack::Push), Overload<const std::string&>(&Stack::Push),
                Overload<const std::string&, const std::string&>(&Stack::Push),
                Overload<const std::string&, const std::string&, Engine::Transform*>(&Stack::Push))
        .Method("Clear", &Stack::Clear)
        .Event("onValueChanged", &Stack::onValueChanged)
        .Property("selectedIndex", &Stack::selectedIndex, &Stack::SetSelectedIndex)
        .Property("selectedName", &Stack::selectedName, &Stack::SetSelectedName)
        .Property("selectedValue", &Stack::selectedValue);
}

} // namespace Velk::Bindings

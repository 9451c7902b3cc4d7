// Script classes of the text widgets: rich text, number images, scrolling text and the underline.

#include "client/bindings/BindCustom.h"
#include "client/ui/widgets/NumText.h"
#include "client/ui/widgets/TxtScroll.h"
#include "client/ui/widgets/UIRichText.h"
#include "client/ui/widgets/UIUnderline.h"
#include "exports/EnumArgument.h"
#include "lua/Class.h"
#include "render/Material.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"

#include <string>
#include <vector>

namespace Velk::Bindings
{
namespace
{
using Engine::Lua::Extension;

// Scripts see the anchor as its underlying number, and SetRichTextPivot takes the same number
// back.
int RichTextPivot(const Velk::UIRichText& text)
{
    return static_cast<int>(text.pivot());
}

// Unlike the getter, this does not cast directly: the number comes from a script, so it goes
// through EnumArgument together with the property's script name.
void SetRichTextPivot(Velk::UIRichText& text, int pivot)
{
    text.SetPivot(Engine::Exports::EnumArgument<Engine::TextAnchor>(pivot, 8, "UIRichText.pivot"));
}

int RichTextAlign(const Velk::UIRichText& text)
{
    return static_cast<int>(text.align());
}

// Handled like the pivot, but passes its own property name, so the two can be told apart.
void SetRichTextAlign(Velk::UIRichText& text, int align)
{
    text.SetAlign(Engine::Exports::EnumArgument<Engine::TextAnchor>(align, 8, "UIRichText.align"));
}

// Replaces the whole list; nothing is appended or merged. The list arrives by value and is moved
// in, and the field is assigned directly without calling any other method of the text.
void SetRichTextStyles(Velk::UIRichText& text, std::vector<Velk::UIRichText::Style> styles)
{
    text.styles = std::move(styles);
}

// This function and the next two give the overloads of AddFunctionStyle separate names, so that
// each can be bound by a plain function pointer. They take one, two and three script arguments
// after the text.
void AddPlainPiece(Velk::UIRichText& text, const std::string& param)
{
    text.AddFunctionStyle(param);
}

void AddStyledPiece(Velk::UIRichText& text, const std::string& styleName, const std::string& param)
{
    text.AddFunctionStyle(styleName, param);
}

// The click handler is taken by value and moved on, so the text receives the handler itself and no
// extra copy is made.
void AddClickablePiece(Velk::UIRichText& text, const std::string& styleName, const std::string& param,
                       Velk::UIRichText::Click click)
{
    text.AddFunctionStyle(styleName, param, std::move(click));
}
} // namespace

void BindUIRichText(Engine::Lua::State& state)
{
    using Velk::UIRichText;
    // Has a default constructor, so a script can create a style, fill in its fields and place it
    // in the list assigned to UIRichText's styles property.
    Engine::Lua::Class<UIRichText::Style>(state, "Velk.UIRichText.Style")
        .Constructor<>()
        .Property("styleName", &UIRichText::Style::styleName)
        .Property("uiObject", &UIRichText::Style::uiObject)
        .Property("type", &UIRichText::Style::type)
        .Property("text", &UIRichText::Style::text)
        .Property("space", &UIRichText::Style::space);
    // Properties given a getter and a setter run the widget's setter on assignment. Pivot and
    // align use the local helpers because scripts deal in numbers there, and styles because its
    // setter has to take a whole list. AddFunctionStyle joins the three helpers under one script
    // name.
    Engine::Lua::Class<UIRichText, Engine::Component>(state, "Velk.UIRichText")
        .Property("text", &UIRichText::text, &UIRichText::SetText)
        .Property("maxWidth", &UIRichText::maxWidth, &UIRichText::SetMaxWidth)
        .Property("pivot", &RichTextPivot, &SetRichTextPivot)
        .Property("align", &RichTextAlign, &SetRichTextAlign)
        .Property("verticalSpacing", &UIRichText::verticalSpacing, &UIRichText::SetVerticalSpacing)
        .Property("padding", &UIRichText::padding, &UIRichText::SetPadding)
        .Property("language", &UIRichText::language, &UIRichText::SetLanguage)
        .Property("CustomMaterial", &UIRichText::customMaterial, &UIRichText::SetCustomMaterial)
        .Property("styles", &UIRichText::styles, &SetRichTextStyles)
        .Property("rectTransform", &UIRichText::rectTransform)
        .Method("AddClickListener", &UIRichText::AddClickListener)
        .Method("GetPreferredSize", &UIRichText::GetPreferredSize)
        .Method("BeginFunctionMode", &UIRichText::BeginFunctionMode)
        .Method("AddFunctionStyle", Extension(&AddPlainPiece), Extension(&AddStyledPiece),
                Extension(&AddClickablePiece))
        .Method("EndFunctionMode", &UIRichText::EndFunctionMode);
}

// The script name is the string given here, so this class has no "Velk." prefix, unlike the scroll
// and underline classes below. NumValue, NumType and Align are written through setters, whereas
// spacing and pool are bound by one member each.
void BindNumText(Engine::Lua::State& state)
{
    Engine::Lua::Class<NumText, Engine::Component>(state, "NumText")
        .Method("OnDestroy", &NumText::OnDestroy)
        .Property("NumValue", &NumText::NumValue, &NumText::SetNumValue)
        .Property("NumType", &NumText::NumType, &NumText::SetNumType)
        .Property("Align", &NumText::Align, &NumText::SetAlign)
        .Property("spacing", &NumText::spacing)
        .Property("pool", &NumText::pool);
}

void BindNumTextAlignType(Engine::Lua::State& state)
{
    // The numbers are written out and not taken from the C++ enum, so a change to
    // NumText::AlignType has to be repeated here. A script's "left", for example, stands for 1.
    Engine::Lua::Enum<NumText::AlignType>(state, "NumText.AlignType", {{"centre", 0}, {"left", 1}, {"right", 2}});
}

void BindTxtScroll(Engine::Lua::State& state)
{
    Engine::Lua::Class<Velk::TxtScroll, Engine::Component>(state, "Velk.TxtScroll")
        .Method("StartScroll", &Velk::TxtScroll::StartScroll);
}

// Binds color by its member alone, so no separate setter of the widget is named for it.
void BindUIUnderline(Engine::Lua::State& state)
{
    Engine::Lua::Class<Velk::UIUnderline, Engine::Component>(state, "Velk.UIUnderline")
        .Method("CreateUnderline", &Velk::UIUnderline::CreateUnderline)
        .Property("color", &Velk::UIUnderline::color);
}

} // namespace Velk::Bindings

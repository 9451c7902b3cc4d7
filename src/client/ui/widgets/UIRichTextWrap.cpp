#include "base/Failure.h"
#include "base/Log.h"
#include "client/ui/widgets/UIRichText.h"
#include "render/Font.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "ui/Text.h"

#include <cmath>

namespace Velk
{
namespace
{
bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

/// The code point that an element stands for: a high surrogate with the low one after it stands for the pair.
char32_t CodePointAt(const std::vector<UIRichText::Value>& values, std::size_t i)
{
    const char16_t unit = values[i].param;
    if (IsHighSurrogate(unit) && i + 1 < values.size() && IsLowSurrogate(values[i + 1].param))
        return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (values[i + 1].param - 0xDC00);
    return unit;
}

/// True for the second half of a pair: it goes wherever its first half goes.
bool ClosesPair(const std::vector<UIRichText::Value>& values, std::size_t i)
{
    return i > 0 && IsLowSurrogate(values[i].param) && IsHighSurrogate(values[i - 1].param);
}
} // namespace

std::vector<UIRichText::LineValue> UIRichText::Wrap(std::vector<LineValue> rows)
{
    // One pass: each row is cut into the rows it overflows into, which follow it in order. Every element is
    // measured once, so the time grows in step with the text.
    std::vector<LineValue> wrapped;
    wrapped.reserve(rows.size());
    const auto limit = static_cast<float>(_maxWidth);
    for (LineValue& row : rows)
    {
        std::vector<Value>& values = row.values;
        wrapped.emplace_back();
        float sum = 0;
        bool counted = false;
        for (std::size_t i = 0; i < values.size(); ++i)
        {
            if (ClosesPair(values, i))
            {
                wrapped.back().values.push_back(std::move(values[i]));
                continue;
            }
            const float width = WidthOf(values, i);
            if (width < 0)
            {
                wrapped.back().values.push_back(std::move(values[i]));
                continue;
            }
            sum += width;
            if (counted && sum > limit)
            {
                wrapped.emplace_back();
                sum = width;
            }
            counted = true;
            wrapped.back().values.push_back(std::move(values[i]));
        }
    }
    return wrapped;
}

float UIRichText::WidthOf(const std::vector<Value>& values, std::size_t i)
{
    const Value& value = values[i];
    const auto found = dicStyles.find(value.styleName);
    if (found == dicStyles.end())
        return -1;
    const Style& style = found->second;
    const Engine::RectTransform* object = style.uiObject.TryGet();
    float width = 0;
    if (style.type == Type::SceneObject)
        width = object ? object->rect().width : 0;
    else if (style.type == Type::Text && object)
        width = CharacterWidth(style, object->sceneObject().GetComponent<Engine::Text>(), CodePointAt(values, i));
    // A template sized by a script to something that is not a number counts as nothing.
    return std::isfinite(width) ? width : 0;
}

float UIRichText::CharacterWidth(const Style& style, Engine::Text* text, char32_t codePoint)
{
    if (!text || codePoint == 0)
        return 0;
    auto& widths = m_Widths[style.styleName];
    if (const auto known = widths.find(codePoint); known != widths.end())
        return known->second;
    float width = 0;
    try
    {
        Engine::Ref<Engine::Font> font = text->font() ? text->font() : Engine::Font::Default();
        Engine::CharacterInfo info;
        if (font && font->GetCharacterInfo(codePoint, info, text->fontSize(), Engine::FontStyle::Normal))
            width = info.advance;
        if (font)
            font->NotifyTextureRebuilt();
    }
    catch (const Engine::Failure& failure)
    {
        Engine::Log::Warning(failure.Message());
    }
    widths.emplace(codePoint, width);
    return width;
}

} // namespace Velk

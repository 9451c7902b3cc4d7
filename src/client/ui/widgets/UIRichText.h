#pragma once

#include "base/Callback.h"
#include "base/Handle.h"
#include "base/Ref.h"
#include "render/TextGenerationSettings.h"
#include "scene/Component.h"
#include "scene/Fields.h"
#include "ui/RectOffset.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine
{
class Material;
class RectTransform;
class SceneObject;
class Text;
} // namespace Engine

namespace Velk
{

/// A block of rows written in a small bracket markup: plain characters, "[name]" and "[name=value]". Every
/// styled piece is drawn by a copy of its style's template: a text style by a copy of a template text (one copy,
/// a run, for each stretch of characters of one style and one click), a picture style by a copy of a template
/// object. Styles come from the editor list `styles`, from the built-in spacers "space", "tab" and "/br", and from
/// templates under "UI/RichText/" named after the tag. Plain characters take the style "default", which must be
/// in `styles`. A line that cannot be read (an unbalanced bracket, a tag whose style is nowhere) shows as plain
/// text, so any bytes at all draw as something.
///
/// Instead of markup, scripts may append styled pieces one by one between `BeginFunctionMode` and
/// `EndFunctionMode`. Rows wrap between characters, never inside a surrogate pair, when `maxWidth` is above 0.
///
/// The object must carry a rect transform; its vertical layout group and content size fitter are added when
/// missing. All work happens at once inside the setters that change what is shown: rows, runs and spacers are
/// made again from nothing and the layout is rebuilt, so the size is final when a setter returns. Nothing runs
/// per frame. Main thread only.
class UIRichText : public Engine::Component
{
public:
    enum class Type : std::uint8_t
    {
        Text = 1,
        SceneObject = 2,
        SPACE = 3,
        Tab = 4,
        BR = 5,
    };
    using Click = Engine::Callback<void()>;

    /// A named style: its template (a text for `Text`, any object for `SceneObject`) and kind.
    struct Style
    {
        std::string styleName;
        Engine::Handle<Engine::RectTransform> uiObject;
        Type type = Type::Text;
        std::string text;
        int space = 0;
        /// Holds a template loaded from the asset store, so that `uiObject` stays valid.
        Engine::Ref<Engine::RectTransform> loaded;

        static void Describe(Engine::Fields<Style>& fields);
    };

    /// One piece appended in function mode.
    struct FunctionValue
    {
        std::string styleName;
        std::string styleValue;
        Click styleClick;
    };

    /// One element of a row: a UTF-16 code unit in a style (0 for an element without a character).
    struct Value
    {
        std::string styleName;
        char16_t param = 0;
        Click styleClick;
    };

    /// One output row.
    struct LineValue
    {
        std::vector<Value> values;
    };

    static constexpr const char* BR = "/br";
    static constexpr const char* SPACE = "space";
    static constexpr const char* Tab = "tab";
    static constexpr const char* DEFAULT = "default";
    /// Where the templates of styles outside the editor list are looked for.
    static constexpr const char* kTemplateFolder = "UI/RichText/";

    std::vector<Style> styles;
    std::unordered_map<std::string, Style> dicStyles;
    std::string _language;
    std::string _text;
    int _maxWidth = 0;
    Engine::Handle<Engine::RectTransform> _rectTransform;
    Engine::TextAnchor _pivot = Engine::TextAnchor::UpperLeft;
    Engine::TextAnchor _align = Engine::TextAnchor::UpperLeft;
    float _verticalSpacing = 0;
    Engine::RectOffset _padding;
    Engine::Ref<Engine::Material> _customMaterial;
    std::unordered_map<std::string, Click> dicStyleClick;
    bool m_IsFunctionMode = false;
    std::vector<FunctionValue> m_FunctionList;
    std::unordered_map<std::string, Style> funcationInitStyles;

    const std::string& text() const noexcept { return _text; }
    void SetText(std::string value);
    int maxWidth() const noexcept { return _maxWidth; }
    /// Negative widths are stored as 0: no wrapping.
    void SetMaxWidth(int value);
    Engine::TextAnchor pivot() const noexcept { return _pivot; }
    void SetPivot(Engine::TextAnchor value);
    Engine::TextAnchor align() const noexcept { return _align; }
    void SetAlign(Engine::TextAnchor value);
    float verticalSpacing() const noexcept { return _verticalSpacing; }
    void SetVerticalSpacing(float value);
    const Engine::RectOffset& padding() const noexcept { return _padding; }
    void SetPadding(Engine::RectOffset value);
    /// Takes effect at the next refresh: the chat font of this language for every text run.
    const std::string& language() const noexcept { return _language; }
    void SetLanguage(std::string value) { _language = std::move(value); }
    /// Takes effect at the next refresh: the material of every new text run.
    const Engine::Ref<Engine::Material>& customMaterial() const noexcept { return _customMaterial; }
    void SetCustomMaterial(Engine::Ref<Engine::Material> value) { _customMaterial = std::move(value); }
    Engine::RectTransform* rectTransform();

    /// The action for clicks on elements of `styleName`, for rows parsed from markup from the next refresh on.
    void AddClickListener(const std::string& styleName, Click click);
    /// The size that the last refresh fitted the block to.
    glm::vec2 GetPreferredSize();

    /// Starts a new list of pieces; refreshes draw the list, not the markup, until `EndFunctionMode`.
    void BeginFunctionMode();
    /// Appends a piece, loading the template of a style other than "default" first (kept for the widget's life).
    void AddFunctionStyle(const std::string& styleName, const std::string& param, Click click = {});
    void AddFunctionStyle(const std::string& param) { AddFunctionStyle(DEFAULT, param); }
    /// Draws the pieces, then goes back to markup, which the next refresh draws again.
    void EndFunctionMode();

    /// Stored fields: "styles", "_language", "_text", "_maxWidth", "_pivot", "_align", "_verticalSpacing",
    /// "_padding", "_customMaterial".
    static void Describe(Engine::Fields<UIRichText>& fields);

    /// A text stored in the template shows once the widget wakes.
    void Awake() override;

    /// Rebuilds the rows from the markup (or from the pieces in function mode).
    void Refresh();

private:
    class Markup;

    // Style table (UIRichTextStyles.cpp).
    void BuildStyleTable();
    /// The style of that name, loading its template into the table when needed; null when there is none.
    const Style* EnsureStyle(const std::string& name);
    static bool LoadStyle(const std::string& name, Style& style);
    static bool StaysInFolder(const std::string& name);
    /// True when the style's template is this widget's object or one above it.
    bool HoldsThisWidget(const Style& style) const;
    Click ClickOf(const std::string& name) const;

    // Rows (UIRichText.cpp).
    void RefreshOnce();
    void ClearRows();
    void SetUpBlock();
    std::vector<LineValue> RowsOfMarkup();
    std::vector<LineValue> RowsOfFunctions() const;

    // Wrapping (UIRichTextWrap.cpp).
    std::vector<LineValue> Wrap(std::vector<LineValue> rows);
    /// The width of element `i`; negative for one whose style is not in the table (never counted).
    float WidthOf(const std::vector<Value>& values, std::size_t i);
    float CharacterWidth(const Style& style, Engine::Text* text, char32_t codePoint);

    // Drawing (UIRichTextDraw.cpp).
    void DrawRow(const LineValue& row);
    Engine::Text* StartRun(const Style& style, Engine::SceneObject& row);
    void DrawPicture(const Style& style, const Value& value, Engine::SceneObject& row);
    void DrawSpacer(const Style& style, Engine::SceneObject& row);
    static void AttachClick(const Click& click, Engine::SceneObject& object);
    float DefaultFontSize() const;

    bool m_Refreshing = false;
    bool m_RefreshAgain = false;
    // Styles whose template was looked for in this refresh and not found.
    std::unordered_set<std::string> m_Missing;
    // Widths of the characters of a style, by code point, for the current refresh.
    std::unordered_map<std::string, std::unordered_map<char32_t, float>> m_Widths;
};

} // namespace Velk

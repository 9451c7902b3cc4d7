/*
 * Turns markup, or a list of pieces appended by scripts, into rows of child objects under a layout
 * group. Setters that change the look end in `Refresh`, which guards against re-entry and calls
 * `RefreshOnce` for the real work: style table, removal of old rows, block set-up, row building,
 * wrapping, drawing and layout. Both sources produce the same `LineValue` rows, so wrapping and
 * drawing do not care where a row came from. Function mode needs its calls in order: begin, add
 * the pieces, end.
 */
#include "client/ui/widgets/UIRichText.h"

#include "base/Log.h"
#include "base/Reversed.h"
#include "base/Utf8Text.h"
#include "client/ui/widgets/UIRichTextMarkup.h"
#include "render/Material.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "ui/ContentSizeFitter.h"
#include "ui/LayoutRebuilder.h"
#include "ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <array>

namespace Velk
{
namespace
{
// The widget's pivot for each alignment, upper left to lower right.
constexpr std::array<glm::vec2, 9> kPivots{glm::vec2{0, 1},    glm::vec2{0.5f, 1},    glm::vec2{1, 1},
                                           glm::vec2{0, 0.5f}, glm::vec2{0.5f, 0.5f}, glm::vec2{1, 0.5f},
                                           glm::vec2{0, 0},    glm::vec2{0.5f, 0},    glm::vec2{1, 0}};

// Alignment 4, the middle one, gives (0.5, 0.5); a value outside the table falls back to the upper
// left.
glm::vec2 PivotOf(Engine::TextAnchor align)
{
    const auto index = static_cast<std::size_t>(align);
    return index < kPivots.size() ? kPivots[index] : kPivots[0];
}

// Reuses a component already there, so repeated refreshes do not add a second one.
template <class T>
T& Ensure(Engine::SceneObject& object)
{
    if (T* found = object.GetComponent<T>())
        return *found;
    return object.AddComponent<T>();
}
} // namespace

void UIRichText::SetText(std::string value)
{
    // Setting the same text draws nothing, so a new language or material set before it still needs
    // a `Refresh` to show.
    if (value == _text)
        return;
    _text = std::move(value);
    Refresh();
}

void UIRichText::SetMaxWidth(int value)
{
    if (value == _maxWidth)
        return;
    _maxWidth = std::max(0, value);
    Refresh();
}

void UIRichText::SetPivot(Engine::TextAnchor value)
{
    if (value == _pivot)
        return;
    _pivot = value;
    Refresh();
}

void UIRichText::SetAlign(Engine::TextAnchor value)
{
    if (value == _align)
        return;
    _align = value;
    Refresh();
}

void UIRichText::SetVerticalSpacing(float value)
{
    if (value == _verticalSpacing)
        return;
    _verticalSpacing = value;
    Refresh();
}

void UIRichText::SetPadding(Engine::RectOffset value)
{
    if (value == _padding)
        return;
    _padding = value;
    Refresh();
}

// Looked up on first use and then kept, so it does not depend on `Awake` having run.
Engine::RectTransform* UIRichText::rectTransform()
{
    if (!_rectTransform)
        _rectTransform = &sceneObject().UseRectTransform();
    return _rectTransform.TryGet();
}

void UIRichText::AddClickListener(const std::string& styleName, Click click)
{
    dicStyleClick[styleName] = std::move(click);
}

glm::vec2 UIRichText::GetPreferredSize()
{
    return rectTransform()->sizeDelta();
}

void UIRichText::BeginFunctionMode()
{
    m_FunctionList.clear();
    m_IsFunctionMode = true;
}

void UIRichText::AddFunctionStyle(const std::string& styleName, const std::string& param, Click click)
{
    if (styleName != DEFAULT)
    {
        Style style;
        // The piece is listed even if loading fails; `RowsOfFunctions` later skips pieces whose
        // style is not in the table.
        if (LoadStyle(styleName, style))
            funcationInitStyles[styleName] = std::move(style);
    }
    m_FunctionList.push_back({styleName, param, std::move(click)});
}

void UIRichText::EndFunctionMode()
{
    // Has to come before the two lines below, since drawing reads both the flag and the list.
    Refresh();
    m_IsFunctionMode = false;
    m_FunctionList.clear();
}

void UIRichText::Awake()
{
    if (!_text.empty())
        Refresh();
}

void UIRichText::Refresh()
{
    // Copies of templates wake while rows are drawn, and what wakes may set this widget's text again (or that
    // of a rich text inside the copy, whose styles may lead back to the same template). A refresh asked for
    // while this one draws runs after it; nesting through styles stops at a fixed depth.
    constexpr int kMostNested = 8;
    // Shared by all widgets, so it measures the depth across widgets that refresh one inside
    // another.
    static int nesting = 0;
    if (m_Refreshing)
    {
        // The running refresh stops drawing further rows when it sees this and starts another
        // pass.
        m_RefreshAgain = true;
        return;
    }
    if (nesting >= kMostNested)
    {
        Engine::Log::Warning("UIRichText '{}': rich text nests more than {} deep through its styles; not drawn",
                             sceneObject().name(), kMostNested);
        return;
    }
    ++nesting;
    m_Refreshing = true;
    // Undoes both marks on every way out, an exception included; otherwise the widget would refuse
    // all later refreshes.
    struct Unnest
    {
        bool& refreshing;
        ~Unnest()
        {
            --nesting;
            refreshing = false;
        }
    } unnest{m_Refreshing};
    // The limit also ends a text that asks for a new refresh in every pass. The flag is cleared
    // before drawing, so that requests made during the pass are noticed.
    for (int pass = 0; pass < kMostNested && !IsDestroyed(); ++pass)
    {
        m_RefreshAgain = false;
        RefreshOnce();
        if (!m_RefreshAgain)
            return;
    }
}

void UIRichText::RefreshOnce()
{
    // The table comes first because the row builders look their styles up in it.
    BuildStyleTable();
    ClearRows();
    SetUpBlock();
    if (!_text.empty() || m_IsFunctionMode)
    {
        std::vector<LineValue> rows = m_IsFunctionMode ? RowsOfFunctions() : RowsOfMarkup();
        if (_maxWidth > 0)
            rows = Wrap(std::move(rows));
        for (const LineValue& row : rows)
            if (!IsDestroyed() && !m_RefreshAgain)
                DrawRow(row);
    }
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rectTransform());
}

void UIRichText::ClearRows()
{
    // A template may itself be a child named "horizon"; it must survive, as later rows are copied
    // from it.
    std::vector<const Engine::SceneObject*> templates;
    for (const Style& style : styles)
        if (const Engine::RectTransform* object = style.uiObject.TryGet())
            templates.push_back(&object->sceneObject());
    // Collected first, because destroying a child while walking shifts the indexes. Handles, not
    // pointers, since one row's end may take another with it.
    std::vector<Engine::Handle<Engine::SceneObject>> doomed;
    // A destroyed row may take callbacks with it that add children again, so the pass repeats; a callback that
    // always adds one more cannot hold the refresh for ever.
    for (int pass = 0; pass < 16; ++pass)
    {
        doomed.clear();
        const Engine::SceneObject& self = sceneObject();
        for (std::size_t i = 0; i < self.childCount(); ++i)
        {
            Engine::SceneObject& child = self.child(i);
            if (child.name() == "horizon" && std::find(templates.begin(), templates.end(), &child) == templates.end())
                doomed.emplace_back(&child);
        }
        // Newest first: every run leaves the font's list of watchers, which is searched from its end.
        for (auto& row : Engine::Reversed(doomed))
            if (Engine::SceneObject* alive = row.TryGet())
                alive->DestroyImmediate();
        // Usually the first pass destroys the rows and the second finds none and returns.
        if (doomed.empty())
            return;
    }
}

void UIRichText::SetUpBlock()
{
    Engine::SceneObject& self = sceneObject();
    auto& group = Ensure<Engine::VerticalLayoutGroup>(self);
    group.SetSpacing(_verticalSpacing);
    group.SetPadding(_padding);
    // `_pivot` places the rows inside the block, while `_align` below picks the pivot point of the
    // block's own rect.
    group.SetChildAlignment(_pivot);
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    group.SetChildControlWidth(true);
    group.SetChildControlHeight(true);
    Engine::RectTransform& rect = *rectTransform();
    rect.SetPivot(PivotOf(_align));
    auto& fitter = Ensure<Engine::ContentSizeFitter>(self);
    fitter.SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    // Clears the old size; the fitter sets the new one in the rebuild that ends `RefreshOnce`.
    rect.SetSizeDelta({0, 0});
}

std::vector<UIRichText::LineValue> UIRichText::RowsOfMarkup()
{
    // Asking whether a style exists may load its template, so parsing can add to the style table.
    const UIRichTextMarkup::Styles lookup{[this](const std::string& name) { return EnsureStyle(name) != nullptr; },
                                          [this](const std::string& name)
                                          {
                                              return ClickOf(name);
                                          }};
    return UIRichTextMarkup::Parse(_text, lookup);
}

// All pieces go into a single row, which only `Wrap` can split. A text piece "ab" gives two
// elements, a picture one element with character 0, and other kinds of style give none.
std::vector<UIRichText::LineValue> UIRichText::RowsOfFunctions() const
{
    LineValue row;
    for (const FunctionValue& entry : m_FunctionList)
    {
        const auto found = dicStyles.find(entry.styleName);
        if (found == dicStyles.end())
            continue;
        const Style& style = found->second;
        if (style.type == Type::Text)
        {
            for (const Engine::DecodedChar& c : Engine::Utf8Text::Decode(entry.styleValue).chars)
                UIRichTextMarkup::Append(row, entry.styleName, c.codePoint, entry.styleClick);
        }
        else if (style.type == Type::SceneObject)
            row.values.push_back({entry.styleName, 0, entry.styleClick});
    }
    return {std::move(row)};
}

void UIRichText::Describe(Engine::Fields<UIRichText>& fields)
{
    fields.Add("styles", &UIRichText::styles);
    fields.Add("_language", &UIRichText::_language);
    fields.Add("_text", &UIRichText::_text);
    fields.Add("_maxWidth", &UIRichText::_maxWidth);
    fields.Add("_pivot", &UIRichText::_pivot);
    fields.Add("_align", &UIRichText::_align);
    fields.Add("_verticalSpacing", &UIRichText::_verticalSpacing);
    fields.Add("_padding", &UIRichText::_padding);
    fields.Add("_customMaterial", &UIRichText::_customMaterial);
}

} // namespace Velk

#pragma once

#include "base/Event.h"
#include "base/Ref.h"
#include "render/TextGenerationSettings.h"
#include "render/TextGenerator.h"
#include "ui/Graphic.h"
#include "ui/LayoutInterfaces.h"

#include <string>

namespace Engine
{

class Font;

/// A label: UTF-8 text laid out in the rectangle with a font (the default font when it has none) and drawn from
/// the font's glyph atlas. Its preferred width is the text's on one line, its preferred height the text's wrapped
/// at the rectangle's width. Setting a value it already has does nothing; a change rebuilds this label's mesh
/// (and its layout, where sizes depend on it), never other graphics'. Glyphs are laid out at the canvas's scale,
/// so scaled canvases stay sharp. Invalid UTF-8 draws U+FFFD for each bad byte, with one warning that names the
/// object. Main thread only.
class Text : public Graphic, public ILayoutElement
{
public:
    ~Text() override;

    const std::string& text() const noexcept { return m_Text; }
    void SetText(std::string value);
    const Ref<Font>& font() const noexcept { return m_Font; }
    void SetFont(Ref<Font> value);
    int fontSize() const noexcept { return m_FontSize; }
    void SetFontSize(int value);
    FontStyle fontStyle() const noexcept { return m_FontStyle; }
    void SetFontStyle(FontStyle value);
    float lineSpacing() const noexcept { return m_LineSpacing; }
    void SetLineSpacing(float value);
    bool supportRichText() const noexcept { return m_RichText; }
    void SetSupportRichText(bool value);
    TextAnchor alignment() const noexcept { return m_Alignment; }
    void SetAlignment(TextAnchor value);
    bool alignByGeometry() const noexcept { return m_AlignByGeometry; }
    void SetAlignByGeometry(bool value);
    HorizontalWrapMode horizontalOverflow() const noexcept { return m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode value);
    VerticalWrapMode verticalOverflow() const noexcept { return m_VerticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode value);
    bool resizeTextForBestFit() const noexcept { return m_BestFit; }
    void SetResizeTextForBestFit(bool value);
    int resizeTextMinSize() const noexcept { return m_MinSize; }
    void SetResizeTextMinSize(int value);
    int resizeTextMaxSize() const noexcept { return m_MaxSize; }
    void SetResizeTextMaxSize(int value);

    /// Layout pixels per canvas unit: the canvas's scale factor.
    float pixelsPerUnit() const;
    /// The settings of a layout in a rectangle of `extents` canvas units around this object's pivot, in pixels.
    TextGenerationSettings GetGenerationSettings(glm::vec2 extents) const;
    /// The layout of the text in the current rectangle (lines, caret positions, in pixels), made now if the
    /// drawn one is out of date.
    const TextGenerator& cachedTextGenerator();

    Texture* mainTexture() const override;
    float preferredWidth() const override;
    float preferredHeight() const override;
    float flexibleWidth() const override { return -1; }
    float flexibleHeight() const override { return -1; }

    /// Stored fields: the graphic's, "m_Text", and the font data "font", "fontSize", "fontStyle", "lineSpacing",
    /// "richText", "alignment", "alignByGeometry", "horizontalOverflow", "verticalOverflow",
    /// "resizeTextForBestFit", "resizeTextMinSize", "resizeTextMaxSize".
    static void Describe(Fields<Text>& fields);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    template <class V>
    void Change(V& field, V value, bool layout = true);
    void Populate(TextGenerator& generator, glm::vec2 extents);
    void WatchFont(const Ref<Font>& font);
    void OnFontTextureRebuilt();

    std::string m_Text;
    Ref<Font> m_Font;
    int m_FontSize = 14;
    FontStyle m_FontStyle = FontStyle::Normal;
    float m_LineSpacing = 1;
    bool m_RichText = true;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    bool m_AlignByGeometry = false;
    HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_VerticalOverflow = VerticalWrapMode::Truncate;
    bool m_BestFit = false;
    int m_MinSize = 10;
    int m_MaxSize = 40;

    TextGenerator m_Generator;
    mutable TextGenerator m_LayoutGenerator;
    Ref<Font> m_Watched;
    Event<>::Handler m_OnRebuilt;
    bool m_Populating = false;
    bool m_WarnedInvalid = false;
};

} // namespace Engine

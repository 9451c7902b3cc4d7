/*
 * Lays a string out into glyph quads in pixels and turns them into mesh vertices in canvas units.
 * Setters go through Change, which marks the mesh, and usually the layout, as dirty;
 * OnPopulateMesh later runs Populate and emits the quads. Measuring uses a second generator, so it
 * leaves the drawn layout alone. The label also listens to the font it was laid out with, because
 * a rebuilt atlas makes the texture coordinates in its mesh stale.
 */
#include "ui/Text.h"

#include "base/Log.h"
#include "render/Font.h"
#include "render/Texture.h"
#include "scene/Fields.h"
#include "scene/SceneObject.h"
#include "ui/Canvas.h"

namespace Engine
{

void Text::Describe(Fields<Text>& fields)
{
    fields.Include(&Graphic::Describe);
    fields.Add("m_Text", &Text::text, &Text::SetText);
    fields.Add("font", &Text::font, &Text::SetFont);
    fields.Add("fontSize", &Text::fontSize, &Text::SetFontSize);
    fields.Add("fontStyle", &Text::fontStyle, &Text::SetFontStyle);
    fields.Add("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing);
    fields.Add("richText", &Text::supportRichText, &Text::SetSupportRichText);
    fields.Add("alignment", &Text::alignment, &Text::SetAlignment);
    fields.Add("alignByGeometry", &Text::alignByGeometry, &Text::SetAlignByGeometry);
    fields.Add("horizontalOverflow", &Text::horizontalOverflow, &Text::SetHorizontalOverflow);
    fields.Add("verticalOverflow", &Text::verticalOverflow, &Text::SetVerticalOverflow);
    fields.Add("resizeTextForBestFit", &Text::resizeTextForBestFit, &Text::SetResizeTextForBestFit);
    fields.Add("resizeTextMinSize", &Text::resizeTextMinSize, &Text::SetResizeTextMinSize);
    fields.Add("resizeTextMaxSize", &Text::resizeTextMaxSize, &Text::SetResizeTextMaxSize);
}

// `layout` is false for values that move glyphs within the rectangle without altering the
// preferred size, such as the alignment. An equal value returns before anything is marked dirty.
template <class V>
void Text::Change(V& field, V value, bool layout)
{
    if (field == value)
        return;
    field = std::move(value);
    SetVerticesDirty();
    if (layout)
        SetLayoutDirty();
}

void Text::SetText(std::string value)
{
    // Compared before Change moves the string away. New text may warn about invalid bytes again,
    // while setting the same text stays quiet.
    if (value != m_Text)
        m_WarnedInvalid = false;
    Change(m_Text, std::move(value));
}

void Text::SetFont(Ref<Font> value)
{
    Change(m_Font, std::move(value));
}
void Text::SetFontSize(int value)
{
    Change(m_FontSize, value);
}
void Text::SetFontStyle(FontStyle value)
{
    Change(m_FontStyle, value);
}
void Text::SetLineSpacing(float value)
{
    Change(m_LineSpacing, value);
}
void Text::SetSupportRichText(bool value)
{
    Change(m_RichText, value);
}
void Text::SetAlignment(TextAnchor value)
{
    Change(m_Alignment, value, false);
}
void Text::SetAlignByGeometry(bool value)
{
    Change(m_AlignByGeometry, value, false);
}
void Text::SetHorizontalOverflow(HorizontalWrapMode value)
{
    Change(m_HorizontalOverflow, value);
}
void Text::SetVerticalOverflow(VerticalWrapMode value)
{
    Change(m_VerticalOverflow, value);
}
void Text::SetResizeTextForBestFit(bool value)
{
    Change(m_BestFit, value);
}
void Text::SetResizeTextMinSize(int value)
{
    Change(m_MinSize, value);
}
void Text::SetResizeTextMaxSize(int value)
{
    Change(m_MaxSize, value);
}

// The result is always above zero, falling back to 1 without a canvas or a positive scale, because
// callers divide by it.
float Text::pixelsPerUnit() const
{
    const Canvas* shown = canvas();
    return shown && shown->scaleFactor() > 0 ? shown->scaleFactor() : 1.0f;
}

TextGenerationSettings Text::GetGenerationSettings(glm::vec2 extents) const
{
    const float scale = pixelsPerUnit();
    TextGenerationSettings settings;
    settings.font = m_Font;
    // Pixel sizes are cut to whole numbers: 15 at a scale of 1.5 is 22.5 and becomes 22.
    settings.fontSize = static_cast<int>(static_cast<float>(m_FontSize) * scale);
    settings.fontStyle = m_FontStyle;
    settings.lineSpacing = m_LineSpacing;
    settings.richText = m_RichText;
    settings.textAnchor = m_Alignment;
    settings.alignByGeometry = m_AlignByGeometry;
    settings.horizontalOverflow = m_HorizontalOverflow;
    settings.verticalOverflow = m_VerticalOverflow;
    settings.resizeTextForBestFit = m_BestFit;
    settings.resizeTextMinSize = static_cast<int>(static_cast<float>(m_MinSize) * scale);
    settings.resizeTextMaxSize = static_cast<int>(static_cast<float>(m_MaxSize) * scale);
    settings.color = color();
    settings.generationExtents = extents * scale;
    // Places the lower corner relative to the pivot. Extents of 200 by 100 with a centred pivot at
    // scale 2 give a 400 by 200 pixel area starting at (-200, -100).
    settings.rectMin = -rectTransform().pivot() * extents * scale;
    return settings;
}

void Text::Populate(TextGenerator& generator, glm::vec2 extents)
{
    // On false, neither the warning nor the font watch is touched.
    if (!generator.Populate(m_Text, GetGenerationSettings(extents)))
        return;
    if (generator.invalidBytes() > 0 && !m_WarnedInvalid)
    {
        m_WarnedInvalid = true;
        Log::Warning("Text on '{}': {} byte(s) of invalid UTF-8, the first at byte {}, drawn as U+FFFD",
                     sceneObject().name(), generator.invalidBytes(), generator.firstInvalidByte());
    }
    // Watches the font the generator reports, not m_Font, which may be empty while the default
    // font is drawn.
    WatchFont(generator.font());
}

const TextGenerator& Text::cachedTextGenerator()
{
    // m_Populating stays unset here, so an atlas rebuild during this call still marks an active
    // label's mesh dirty, as the mesh was built from earlier coordinates.
    Populate(m_Generator, rectTransform().rect().size());
    return m_Generator;
}

void Text::OnPopulateMesh(VertexHelper& mesh)
{
    // Makes OnFontTextureRebuilt ignore a rebuild caused by this very layout, since the quads are
    // read only after it ends.
    m_Populating = true;
    Populate(m_Generator, rectTransform().rect().size());
    m_Populating = false;
    // Converts pixels back to canvas units: at scale 2, an edge at pixel 40 lands at 20.
    const float unit = 1.0f / pixelsPerUnit();
    for (const TextQuad& quad : m_Generator.quads())
    {
        const glm::vec2 min = quad.min * unit, max = quad.max * unit;
        const UIVertex corners[4] = {
            {{min.x, min.y, 0}, quad.color, {quad.uvMin.x, quad.uvMin.y}, {0, 0}},
            {{min.x, max.y, 0}, quad.color, {quad.uvMin.x, quad.uvMax.y}, {0, 1}},
            {{max.x, max.y, 0}, quad.color, {quad.uvMax.x, quad.uvMax.y}, {1, 1}},
            {{max.x, min.y, 0}, quad.color, {quad.uvMax.x, quad.uvMin.y}, {1, 0}},
        };
        mesh.AddUIVertexQuad(corners);
    }
}

Texture* Text::mainTexture() const
{
    // Prefers the font of the last layout, so that the texture matches the quads' coordinates.
    // Before the first layout it uses the assigned font, then the default one.
    const Ref<Font>& drawn = m_Generator.font() ? m_Generator.font() : m_Font;
    const Ref<Font> font = drawn ? drawn : Font::Default();
    return font ? font->texture().get() : Graphic::mainTexture();
}

float Text::preferredWidth() const
{
    auto settings = GetGenerationSettings({0, 0});
    // Best fit is turned off so that the text is measured at its set font size, not at one fitted
    // to these extents.
    settings.resizeTextForBestFit = false;
    return m_LayoutGenerator.GetPreferredWidth(m_Text, settings) / pixelsPerUnit();
}

float Text::preferredHeight() const
{
    // Only the width matters to the wrapping; the height is what is being asked for.
    auto settings = GetGenerationSettings({rectTransform().rect().width, 0});
    settings.resizeTextForBestFit = false;
    return m_LayoutGenerator.GetPreferredHeight(m_Text, settings) / pixelsPerUnit();
}

Text::~Text()
{
    // The handler is bound to this object, so it must be gone before the object is. OnDisable
    // alone is not enough, because cachedTextGenerator can start a watch on a disabled label.
    WatchFont(nullptr);
}

void Text::OnEnable()
{
    Graphic::OnEnable();
    // OnDisable dropped the watch, and a Populate that returns false would not restore it.
    if (m_Generator.font())
        WatchFont(m_Generator.font());
}

void Text::OnDisable()
{
    WatchFont(nullptr);
    Graphic::OnDisable();
}

void Text::WatchFont(const Ref<Font>& font)
{
    if (font == m_Watched)
        return;
    // Leaves the old font before m_Watched is overwritten, as the handler could not be removed
    // from it afterwards.
    if (m_Watched)
        m_Watched->onTextureRebuilt.Remove(m_OnRebuilt);
    m_Watched = font;
    if (!m_Watched)
        return;
    // Bound once and kept, so that Remove is given the same handler that Add received.
    if (!m_OnRebuilt)
        m_OnRebuilt = Event<>::Handler::Bind(*this, &Text::OnFontTextureRebuilt);
    m_Watched->onTextureRebuilt.Add(m_OnRebuilt);
}

void Text::OnFontTextureRebuilt()
{
    // This label's own layout is what grew the atlas; its coordinates are already current.
    if (m_Populating || !isActiveAndEnabled())
        return;
    SetVerticesDirty();
    // Graphics drawn this frame may already have been rebuilt against the old atlas: redo this one now.
    if (CanvasUpdateRegistry::IsRebuildingGraphics())
        Rebuild(CanvasUpdate::PreRender);
}

} // namespace Engine

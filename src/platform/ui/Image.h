#pragma once

#include "base/Ref.h"
#include "ui/Graphic.h"
#include "ui/LayoutInterfaces.h"

#include <vector>

namespace Engine
{

class Sprite;
struct ImageGridSpan;

/// A sprite drawn in a rectangle: stretched (simple), with its borders kept (sliced), repeated at its own size
/// (tiled: the middle repeats between the borders when it has some) or partly shown (filled: a share of the
/// width or height from `fillOrigin`, or a sector swept about a corner, an edge's middle or the centre). Without
/// a sprite it is a plain rectangle in its colour, which a fill also cuts. Its preferred size is the sprite's own.
/// Main thread only.
class Image : public Graphic, public ILayoutElement
{
public:
    enum class Type
    {
        Simple,
        Sliced,
        Tiled,
        Filled,
    };
    enum class FillMethod
    {
        Horizontal,
        Vertical,
        Radial90,
        Radial180,
        Radial360,
    };

    const Ref<Sprite>& sprite() const noexcept { return m_Sprite; }
    void SetSprite(Ref<Sprite> value);
    /// Shown in place of `sprite` while set.
    const Ref<Sprite>& overrideSprite() const noexcept { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }
    void SetOverrideSprite(Ref<Sprite> value);
    Type type() const noexcept { return m_Type; }
    void SetType(Type value);
    bool preserveAspect() const noexcept { return m_PreserveAspect; }
    void SetPreserveAspect(bool value);
    bool fillCenter() const noexcept { return m_FillCenter; }
    void SetFillCenter(bool value);
    /// Sectors are measured so that each quarter of the rectangle (about the centre, an edge or a corner) takes
    /// an equal share of `fillAmount`, whatever the rectangle's shape.
    FillMethod fillMethod() const noexcept { return m_FillMethod; }
    void SetFillMethod(FillMethod value);
    /// 0..1 (values outside are clamped).
    float fillAmount() const noexcept { return m_FillAmount; }
    void SetFillAmount(float value);
    bool fillClockwise() const noexcept { return m_FillClockwise; }
    void SetFillClockwise(bool value);
    /// Where a fill starts: for horizontal 0 left, 1 right; vertical 0 bottom, 1 top; a quarter sector 0 lower
    /// left, 1 upper left, 2 upper right, 3 lower right; a half 0 bottom, 1 left, 2 top, 3 right; a whole turn 0
    /// bottom, 1 right, 2 top, 3 left. Other values count modulo the number of origins.
    int fillOrigin() const noexcept { return m_FillOrigin; }
    void SetFillOrigin(int value);
    float pixelsPerUnitMultiplier() const noexcept { return m_PixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);

    /// Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    bool hasBorder() const;

    Texture* mainTexture() const override;
    void SetNativeSize() override;

    float preferredWidth() const override;
    float preferredHeight() const override;

    static void Describe(Fields<Image>& fields);

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    void AddSimple(VertexHelper& mesh) const;
    void AddSliced(VertexHelper& mesh) const;
    void AddTiled(VertexHelper& mesh) const;
    void AddFilled(VertexHelper& mesh) const;
    void AddGrid(VertexHelper& mesh, const std::vector<ImageGridSpan>& columns,
                 const std::vector<ImageGridSpan>& rows) const;
    /// The rectangle, narrowed to the sprite's shape when `preserveAspect` is set.
    RectTransform::Rect DrawingRect() const;
    /// The sprite's borders (left, bottom, right, top) in canvas units, shrunk together on an axis where the
    /// rectangle is smaller than both.
    glm::vec4 BorderEdges(RectTransform::Rect rect) const;

    Ref<Sprite> m_Sprite;
    Ref<Sprite> m_OverrideSprite;
    Type m_Type = Type::Simple;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    FillMethod m_FillMethod = FillMethod::Radial360;
    float m_FillAmount = 1.0f;
    bool m_FillClockwise = true;
    int m_FillOrigin = 0;
    float m_PixelsPerUnitMultiplier = 1.0f;
};

} // namespace Engine

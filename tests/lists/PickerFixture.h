#pragma once

#include "ListFixture.h"
#include "client/ui/lists/UIPickViewCell.h"
#include "scene/RectTransform.h"
#include "scene/World.h"

#include <vector>

namespace Testing
{

using Direction = Velk::UIScroller::Direction;

/// A picker over the 60x60 view at (20, 20), with a cell template 20 long along the axis and 60 across (a
/// graphic, so that it takes taps). The settings are set before the picker wakes; items are numbers. What the
/// picker reports is written down in `picked` (snaps), `bound` (cell inits) and `tapped` (cell clicks).
class PickerFixture : public ListFixture
{
protected:
    Engine::SceneObject* view = &AddView("Picker");
    Velk::UIPickView* picker = nullptr;
    Velk::UIPickViewCell* cell = nullptr;
    std::vector<int> picked;
    std::vector<int> bound;
    std::vector<std::string> tapped;

    struct Settings
    {
        Direction direction = Direction::Vertical;
        float spacing = 0;
        float scale = 2;
        float threshold = 100;
    };

    Velk::UIPickView& MakePicker(const Settings& settings)
    {
        const bool vertical = settings.direction == Direction::Vertical;
        Engine::Image& image =
            AddImage("Cell", 0x808080FFu, {0, 0}, vertical ? glm::vec2(60, 20) : glm::vec2(20, 60), view);
        auto& rect = *image.sceneObject().rectTransform();
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetAnchorMax({0.5f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetAnchoredPosition({0, 0});
        cell = &image.sceneObject().AddComponent<Velk::UIPickViewCell>();
        view->SetActive(false);
        picker = &view->AddComponent<Velk::UIPickView>();
        picker->m_CellTemp = cell;
        picker->m_Direction = settings.direction;
        picker->m_Spacing = settings.spacing;
        picker->m_Scale = settings.scale;
        picker->m_SnapVelocityThreshold = settings.threshold;
        Listen(*picker);
        view->SetActive(true);
        return *picker;
    }

    /// Destroys the picker and its view, for the next case of a table, and forgets what it reported.
    void Fresh()
    {
        Engine::DestroyImmediate(view);
        view = &AddView("Picker");
        picked.clear();
        bound.clear();
        tapped.clear();
    }

    Velk::UIPickView& MakePicker() { return MakePicker(Settings{}); }

    void Listen(Velk::UIPickView& front)
    {
        front.onSnapCompleted.Add([this](Velk::UIPickView&, int index) { picked.push_back(index); });
        front.onCellInit.Add([this](Velk::UIPickView&, Velk::UIPickViewCell&, const Velk::ItemData& data)
                             { bound.push_back(ValueOf(data)); });
        front.onCellClick.Add(
            [this](Velk::UIPickView&, Velk::UIPickViewCell& c, Engine::SceneObject& target, const Velk::ItemData& d)
            { tapped.push_back(c.sceneObject().name() + "/" + target.name() + "=" + std::to_string(ValueOf(d))); });
    }

    void Fill(int count, int from = 0)
    {
        for (int i = 0; i < count; ++i)
            picker->AddData(Item(from + i));
    }

    Velk::UIPickView::PickView& wheel() const { return *picker->pickView(); }
    /// The strip's position along the axis.
    float Position() const
    {
        const glm::vec2 at = wheel().content()->anchoredPosition();
        return picker->m_Direction == Direction::Vertical ? at.y : at.x;
    }
    void Place(float along)
    {
        wheel().content()->SetAnchoredPosition(picker->m_Direction == Direction::Vertical ? glm::vec2(0, along)
                                                                                          : glm::vec2(along, 0));
    }
    /// Long enough for any spring and glide to end.
    void Settle() { Frames(120); }
};

} // namespace Testing

#pragma once

#include "ListFixture.h"
#include "scene/RectTransform.h"

#include <map>
#include <vector>

namespace Testing
{

/// A vertical table over the 60x60 view, with one cell template "row" of 60x20 (a graphic, so that it takes
/// clicks) and a dimmed and a selected state object inside it. Items are numbers.
class TableFixture : public ListFixture
{
protected:
    Engine::SceneObject& view = AddView("Table");
    Velk::UITableViewCell& row = MakeTemplate("row", {60, 20});
    Velk::UITableView& table = MakeTable();

    Velk::UITableViewCell& MakeTemplate(const std::string& identifier, glm::vec2 size,
                                        Velk::UITableViewCell::Mode mode = Velk::UITableViewCell::Mode::Fixed)
    {
        Engine::Image& image = AddImage("Cell-" + identifier, 0x808080FFu, {0, 0}, size, &view);
        auto& rect = *image.sceneObject().rectTransform();
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        rect.SetPivot({0, 1});
        auto& cell = image.sceneObject().AddComponent<Velk::UITableViewCell>();
        cell.identifier = identifier;
        cell.mode = mode;
        cell.m_DimmedState = &AddImage("Dimmed", 0x404040FFu, {0, 0}, {4, 4}, &image.sceneObject()).sceneObject();
        cell.m_SelectedState = &AddImage("Selected", 0xFF0000FFu, {0, 0}, {4, 4}, &image.sceneObject()).sceneObject();
        return cell;
    }

    Velk::UITableView& MakeTable()
    {
        auto& component = view.AddComponent<Velk::UITableView>();
        component.m_CellList.emplace_back(row);
        return component;
    }

    void Fill(int count, int from = 0)
    {
        for (int i = 0; i < count; ++i)
            table.AddData(Item(from + i));
    }

    /// Item number by cell slot of every active cell.
    std::map<int, int> Shown() const
    {
        std::map<int, int> shown;
        for (Velk::UITableViewCell* cell : table.activeCells())
            shown[cell->cellIndex] = ValueOf(table.GetData(*cell));
        return shown;
    }

    /// The slots of the active cells, in order.
    std::vector<int> Slots() const
    {
        std::vector<int> slots;
        for (const auto& [slot, value] : Shown())
            slots.push_back(slot);
        return slots;
    }

    static glm::vec3 Local(const Velk::UITableViewCell& cell) { return cell.transform().localPosition(); }
};

} // namespace Testing

#pragma once

#include "ListFixture.h"
#include "client/ui/lists/UIScrollView.h"
#include "scene/Instantiate.h"
#include "scene/Template.h"
#include "scene/Transform.h"
#include "scene/World.h"

#include <string>

namespace Testing
{

/// A paged view over the fixture's 60x60 view at (20, 20), made from a template with `settings` (fields of the
/// view), whose page template "Page" is a 60x60 image (its full-screen image) with a button "Knob" of 20x20 in its
/// middle. Pages are 60
/// long on either axis, so a drag flips a page past 4 units.
class PagesFixture : public ListFixture
{
protected:
    Velk::UIScrollView& MakePages(const std::string& settings = "{}", int count = 0)
    {
        const std::string stored = R"({ "name": "Pages", "components": [
            { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [60, 60],
                                 "anchoredPosition": [20, 20] } },
            { "Image": {} },
            { "Velk.UIScrollView": )" +
                                   settings + R"( } ],
          "children": [
            { "name": "Page", "active": false, "components": [
                { "RectTransform": { "sizeDelta": [60, 60] } }, { "Image": {} },
                { "Velk.UIScrollViewCell": { "m_Identifier": "page", "m_FullImage": { "object": "Page", "component": "Image" } } } ],
              "children": [ { "name": "Knob", "components": [
                  { "RectTransform": { "sizeDelta": [20, 20] } }, { "Image": {} },
                  { "Button": { "transition": "None" } } ] } ] } ] })";
        Engine::SceneObject& object =
            Engine::Instantiate(*Engine::Template::Read(stored, "UI/Pages.prefab"), &canvasObject.transform());
        Velk::UIScrollView& view = *object.GetComponent<Velk::UIScrollView>();
        view.AddCellTemplate(&object.transform().GetChild(0).sceneObject());
        for (int i = 0; i < count; ++i)
            view.AddData(Item(i), "page");
        return view;
    }

    /// How far the content has moved from page 0 along the view's axis.
    static float Scroll(const Velk::UIScrollView& view)
    {
        const glm::vec2 at = view.content()->anchoredPosition();
        return view.m_Movement == Velk::UIScrollView::Movement::Vertical ? at.y : -at.x;
    }

    /// Settles a view on `page` through a rebuild.
    void StartOn(Velk::UIScrollView& view, int page)
    {
        Frame();
        view.LookAt(page);
        Frames(2);
    }
};

} // namespace Testing

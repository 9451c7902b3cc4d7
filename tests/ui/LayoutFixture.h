#pragma once

#include "UiFixture.h"
#include "ui/LayoutElement.h"

#include <ostream>

namespace Testing
{

/// A child's place in its group, measured from the group's upper left corner: x to the right, top downwards.
struct Box
{
    float x, top, width, height;
};

inline std::ostream& operator<<(std::ostream& out, const Box& box)
{
    return out << "{" << box.x << ", " << box.top << ", " << box.width << ", " << box.height << "}";
}

/// The overlay canvas with helpers that make a group's object and its children and read where they ended up.
class LayoutFixture : public UiFixture
{
protected:
    /// An object of `size` at the canvas's lower left corner, carrying a new T.
    template <class T>
    T& AddGroup(glm::vec2 size, const std::string& name = "Group")
    {
        auto& object = Engine::SceneObject::Create(name, &canvasObject.transform());
        auto& rect = object.UseRectTransform();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition({0, 0});
        return object.AddComponent<T>();
    }

    /// A child of `parent` of its own size `own`, with a layout element that offers min, preferred and flexible
    /// sizes (-1: unset).
    Engine::LayoutElement& AddElement(Engine::SceneObject& parent, glm::vec2 min, glm::vec2 preferred,
                                      glm::vec2 flexible = {-1, -1}, glm::vec2 own = {7, 7})
    {
        auto& child = Engine::SceneObject::Create("Child" + std::to_string(parent.childCount()), &parent.transform());
        child.UseRectTransform().SetSizeDelta(own);
        auto& element = child.AddComponent<Engine::LayoutElement>();
        element.SetMinWidth(min.x);
        element.SetMinHeight(min.y);
        element.SetPreferredWidth(preferred.x);
        element.SetPreferredHeight(preferred.y);
        element.SetFlexibleWidth(flexible.x);
        element.SetFlexibleHeight(flexible.y);
        return element;
    }

    static Box Placed(const Engine::RectTransform& child, const Engine::RectTransform& group)
    {
        glm::vec3 c[4], g[4];
        child.GetWorldCorners(c);
        group.GetWorldCorners(g);
        return {c[1].x - g[1].x, g[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
    }

    static void ExpectBox(const Box& actual, const Box& expected)
    {
        constexpr float kClose = 0.01f;
        const bool same = std::abs(actual.x - expected.x) < kClose && std::abs(actual.top - expected.top) < kClose &&
                          std::abs(actual.width - expected.width) < kClose &&
                          std::abs(actual.height - expected.height) < kClose;
        EXPECT_TRUE(same) << "placed at " << actual << ", expected " << expected;
    }
};

} // namespace Testing

#pragma once

#include "scene/Asset.h"
#include "scene/ComponentType.h"
#include "scene/Fields.h"
#include "scene/Instantiate.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "scene/Template.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Testing
{

/// Component classes with stored fields of every kind, registered once for the scene tests.
enum class Direction
{
    Horizontal = 0,
    Vertical = 1,
};
enum class Unnamed
{
    First = 0,
    Seventh = 7,
};

struct Padding
{
    int left = 0;
    int right = 0;
    static void Describe(Engine::Fields<Padding>& fields)
    {
        fields.Add("left", &Padding::left);
        fields.Add("right", &Padding::right);
    }
};

class Button : public Engine::Component
{
public:
    int m_Clicks = 0;
    static void Describe(Engine::Fields<Button>& fields) { fields.Add("m_Clicks", &Button::m_Clicks); }
};

/// Stands for a drawn graphic.
class Panel : public Engine::Component
{
public:
    glm::vec4 m_Color{1.0f};
    static void Describe(Engine::Fields<Panel>& fields) { fields.Add("m_Color", &Panel::m_Color); }
};

/// A button that counts as one for references typed `Button`.
class FancyButton : public Button
{
};

/// Every plain value kind, and a property whose setter counts its calls.
class Gauge : public Engine::Component
{
public:
    bool m_Flag = false;
    int m_Count = 0;
    std::uint8_t m_Small = 0;
    std::int64_t m_Big = 0;
    std::uint64_t m_Huge = 0;
    float m_Ratio = 0;
    double m_Precise = 0;
    std::string m_Label;
    Direction m_Direction = Direction::Horizontal;
    Unnamed m_Unnamed = Unnamed::First;
    glm::vec2 m_Size{0.0f};
    glm::vec3 m_Offset{0.0f};
    glm::vec4 m_Color{1.0f};
    glm::quat m_Turn{1.0f, 0.0f, 0.0f, 0.0f};
    Padding m_Padding;
    std::vector<int> m_Steps;
    std::vector<Padding> m_Margins;
    std::vector<bool> m_Switches;
    std::vector<std::vector<std::string>> m_Table;

    float speed() const { return m_Speed; }
    void SetSpeed(float speed)
    {
        m_Speed = speed;
        ++speedSets;
    }
    int speedSets = 0;

    static void Describe(Engine::Fields<Gauge>& fields);

private:
    float m_Speed = 1.0f;
};

class Note final : public Engine::Asset
{
public:
    explicit Note(std::string name) : Asset(std::move(name)) {}
};

struct Slot
{
    std::string label;
    Engine::Handle<Engine::SceneObject> target;
    static void Describe(Engine::Fields<Slot>& fields)
    {
        fields.Add("label", &Slot::label);
        fields.Add("target", &Slot::target);
    }
};

/// Every kind of reference.
class Link : public Engine::Component
{
public:
    Engine::Handle<Engine::SceneObject> m_Object;
    Engine::Handle<Button> m_Button;
    Engine::Handle<Engine::Component> m_Any;
    Engine::Handle<Engine::RectTransform> m_Rect;
    std::vector<Engine::Handle<Button>> m_Buttons;
    Slot m_Slot;
    Engine::Ref<Note> m_Note;

    static void Describe(Engine::Fields<Link>& fields);
};

/// A list of controls, as a view's template carries them.
class Collection : public Engine::Component
{
public:
    std::vector<Engine::Handle<Engine::Component>> components;
    static void Describe(Engine::Fields<Collection>& fields) { fields.Add("components", &Collection::components); }
};

/// Writes its wake-up into `trace`, with what its fields say at that moment.
class Probe : public Engine::Component
{
public:
    static std::string* trace;
    std::string m_Label;
    Engine::Handle<Engine::Component> m_Peer; // a handle member cannot name its own class

    void Awake() override;
    void OnEnable() override;
    static void Describe(Engine::Fields<Probe>& fields)
    {
        fields.Add("m_Label", &Probe::m_Label);
        fields.Add("m_Peer", &Probe::m_Peer);
    }
};

/// Holds the template its object was copied from, as the asset store's marker does.
class Keeper : public Engine::Component
{
public:
    Engine::Ref<const Engine::Template> held;
    int copies = 0;
    void OnCopied(const Engine::CopyOrigin& origin)
    {
        held = origin.sourceTemplate;
        ++copies;
    }
};

/// The object's component of class T; a test failure (thrown) when it has none.
template <class T>
T& Get(const Engine::SceneObject& object)
{
    T* found = object.GetComponent<T>();
    if (!found)
        throw std::logic_error("the object '" + object.name() + "' lacks a component it should have");
    return *found;
}

/// Registers the classes and names above (once; later calls do nothing).
void RegisterStoredClasses();

/// Reads a template from text, named "Test.prefab" in messages.
Engine::Ref<Engine::Template> ReadTemplate(const std::string& text);

/// The message of the format failure that reading `text` raises, or "" when it reads.
std::string ReadFailure(const std::string& text);

} // namespace Testing

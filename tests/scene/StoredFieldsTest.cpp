/*
 * Reads small JSON templates and checks either the values that arrive in component fields or the
 * exact message when the text is refused. The fixture registers the test classes first, since
 * templates name them. Successful reads go through ReadOne or ReadTemplate and are inspected on
 * the resulting object tree. Refusals are mostly kept as tables of BadValue rows, which a loop
 * wraps in a full template, passes to ReadFailure and compares. Tests with asset references
 * install a resolver before reading, because it is asked during the read.
 */
#include "StoredClasses.h"
#include "scene/AssetResolver.h"
#include "scene/RectTransform.h"
#include "support/PlayerFixture.h"

#include <glm/gtc/epsilon.hpp>

using Engine::SceneObject;
using namespace Testing;

namespace
{
class StoredFields : public PlayerFixture
{
protected:
    // GoogleTest calls this before each test of the fixture, so it depends on repeated
    // registration doing nothing.
    void SetUp() override { RegisterStoredClasses(); }

    /// Reads one object whose only component is `component` with `fields` (a JSON object's text).
    Engine::Ref<Engine::Template> ReadOne(const std::string& component, const std::string& fields)
    {
        // The braces belong to the caller's text: "Gauge" with { "m_Count": 3 } becomes {
        // "components": [ { "Gauge": { "m_Count": 3 } } ] }. Nothing is escaped.
        return ReadTemplate(R"({ "components": [ { ")" + component + R"(": )" + fields + " } ] }");
    }
};

// One refused input: the JSON object with the component's fields, and the message expected without
// its "Test.prefab: " prefix, which the loops add.
struct BadValue
{
    const char* fields;
    const char* message;
};
} // namespace

TEST_F(StoredFields, EveryValueKindIsRead)
{
    // Several values sit at a limit: 255 is the largest std::uint8_t and 18446744073709551615 the
    // largest std::uint64_t. The magnitude of m_Big is 2^53 + 1, the first integer a double cannot
    // hold, so a detour through double would end in 992 instead of 993.
    auto stored = ReadOne("Gauge", R"({
        "m_Flag": true, "m_Count": -12, "m_Small": 255, "m_Big": -9007199254740993, "m_Huge": 18446744073709551615,
        "m_Ratio": 0.25, "m_Precise": 0.1, "m_Label": "\u00e9t\u00e9", "m_Direction": "Vertical", "m_Unnamed": 7,
        "m_Size": [1, 2], "m_Offset": [1, 2, 3], "m_Color": [1, 0.5, 0.25, 0], "m_Turn": [0, 0, 1, 0],
        "m_Padding": { "right": 4 }, "m_Steps": [3, 1, 2], "m_Margins": [ {}, { "left": 5 } ],
        "m_Switches": [true, false, true], "m_Table": [ ["a"], [], ["b", "c"] ], "speed": 3 })");
    const auto& gauge = Get<Gauge>(stored->root());
    EXPECT_TRUE(gauge.m_Flag);
    EXPECT_EQ(gauge.m_Count, -12);
    EXPECT_EQ(gauge.m_Small, 255);
    EXPECT_EQ(gauge.m_Big, -9007199254740993LL); // not rounded through a double
    EXPECT_EQ(gauge.m_Huge, 18446744073709551615ULL);
    EXPECT_EQ(gauge.m_Ratio, 0.25f);
    EXPECT_EQ(gauge.m_Precise, 0.1);
    EXPECT_EQ(gauge.m_Label, "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(gauge.m_Direction, Direction::Vertical);
    EXPECT_EQ(gauge.m_Unnamed, Unnamed::Seventh);
    EXPECT_EQ(gauge.m_Size, glm::vec2(1, 2));
    EXPECT_EQ(gauge.m_Offset, glm::vec3(1, 2, 3));
    EXPECT_EQ(gauge.m_Color, glm::vec4(1, 0.5f, 0.25f, 0));
    // The constructor used here takes w first, so the stored z of 1 is its last argument.
    EXPECT_EQ(gauge.m_Turn, glm::quat(0, 0, 0, 1)); // written x, y, z, w
    // The JSON gives only "right"; a field that is left out keeps its initial value.
    EXPECT_EQ(gauge.m_Padding.left, 0);
    EXPECT_EQ(gauge.m_Padding.right, 4);
    EXPECT_EQ(gauge.m_Steps, (std::vector<int>{3, 1, 2}));
    // An assertion, not an expectation, because the next line indexes the second element.
    ASSERT_EQ(gauge.m_Margins.size(), 2u);
    EXPECT_EQ(gauge.m_Margins[1].left, 5);
    // Worth its own check: std::vector<bool> packs its elements, so a reader cannot fill them
    // through a bool reference as it can with other vectors.
    EXPECT_EQ(gauge.m_Switches, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(gauge.m_Table, (std::vector<std::vector<std::string>>{{"a"}, {}, {"b", "c"}}));
    EXPECT_EQ(gauge.speed(), 3.0f);
    // Exactly one call: the stored value went through SetSpeed, and nothing else set the property
    // on the way.
    EXPECT_EQ(gauge.speedSets, 1);
}

TEST_F(StoredFields, EnumsTakeNamesAndNumbers)
{
    struct Case
    {
        const char* value;
        Direction direction;
    };
    // The raw literals keep their inner quotes, so "Horizontal" reaches the reader as a JSON
    // string, while 1 and 0 arrive as numbers.
    for (const Case& c : {Case{R"("Horizontal")", Direction::Horizontal}, Case{R"("Vertical")", Direction::Vertical},
                          Case{"1", Direction::Vertical}, Case{"0", Direction::Horizontal}})
    {
        auto stored = ReadOne("Gauge", std::string(R"({ "m_Direction": )") + c.value + " }");
        EXPECT_EQ(Get<Gauge>(stored->root()).m_Direction, c.direction) << c.value;
    }
    EXPECT_EQ(Engine::EnumNames::NameOf(Direction::Vertical), "Vertical");
    // An enum without registered names gives an empty string, not an error.
    EXPECT_EQ(Engine::EnumNames::NameOf(Unnamed::Seventh), "");
}

TEST_F(StoredFields, BadValuesNameTheFileAndTheField)
{
    // The path in a message grows with the nesting: the component's index and class, then the
    // field, then [index] or .name for each level below, as in m_Margins[1].left. The range rows
    // step just outside the type: 2147483648 is one more than the largest int, 256 and -1 miss
    // 0..255 by one, and 1e39 fits a double but not a float, which ends near 3.4e38.
    const BadValue cases[] = {
        {R"({ "m_Count": "3" })", "components[0].Gauge.m_Count: expected an integer, got a string"},
        {R"({ "m_Count": 1.5 })", "components[0].Gauge.m_Count: expected an integer, got a number"},
        {R"({ "m_Count": 2147483648 })",
         "components[0].Gauge.m_Count: 2147483648 is out of range -2147483648..2147483647"},
        {R"({ "m_Small": 256 })", "components[0].Gauge.m_Small: 256 is out of range 0..255"},
        {R"({ "m_Small": -1 })", "components[0].Gauge.m_Small: -1 is out of range 0..255"},
        {R"({ "m_Ratio": 1e39 })", "components[0].Gauge.m_Ratio: the number is out of range"},
        {R"({ "m_Flag": 1 })", "components[0].Gauge.m_Flag: expected true or false, got a number"},
        {R"({ "m_Label": null })", "components[0].Gauge.m_Label: expected a string, got null"},
        {R"({ "m_Direction": "Diagonal" })",
         "components[0].Gauge.m_Direction: unknown name 'Diagonal' (known: Horizontal, Vertical)"},
        {R"({ "m_Direction": [0] })", "components[0].Gauge.m_Direction: expected an integer, got an array"},
        {R"({ "m_Unnamed": "Seventh" })",
         "components[0].Gauge.m_Unnamed: 'Seventh': this field takes a number, its names are not registered"},
        {R"({ "m_Size": [1] })", "components[0].Gauge.m_Size: expected an array of 2 numbers"},
        {R"({ "m_Size": { "x": 1 } })", "components[0].Gauge.m_Size: expected an array, got an object"},
        {R"({ "m_Offset": [1, "2", 3] })", "components[0].Gauge.m_Offset[1]: expected a number, got a string"},
        {R"({ "m_Turn": [0, 0, 0] })", "components[0].Gauge.m_Turn: expected an array of 4 numbers"},
        {R"({ "m_Padding": { "top": 1 } })", "components[0].Gauge.m_Padding: unknown field 'top'"},
        {R"({ "m_Padding": [1, 2] })", "components[0].Gauge.m_Padding: expected an object, got an array"},
        {R"({ "m_Margins": [ {}, { "left": true } ] })",
         "components[0].Gauge.m_Margins[1].left: expected an integer, got a boolean"},
        {R"({ "m_Table": [ ["a", 1] ] })", "components[0].Gauge.m_Table[0][1]: expected a string, got a number"},
        {R"({ "m_Colour": [1, 1, 1, 1] })", "components[0].Gauge: unknown field 'm_Colour'"},
        {R"({ "enabled": "yes" })", "components[0].Gauge.enabled: expected true or false, got a string"},
        {R"({ "speed": "fast" })", "components[0].Gauge.speed: expected a number, got a string"},
    };
    // ReadFailure returns "" for text that reads, so a bad value that is accepted by mistake fails
    // the comparison as well.
    for (const BadValue& c : cases)
        EXPECT_EQ(ReadFailure(R"({ "components": [ { "Gauge": )" + std::string(c.fields) + " } ] }"),
                  std::string("Test.prefab: ") + c.message);
}

TEST_F(StoredFields, ReferencesLeadIntoTheTreeByPath)
{
    // The resolver is installed through a static call, so tests that read asset references set
    // their own instead of counting on an earlier one.
    Engine::AssetResolver::Set(
        [](const std::string& path, std::type_index type) -> Engine::Ref<Engine::Asset>
        {
            // The reader passes the type the field wants along with the path, and both have to
            // match.
            if (path == "Notes/first" && type == typeid(Note))
                return Engine::MakeRef<Note>("first");
            return nullptr;
        });
    // Paths start at the root and descend by child name: "" is the root itself, "A/Deep" its
    // grandchild. The Link stands before the RectTransform and the children it refers to, so its
    // references can only be settled once the whole tree has been built.
    auto stored = ReadTemplate(R"({ "name": "Root",
        "components": [ { "Link": {
            "m_Object": { "object": "A/Deep" }, "m_Button": { "object": "A" }, "m_Any": { "object": "A", "component": "Panel" },
            "m_Rect": { "object": "" }, "m_Buttons": [ { "object": "A" }, null, { "object": "A/Deep", "component": "FancyButton" } ],
            "m_Slot": { "label": "home", "target": { "object": "" } }, "m_Note": { "asset": "Notes/first" } } },
            { "RectTransform": {} } ],
        "children": [ { "name": "A", "components": [ { "Panel": {} }, { "Button": { "m_Clicks": 2 } } ],
                        "children": [ { "name": "Deep", "components": [ { "FancyButton": { "m_Clicks": 4 } } ] } ] } ] })");
    SceneObject& root = stored->root();
    // Children keep the order of the JSON array, so index 0 is "A" and, below it, "Deep".
    SceneObject& a = root.child(0);
    SceneObject& deep = a.child(0);
    const auto& link = Get<Link>(root);
    EXPECT_EQ(link.m_Object.TryGet(), &deep);
    // The reference names no component, so the field's own type decides: A carries a Panel too,
    // but the Button is taken.
    EXPECT_EQ(link.m_Button.TryGet(), a.GetComponent<Button>());
    // A field typed Component would fit anything on A, so here the "component" key makes the
    // choice.
    EXPECT_EQ(link.m_Any.TryGet(), a.GetComponent<Panel>());
    EXPECT_EQ(link.m_Rect.TryGet(), root.rectTransform()); // the transform made into a rect transform after the link
    ASSERT_EQ(link.m_Buttons.size(), 3u);
    EXPECT_EQ(link.m_Buttons[0].TryGet(), a.GetComponent<Button>());
    // A null entry keeps its place as an empty handle, which leaves the third reference at index
    // 2.
    EXPECT_FALSE(link.m_Buttons[1]);
    // The named class may derive from the field's: a FancyButton fits a handle to Button.
    EXPECT_EQ(link.m_Buttons[2].TryGet(), deep.GetComponent<FancyButton>());
    EXPECT_EQ(Get<FancyButton>(deep).m_Clicks, 4) << "a class without fields of its own takes its base's";
    EXPECT_EQ(link.m_Slot.target.TryGet(), &root);
    // Stops the test here if the asset was not resolved, since the next line dereferences it.
    ASSERT_NE(link.m_Note, nullptr);
    EXPECT_EQ(link.m_Note->name(), "first");
}

TEST_F(StoredFields, ReferencesThatLeadNowhereNameTheField)
{
    // Finds nothing for any path, which gives the "Notes/missing" row its failure. The rows about
    // objects never depend on it.
    Engine::AssetResolver::Set([](const std::string&, std::type_index) { return nullptr; });
    // All rows share one tree: A with a Button and a Panel, and B with no components listed. "B"
    // therefore leads to an object that lacks the class, while "A/B/C" fails on the path, as B is
    // a sibling of A and not its child. A Panel is refused for m_Button although A has one,
    // because the class does not fit. A FancyButton would fit, but B has none.
    const BadValue cases[] = {
        {R"({ "m_Button": { "object": "Nope" } })", "components[0].Link.m_Button: no object 'Nope'"},
        {R"({ "m_Button": { "object": "A/B/C" } })", "components[0].Link.m_Button: no object 'A/B/C'"},
        {R"({ "m_Button": { "object": "B" } })", "components[0].Link.m_Button: no Button on object 'B'"},
        {R"({ "m_Button": { "object": "" } })", "components[0].Link.m_Button: no Button on the root object"},
        {R"({ "m_Button": { "object": "A", "component": "Panel" } })",
         "components[0].Link.m_Button: a Panel does not fit this field"},
        {R"({ "m_Button": { "object": "B", "component": "FancyButton" } })",
         "components[0].Link.m_Button: no FancyButton on object 'B'"},
        {R"({ "m_Any": { "object": "A" } })",
         R"(components[0].Link.m_Any: the field takes any component: name its class with "component")"},
        {R"({ "m_Any": { "object": "A", "component": "Nope" } })",
         "components[0].Link.m_Any.component: unknown class 'Nope'"},
        {R"({ "m_Object": { "object": "A", "component": "Button" } })",
         "components[0].Link.m_Object: a reference to a scene object names no component"},
        {R"({ "m_Button": "A" })",
         R"(components[0].Link.m_Button: expected a reference { "object": path }, got a string)"},
        {R"({ "m_Button": { "object": "A", "extra": 1 } })", "components[0].Link.m_Button: unknown key 'extra'"},
        {R"({ "m_Button": { "object": 4 } })", "components[0].Link.m_Button.object: expected a string, got a number"},
        {R"({ "m_Buttons": [ { "object": "A" }, { "object": "Z" } ] })",
         "components[0].Link.m_Buttons[1]: no object 'Z'"},
        {R"({ "m_Slot": { "target": { "object": "Q" } } })", "components[0].Link.m_Slot.target: no object 'Q'"},
        {R"({ "m_Note": { "asset": "Notes/missing" } })", "components[0].Link.m_Note: no asset 'Notes/missing'"},
        {R"({ "m_Note": { "path": "x" } })",
         R"(components[0].Link.m_Note: expected a reference { "asset": path }, got an object)"},
    };
    // The row's field text is added to the output because many messages look alike.
    for (const BadValue& c : cases)
        EXPECT_EQ(
            ReadFailure(R"({ "components": [ { "Link": )" + std::string(c.fields) +
                        R"( } ], "children": [ { "name": "A", "components": [ { "Button": {} }, { "Panel": {} } ] },
                                                    { "name": "B" } ] })"),
            std::string("Test.prefab: ") + c.message)
            << c.fields;
}

TEST_F(StoredFields, AnAssetOfAnotherKindDoesNotFit)
{
    // A local asset class unrelated to Note, so it cannot be held by the Ref<Note> in Link.
    struct Other final : Engine::Asset
    {
        Other() : Asset("other") {}
    };
    // Ignores the requested type and returns the wrong kind. The reader has to check what a
    // resolver hands back instead of relying on it to respect the type.
    Engine::AssetResolver::Set([](const std::string&, std::type_index) { return Engine::MakeRef<Other>(); });
    EXPECT_EQ(ReadFailure(R"({ "components": [ { "Link": { "m_Note": { "asset": "Notes/first" } } } ] })"),
              "Test.prefab: components[0].Link.m_Note: the asset is of another kind than the field");
}

TEST_F(StoredFields, TransformsTakeTheirPlacement)
{
    // Covers the ways to give a placement: Euler angles in degrees on the root, a quaternion in x,
    // y, z, w order on "Turned", and anchors on "Rect".
    auto stored = ReadTemplate(R"({ "components": [ { "Transform": {
        "localPosition": [1, 2, 3], "localEulerAngles": [0, 90, 0], "localScale": [2, 2, 2] } } ],
      "children": [ { "name": "Turned", "components": [ { "Transform": { "localRotation": [0, 0, 1, 0] } } ] },
                    { "name": "Rect", "components": [ { "RectTransform": {
                        "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0], "sizeDelta": [-20, -20],
                        "anchoredPosition": [10, 10], "localPosition": [0, 0, 5] } } ] } ] })");
    const Engine::Transform& root = stored->root().transform();
    EXPECT_EQ(root.localPosition(), glm::vec3(1, 2, 3));
    // Compared within 1e-4 for each axis, since angles turned into a rotation and back may differ
    // by rounding.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(root.localEulerAngles(), glm::vec3(0, 90, 0), 1e-4f)));
    EXPECT_EQ(root.localScale(), glm::vec3(2));
    EXPECT_EQ(stored->root().child(0).transform().localRotation(), glm::quat(0, 0, 0, 1));
    const Engine::RectTransform* rect = stored->root().child(1).rectTransform();
    // A null here would mean that the object kept a plain transform; the lines below dereference
    // the pointer.
    ASSERT_NE(rect, nullptr);
    // The x and y of 0 in localPosition do not override the anchored position, even though that
    // key comes later in the text.
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(10, 10));
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(-20, -20));
    EXPECT_EQ(rect->localPosition().z, 5.0f); // the depth comes from the position, the rest from the anchors
    // Other components accept "enabled", as the Gauge row with a wrong type shows. For a transform
    // the key is unknown, whatever its value.
    EXPECT_EQ(ReadFailure(R"({ "components": [ { "Transform": { "enabled": false } } ] })"),
              "Test.prefab: components[0].Transform: unknown field 'enabled'");
}

TEST_F(StoredFields, DeclaringAFieldTwiceIsRefused)
{
    // Describes the same name twice. The class is local because no other test may find it
    // registered.
    struct Twice : Engine::Component
    {
        int value = 0;
        static void Describe(Engine::Fields<Twice>& fields)
        {
            fields.Add("value", &Twice::value);
            fields.Add("value", &Twice::value);
        }
    };
    // The exception comes out of Register itself, so the field list is examined at registration
    // and not when a template first uses the class.
    EXPECT_THROW(Engine::ComponentTypes::Register<Twice>("Twice"), Engine::ArgumentFailure);
    // A refused registration leaves no entry behind, and the name stays unknown.
    EXPECT_EQ(Engine::ComponentTypes::Find("Twice"), nullptr);
}

/*
 * Checks how JSON prefab text turns into a template, a detached object tree with its own
 * components and inner references. The text comes from data/Bag.prefab or is written inline, and a
 * test then inspects either the resulting tree or the message of the failure. Good input is
 * checked for values, for staying asleep and for ownership. Bad input is checked for the reported
 * place of the error, for surviving random damage and for limits on depth, array length and object
 * count. The stored classes are registered before a test body runs, since the inline texts and the
 * data file refer to them by name.
 */
#include "StoredClasses.h"
#include "scene/Layers.h"
#include "scene/RectTransform.h"
#include "scene/Scene.h"
#include "scene/World.h"
#include "support/PlayerFixture.h"

#include <fstream>
#include <gmock/gmock.h>
#include <random>
#include <sstream>

using Engine::SceneObject;
using testing::HasSubstr;
using testing::StartsWith;
using namespace Testing;

namespace
{
class TemplateFile : public PlayerFixture
{
protected:
    void SetUp() override { RegisterStoredClasses(); }

    // A file that can't be opened yields an empty string rather than an error, so a caller that
    // depends on the content has to check for that. The paths are relative to the working
    // directory of the test run.
    static std::string FileText(const std::string& path)
    {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Gives the template a path under "UI/" made from the last path segment: "data/Bag.prefab" is
    // read as "UI/Bag.prefab". Without a slash, rfind gives npos, npos + 1 wraps to 0 and the
    // whole path is kept.
    static Engine::Ref<Engine::Template> ReadFile(const std::string& path)
    {
        return Engine::Template::Read(FileText(path), "UI/" + path.substr(path.rfind('/') + 1));
    }

    /// Reading either works or fails with a format failure; anything else (another exception, a crash under the
    /// sanitizers) is a fault.
    static void ExpectReadOrFormatFailure(const std::string& text)
    {
        try
        {
            ReadTemplate(text);
        }
        catch (const Engine::FormatFailure& failure)
        {
            // Even an accepted failure must name the file first, so a message without its origin
            // fails the test.
            EXPECT_THAT(failure.Message(), StartsWith("Test.prefab: "));
        }
        catch (const std::exception& other)
        {
            ADD_FAILURE() << other.what() << "\nfor: " << text;
        }
    }
};

// A count of zero or less gives an empty string.
std::string Repeat(const std::string& piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}
} // namespace

TEST_F(TemplateFile, ReadsTheTreeAsWritten)
{
    auto bag = ReadFile("data/Bag.prefab");
    SceneObject& root = bag->root();
    EXPECT_EQ(bag->name(), "Bag");
    EXPECT_EQ(root.name(), "Bag");
    EXPECT_EQ(root.layer(), Engine::Layers::NameToLayer("UI"));
    // ASSERT rather than EXPECT, because the child accesses below rely on both children being
    // there.
    ASSERT_EQ(root.childCount(), 2u);
    SceneObject& close = root.child(0);
    SceneObject& content = root.child(1);
    SceneObject& icon = content.child(0);
    EXPECT_EQ(close.name(), "Close");
    EXPECT_EQ(close.layer(), 5) << "a child takes its parent's layer unless it names one";
    EXPECT_EQ(content.layer(), 9);
    // activeSelf is an object's own flag: the icon reports true although its parent, the content
    // object, is inactive.
    EXPECT_TRUE(root.activeSelf());
    EXPECT_FALSE(content.activeSelf());
    EXPECT_TRUE(icon.activeSelf());
    EXPECT_FALSE(Get<Panel>(icon).enabled());

    ASSERT_NE(close.rectTransform(), nullptr);
    EXPECT_EQ(close.rectTransform()->sizeDelta(), glm::vec2(80, 80));
    EXPECT_EQ(close.rectTransform()->anchoredPosition(), glm::vec2(10, -10));
    EXPECT_EQ(Get<Button>(close).m_Clicks, 3);
    EXPECT_EQ(Get<Panel>(root).m_Color, glm::vec4(1, 0.5f, 0.25f, 1));

    const auto& controls = Get<Collection>(root).components;
    ASSERT_EQ(controls.size(), 3u);
    // References in the file resolve to the components of this same tree, compared here by
    // address. The third one refers to nothing and tests false.
    EXPECT_EQ(controls[0].TryGet(), close.GetComponent<Button>());
    EXPECT_EQ(controls[1].TryGet(), icon.GetComponent<Panel>());
    EXPECT_FALSE(controls[2]);
}

TEST_F(TemplateFile, ItsObjectsNeverWakeAndStayOutOfTheScenes)
{
    std::string trace;
    // The static points at a local string, so it has to be cleared before this function returns;
    // the last line does that.
    Probe::trace = &trace;
    auto stored = ReadTemplate(R"({ "name": "Hidden", "components": [ { "Probe": { "m_Label": "p" } } ],
                                    "children": [ { "name": "Child", "components": [ { "Probe": { "m_Label": "c" } } ] } ] })");
    SceneObject& root = stored->root();
    // Switching off and on again would give a live object's components a reason to run their
    // callbacks. The two frames then leave time for deferred ones, and the trace must still be
    // empty.
    root.SetActive(false);
    root.SetActive(true);
    Frames(2);
    EXPECT_EQ(trace, "");
    EXPECT_FALSE(root.activeInHierarchy());
    EXPECT_TRUE(root.activeSelf());
    EXPECT_EQ(SceneObject::Find("Hidden"), nullptr);
    // Has to be checked before "Live" is created further down, as that object does join a scene.
    EXPECT_EQ(Engine::World::Current().activeScene().rootCount(), 0);

    // A template can be edited, but what is in it stays in it and ends with it.
    SceneObject& added = SceneObject::Create("Added", &root.transform());
    added.AddComponent<Probe>();
    SceneObject& live = SceneObject::Create("Live");
    // Moves across the border are refused both ways: out of the template here, into it on the next
    // line.
    EXPECT_THROW(root.child(0).transform().SetParent(&live.transform()), Engine::InvalidOperationFailure);
    EXPECT_THROW(live.transform().SetParent(&root.transform()), Engine::InvalidOperationFailure);
    EXPECT_THROW(root.DontDestroyOnLoad(), Engine::InvalidOperationFailure);
    // Unlike the moves above, destroying reports through the log instead of throwing, so the
    // message is announced before the call.
    log.Expect("Destroying the objects of a template is not permitted ('Child')");
    Engine::Destroy(&root.child(0));
    Frame();
    // The two are "Child", which outlived the Destroy call and the frame after it, and "Added".
    EXPECT_EQ(root.childCount(), 2u);
    EXPECT_EQ(trace, "");
    Probe::trace = nullptr;
}

TEST_F(TemplateFile, BrokenFilesGiveOneClearError)
{
    struct Case
    {
        std::string text;
        // Only the beginning of the message is compared, so a parser's own wording after the
        // position may vary where a case leaves it out.
        std::string message;
    };
    // Columns count from 1 and point at the character that broke the parse. The text cut off after
    // "[" has 30 characters and fails at column 31, just past its end; "tru }" fails at column 16,
    // the blank where an "e" was due. Two cases sit at the limits: 5000 brackets stop at the 200th
    // array, whose path is 199 times "[0]", before the wrong root type or the missing ends are
    // noticed, and 100000 times "0," plus a last "0" makes 100001 elements, one too many.
    const Case cases[] = {
        {"", "Test.prefab: parse error at line 1, column 1: syntax error while parsing value"},
        {R"({ "name": "A", "components": [)", "Test.prefab: parse error at line 1, column 31:"},
        {"{ \"name\": \"A\",\n  \"active\": tru }", "Test.prefab: parse error at line 2, column 16:"},
        {R"({ "name": "A", })", "Test.prefab: parse error at line 1, column 16:"},
        {R"({ "name": "A" } [])", "Test.prefab: parse error at line 1, column 17:"},
        {"{ \"name\": \"\xff\" }", "Test.prefab: parse error at line 1, column 12: syntax error while parsing value - "
                                   "invalid string: ill-formed UTF-8"},
        {R"({ "components": [ { "Gauge": { "m_Precise": 1e999 } } ] })",
         "Test.prefab: number overflow parsing '1e999' at line 1, column 49"},
        {"[]", "Test.prefab: expected an object, got an array"},
        {"null", "Test.prefab: expected an object, got null"},
        {R"({ "nmae": "A" })", "Test.prefab: unknown key 'nmae'"},
        {R"({ "name": "A", "name": "B" })", "Test.prefab: duplicate key 'name'"},
        {R"({ "components": [ { "Gauge": { "m_Count": 1, "m_Count": 2 } } ] })",
         "Test.prefab: components[0].Gauge: duplicate key 'm_Count'"},
        {R"({ "name": 3 })", "Test.prefab: name: expected a string, got a number"},
        {R"({ "active": "yes" })", "Test.prefab: active: expected true or false, got a string"},
        {R"({ "layer": "Nope" })", "Test.prefab: layer: unknown layer 'Nope'"},
        {R"({ "layer": 32 })", "Test.prefab: layer: 32 is out of range 0..31"},
        {R"({ "components": {} })", "Test.prefab: components: expected an array, got an object"},
        {R"({ "components": [ "Panel" ] })", "Test.prefab: components[0]: expected an object, got a string"},
        {R"({ "components": [ { "Panel": {} }, { "Nope": {} } ] })",
         "Test.prefab: components[1]: unknown class 'Nope'"},
        {R"({ "components": [ { "Panel": {}, "Button": {} } ] })",
         R"(Test.prefab: components[0]: expected one class name with its fields, as { "Image": { } })"},
        {R"({ "components": [ {} ] })",
         R"(Test.prefab: components[0]: expected one class name with its fields, as { "Image": { } })"},
        {R"({ "components": [ { "Panel": 3 } ] })",
         "Test.prefab: components[0].Panel: expected an object, got a number"},
        {R"({ "components": [ { "Transform": {} }, { "RectTransform": {} } ] })",
         "Test.prefab: components[1]: a second transform on one object"},
        {R"({ "children": [ { "name": "A", "children": [ { "components": [ { "Nope": {} } ] } ] } ] })",
         "Test.prefab: children[0].children[0].components[0]: unknown class 'Nope'"},
        {R"({ "children": [ {}, 7 ] })", "Test.prefab: children[1]: expected an object, got a number"},
        {Repeat("[", 5000), "Test.prefab: " + Repeat("[0]", 199) + ": nesting deeper than 200 levels"},
        {R"({ "components": [ { "Gauge": { "m_Steps": [)" + Repeat("0,", 100000) + "0] } } ] }",
         "Test.prefab: components[0].Gauge.m_Steps: an array of more than 100000 elements"},
    };
    // The input is shortened in the output because two of the cases are thousands of characters
    // long.
    for (const Case& c : cases)
        EXPECT_THAT(ReadFailure(c.text), StartsWith(c.message)) << c.text.substr(0, 80);
}

TEST_F(TemplateFile, MangledCopiesOfAGoodFileReadOrFailCleanly)
{
    const std::string good = FileText("data/Bag.prefab");
    // A missing data file would otherwise leave nothing to cut, and `random() % text.size()` below
    // would divide by zero.
    ASSERT_FALSE(good.empty());
    // Tries each proper prefix, from the empty text to the file without its last character.
    for (std::size_t length = 0; length < good.size(); ++length)
        ExpectReadOrFormatFailure(good.substr(0, length));

    // Seeded, so that a failure comes back on every run.
    std::mt19937 random(20261229);
    // Fragments that are likely to hit the grammar or the reader's own keys: brackets and
    // separators, numbers, keywords, known names and an escaped NUL character.
    const std::string pieces[] = {"{",
                                  "}",
                                  "[",
                                  "]",
                                  ",",
                                  ":",
                                  "\"",
                                  "null",
                                  "0",
                                  "-1",
                                  "1e40",
                                  "\"Close\"",
                                  "\"\"",
                                  "\"object\"",
                                  "\"component\"",
                                  "\"Button\"",
                                  "\"children\"",
                                  "true",
                                  "\\u0000"};
    for (int round = 0; round < 3000; ++round)
    {
        std::string text = good;
        // One to three edits per round, each applied to the result of the one before. The
        // generator is used directly with %, since the standard fixes the output of mt19937 but
        // not that of its distributions.
        for (int edits = 1 + static_cast<int>(random() % 3); edits > 0; --edits)
        {
            const std::size_t at = random() % text.size();
            const std::string& piece = pieces[random() % std::size(pieces)];
            switch (random() % 3)
            {
            case 0:
                // Removes one to eight characters; erase stops at the end of the text by itself.
                text.erase(at, 1 + random() % 8);
                break;
            case 1:
                text.insert(at, piece);
                break;
            default:
                // Overwrites as many characters as the piece has, or what is left. A six-character
                // piece placed two characters before the end replaces two and lengthens the text
                // by four.
                text.replace(at, std::min<std::size_t>(piece.size(), text.size() - at), piece);
                break;
            }
            // Keeps the modulo of the next edit from dividing by zero.
            if (text.empty())
                text = "{";
        }
        ExpectReadOrFormatFailure(text);
    }
}

TEST_F(TemplateFile, DeepAndLargeTreesAreRefusedBeforeTheyCostMuch)
{
    // Each level of children nests two JSON values; the depth limit ends it long before the stack is at risk.
    const std::string deep = Repeat(R"({ "children": [ )", 150) + "{}" + Repeat(" ] }", 150);
    // 150 levels make 300 nested values, well past the limit of 200.
    EXPECT_THAT(ReadFailure(deep), HasSubstr("nesting deeper than 200 levels"));

    // A row is an object with 400 empty children, so 401 objects. 300 rows and the root make 300 *
    // 401 + 1 = 120301 objects, while no array has more than 400 elements and the nesting stays at
    // five, so only the total count can refuse it.
    const std::string row = "{ \"children\": [ " + Repeat("{}, ", 399) + "{} ] }";
    const std::string wide = "{ \"children\": [ " + Repeat(row + ", ", 299) + row + " ] }";
    EXPECT_THAT(ReadFailure(wide), HasSubstr(": more than 100000 objects"));
}

TEST_F(TemplateFile, CyclesOfReferencesInsideATreeAreFine)
{
    auto stored = ReadTemplate(
        R"({ "components": [ { "Probe": { "m_Label": "a", "m_Peer": { "object": "B", "component": "Probe" } } } ],
        "children": [ { "name": "B", "components": [ { "Probe": { "m_Label": "b", "m_Peer": { "object": "", "component": "Probe" } } } ] } ] })");
    const auto& a = Get<Probe>(stored->root());
    const auto& b = Get<Probe>(stored->root().child(0));
    // The root's reference names "B", which comes later in the text, so it can't be resolved while
    // the root is being read in order. B's reference leads back to the root.
    EXPECT_EQ(a.m_Peer.TryGet(), &b);
    EXPECT_EQ(b.m_Peer.TryGet(), &a);
}

TEST_F(TemplateFile, ThePrototypeEndsWithTheTemplateAndItsPiecesHoldIt)
{
    auto stored = ReadFile("data/Bag.prefab");
    // The handle only observes: it turns false at the end of the test, when the last owner is
    // gone.
    Engine::Handle<SceneObject> root(stored->root());
    // Share gives a reference to one component that keeps the whole template alive, which is why
    // resetting `stored` below ends nothing yet.
    Engine::Ref<Button> piece = stored->Share(*stored->root().child(0).GetComponent<Button>());
    Engine::WeakRef<Engine::Template> weak = stored;
    stored.reset();
    EXPECT_FALSE(weak.expired()) << "a held piece keeps its template";
    EXPECT_EQ(piece->m_Clicks, 3);
    EXPECT_TRUE(root);
    piece.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(root);
}

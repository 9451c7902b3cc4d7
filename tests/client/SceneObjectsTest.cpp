/*
 * Checks from Lua how scene objects, components and transforms behave: creation and lookup by
 * class, parenting, and destruction that waits for the end of the frame. The fixture exposes a C++
 * component to Lua as Test.Probe before the scripts start. The tests then run Lua chunks that
 * leave their results in globals, step frames from C++, and read the globals back through Eval as
 * text, which is why numbers and booleans are compared as strings.
 */
#include "ClientFixture.h"
#include "lua/Class.h"
#include "scene/ComponentType.h"

#include <string>
#include <vector>

namespace
{
/// A component class of the test's own, with a per-frame step that counts.
struct Probe : Engine::Component
{
    int updates = 0;
    // Asks for the Update step. The counter checks below rely on one Update a frame while the
    // component is enabled.
    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Update() override { ++updates; }
};

class SceneObjects : public Testing::ClientFixture
{
protected:
    SceneObjects()
    {
        // The fixture is built anew for every test, but the static runs the registration once per
        // process. The comma expression turns the call into a value that can initialise the flag.
        static const bool registered = (Engine::ComponentTypes::Register<Probe>("Test.Probe"), true);
        (void)registered;
        // Must come before StartScripts, so that the class table Test.Probe exists by the time the
        // tests' Lua chunks name it.
        RegisterLast(
            {[](Engine::Lua::State& state)
             {
                 Engine::Lua::Class<Probe, Engine::Component>(state, "Test.Probe").Property("updates", &Probe::updates);
             }});
        StartScripts();
    }
};

TEST_F(SceneObjects, ScriptsMakeObjectsAndAddAndFindComponentsByClass)
{
    Lua(R"lua(
        go = Engine.SceneObject("Hero")
        probe = go:AddComponent(Test.Probe)
        checks = {
            go.name, Engine.SceneObject().name,
            tostring(Engine.SceneObject.Find("Hero") == go),
            tostring(go:GetComponent(Test.Probe) == probe),
            tostring(probe:GetComponent(Test.Probe) == probe),
            tostring(probe.sceneObject == go), tostring(probe.transform == go.transform),
            tostring(go:GetComponent(Engine.Transform) == go.transform),
            tostring(go:GetComponent(Engine.RectTransform)),
            tostring(probe.enabled), probe.name,
        }
        local byObject = {[go] = "found by key"}
        checks[#checks + 1] = byObject[Engine.SceneObject.Find("Hero")]
    )lua");
    EXPECT_EQ(Eval("table.concat(checks, ' | ')"),
              "Hero | New Object | true | true | true | true | true | true | nil | true | Hero | found by key");
    // Two frames bring the counter from 0 to 2. The two frames after disabling must leave it at 2.
    Frames(2);
    EXPECT_EQ(Eval("probe.updates"), "2");
    Lua("probe.enabled = false");
    Frames(2);
    EXPECT_EQ(Eval("probe.updates"), "2");

    Lua("rect = go:AddComponent(Engine.RectTransform)");
    // A RectTransform takes the place of the plain Transform, so go.transform now answers with the
    // added component.
    EXPECT_EQ(Eval("go:GetComponent(Engine.RectTransform) == rect and go.transform == rect"), "true");
    EXPECT_NE(ErrorOf("go:AddComponent(Velk.Scheduler)").find("is not a component class"), std::string::npos);
    EXPECT_NE(ErrorOf("go:AddComponent(nil)"), "<no error>");
    EXPECT_NE(ErrorOf("go:AddComponent(Engine.Transform)"), "<no error>");
}

TEST_F(SceneObjects, TransformsFormAHierarchy)
{
    Lua(R"lua(
        parent = Engine.SceneObject("Parent").transform
        parent.position = Engine.Vector3(10, 0, 0)
        a = Engine.SceneObject("A").transform
        b = Engine.SceneObject("B").transform
        a.position = Engine.Vector3(1, 0, 0)
        b.position = Engine.Vector3(1, 0, 0)
        a:SetParent(parent, true)
        b:SetParent(parent, false)
    )lua");
    // The parent stands at x = 10 and both children at x = 1. With true, a keeps world 1 and its
    // local x becomes 1 - 10 = -9. With false, b keeps local 1 and its world x becomes 10 + 1 =
    // 11.
    EXPECT_EQ(Eval("parent.childCount"), "2");
    EXPECT_EQ(Eval("parent:GetChild(0) == a and parent:GetChild(1) == b and a.parent == parent"), "true");
    // Keeping the world placement moves the local one, and the other way round.
    EXPECT_EQ(Eval("a.position.x .. ' ' .. a.localPosition.x"), "1.0 -9.0");
    EXPECT_EQ(Eval("b.position.x .. ' ' .. b.localPosition.x"), "11.0 1.0");
    EXPECT_EQ(Eval("parent:Find('B') == b and parent:Find('C') == nil"), "true");
    // Detaching by assignment keeps the world placement: b stays at 11.0 and does not fall back to
    // its local 1.0.
    Lua("b.parent = nil");
    EXPECT_EQ(Eval("parent.childCount .. ' ' .. tostring(b.parent) .. ' ' .. b.position.x"), "1 nil 11.0");
    // One child is left, so 0 is the one valid index. Values past the end and negative ones must
    // both raise an error.
    EXPECT_NE(ErrorOf("parent:GetChild(5)"), "<no error>");
    EXPECT_NE(ErrorOf("parent:GetChild(-1)"), "<no error>");
}

TEST_F(SceneObjects, DestroyTakesEffectAtTheEndOfTheFrameAndLaterUseIsAScriptError)
{
    Lua(R"lua(
        go = Engine.SceneObject("Doomed")
        probe = go:AddComponent(Test.Probe)
        transform = go.transform
        Engine.Object.Destroy(go)
        sameFrame = go.name .. " " .. tostring(Engine.SceneObject.Find("Doomed") == go)
    )lua");
    // Until the frame ends the destroyed object can still be read and found by name.
    EXPECT_EQ(Eval("sameFrame"), "Doomed true");
    Frame();
    EXPECT_EQ(Eval("Engine.SceneObject.Find('Doomed')"), "nil");
    // Covers reads, writes and method calls on the object, its component and its transform, and
    // also a dead object passed as an argument to a call on a live one.
    for (const char* use :
         {"return go.name", "go:SetActive(true)", "return go.transform", "return probe.enabled", "return probe.updates",
          "return transform.position", "transform.parent = nil", "go:AddComponent(Test.Probe)",
          "VelkHelper.AddChild(go)", "Engine.SceneObject('Other').transform:SetParent(transform)"})
    {
        SCOPED_TRACE(use);
        EXPECT_NE(ErrorOf(use).find("NullReference"), std::string::npos) << ErrorOf(use);
    }
    // Destroying a second time is allowed, unlike the uses above, and tostring on a dead object
    // must still give a string.
    Lua("Engine.Object.Destroy(go) Engine.Object.Destroy(probe)");
    Frame();
    EXPECT_EQ(Eval("type(tostring(go))"), "string");
}

TEST_F(SceneObjects, AComponentDestroyedAloneLeavesItsObject)
{
    Lua(R"lua(
        go = Engine.SceneObject("Keeper")
        probe = go:AddComponent(Test.Probe)
        Engine.Object.Destroy(probe)
    )lua");
    Frame();
    EXPECT_EQ(Eval("go:GetComponent(Test.Probe)"), "nil");
    EXPECT_EQ(Eval("go.name"), "Keeper");
    EXPECT_NE(ErrorOf("return probe.updates").find("NullReference"), std::string::npos);
}

} // namespace

#include "ClientFixture.h"

#include <string>

namespace
{
class NumberAccessors : public Testing::ClientFixture
{
protected:
    NumberAccessors()
    {
        StartScripts();
        Lua(R"lua(
            -- Every result of a call, as text, so that a count or a status value shows. Numbers crossed in single
            -- precision, so they are shown to four places.
            function all(...)
                local parts = {}
                for i = 1, select("#", ...) do
                    local value = select(i, ...)
                    if math.type(value) == "float" then
                        value = string.format("%g", math.floor(value * 1e4 + 0.5) / 1e4)
                    end
                    parts[i] = tostring(value)
                end
                return "[" .. table.concat(parts, " ") .. "]"
            end
            go = Engine.SceneObject("Mover")
            t = go.transform
        )lua");
    }
};

TEST_F(NumberAccessors, GettersAndSettersMovePlainNumbersInXyzwOrder)
{
    struct Case
    {
        const char* set;
        const char* get;
        const char* expected;
    };
    for (const Case& c : {Case{"t:SetPosition(1, 2, 3)", "t:GetPosition()", "[1 2 3]"},
                          Case{"t:SetLocalPosition(4, 5, 6)", "t:GetLocalPosition()", "[4 5 6]"},
                          Case{"t:SetLocalScale(2, 3, 4)", "t:GetLocalScale()", "[2 3 4]"},
                          Case{"t:SetLocalEulerAngles(0, 90, 0)", "t:GetForward()", "[1 0 0]"},
                          Case{"t:SetRotation(0, 0, 0.6, 0.8)", "t:GetRotation()", "[0 0 0.6 0.8]"},
                          Case{"t:SetLocalRotation(0.6, 0, 0, 0.8)", "t:GetLocalRotation()", "[0.6 0 0 0.8]"}})
    {
        SCOPED_TRACE(c.set);
        EXPECT_EQ(Eval("all(" + std::string(c.set) + ")"), "[]");
        EXPECT_EQ(Eval("all(" + std::string(c.get) + ")"), c.expected);
    }
}

// Under a moved and turned parent the world and the local members tell different numbers, so each member
// shows that it reads and writes its own property.
TEST_F(NumberAccessors, WorldMembersSeeTheParentAndLocalOnesDoNot)
{
    Lua(R"lua(
        parent = Engine.SceneObject("Parent")
        parent.transform:SetPosition(10, 0, 0)
        parent.transform:SetEulerAngles(0, 90, 0)
        t:SetParent(parent.transform, false)
        t:SetLocalPosition(0, 0, 1)
    )lua");
    struct Case
    {
        const char* get;
        const char* expected;
    };
    for (const Case& c : {Case{"t:GetPosition()", "[11 0 0]"}, Case{"t:GetLocalPosition()", "[0 0 1]"},
                          Case{"t:GetEulerAngles()", "[0 90 0]"}, Case{"t:GetLocalEulerAngles()", "[0 0 0]"},
                          Case{"t:GetRotation()", "[0 0.7071 0 0.7071]"}, Case{"t:GetLocalRotation()", "[0 0 0 1]"},
                          Case{"t:GetForward()", "[1 0 0]"}})
        EXPECT_EQ(Eval("all(" + std::string(c.get) + ")"), c.expected) << c.get;

    Lua("t:SetPosition(10, 0, 3) t:SetEulerAngles(0, 180, 0)");
    EXPECT_EQ(Eval("all(t:GetLocalPosition())"), "[-3 0 0]");
    EXPECT_EQ(Eval("all(t:GetLocalEulerAngles())"), "[0 90 0]");

    // Looking at a point turns the forward direction towards it, wherever the parent faces.
    Lua("t:LookAtPoint(10, 0, -7)");
    EXPECT_EQ(Eval("all(t:GetForward())"), "[0 0 -1]");
    EXPECT_EQ(Eval("all(t:LookAtPoint(0, 0, 0))"), "[]");
}

TEST_F(NumberAccessors, ARectTransformAnswersItsOwnMembersAndTheTransformsOnes)
{
    Lua(R"lua(
        rect = go:AddComponent(Engine.RectTransform)
        rect:SetAnchoredPosition(10, 20)
        rect:SetSizeDelta(100, 50)
        rect:SetPivot(0, 1)
        rect:SetAnchoredPosition3D(10, 20, 30)
    )lua");
    EXPECT_EQ(Eval("all(rect:GetAnchoredPosition())"), "[10 20]");
    EXPECT_EQ(Eval("all(rect:GetAnchoredPosition3D())"), "[10 20 30]");
    EXPECT_EQ(Eval("all(rect:GetSizeDelta())"), "[100 50]");
    EXPECT_EQ(Eval("all(rect:GetPivot())"), "[0 1]");
    EXPECT_EQ(Eval("select('#', rect:GetPosition())"), "3");
    // A plain transform has no rect members.
    EXPECT_NE(ErrorOf("Engine.SceneObject('Plain').transform:GetSizeDelta()"), "<no error>");
}

TEST_F(NumberAccessors, FindChildGivesTheTransformOrNil)
{
    Lua(R"lua(
        local arm = Engine.SceneObject("Arm")
        arm.transform:SetParent(t, false)
        Engine.SceneObject("Hand").transform:SetParent(arm.transform, false)
    )lua");
    EXPECT_EQ(Eval("t:FindChild('Arm/Hand').name"), "Hand");
    EXPECT_EQ(Eval("all(t:FindChild('Leg'))"), "[nil]");
    EXPECT_EQ(Eval("all(t:FindChild(nil))").rfind("[false ArgumentException", 0), 0u);
}

TEST_F(NumberAccessors, FailuresAnswerFalseAndTheTextButABadNumberIsAScriptError)
{
    Lua("t:SetPosition(1, 2, 3)");
    const std::string notNumber = ErrorOf("t:SetPosition(7, 'north', 9)");
    EXPECT_NE(notNumber.find("number expected"), std::string::npos) << notNumber;
    EXPECT_EQ(Eval("all(t:GetPosition())"), "[1 2 3]");
    EXPECT_NE(ErrorOf("t:SetRotation(0, 0, 0)"), "<no error>");
    EXPECT_EQ(Eval("all(t:GetRotation())"), "[0 0 0 1]");
    // A text that reads as a number is a number.
    Lua("t:SetPosition('4', 5, 6)");
    EXPECT_EQ(Eval("all(t:GetPosition())"), "[4 5 6]");

    EXPECT_EQ(Eval("all(t.GetPosition())"), "[false NullReferenceException: expect self, but get null]");
    EXPECT_EQ(Eval("all(t.GetPosition({}))"), "[false NullReferenceException: expect self, but get null]");
    EXPECT_EQ(Eval("all(t.GetPosition(Velk.Scheduler.Proxy.Get()))").rfind("[false InvalidCastException", 0), 0u);

    Lua("Engine.Object.Destroy(go)");
    Frame();
    const std::string destroyed =
        "[false NullReferenceException: The object has been destroyed but you are still trying "
        "to access it]";
    EXPECT_EQ(Eval("all(t:GetPosition())"), destroyed);
    EXPECT_EQ(Eval("all(t:SetPosition(1, 1, 1))"), destroyed);
    EXPECT_EQ(Eval("all(t:SetPosition(1, 'north', 1))"), destroyed) << "the object is taken before the numbers";
    EXPECT_EQ(Eval("all(t:FindChild('Arm'))"), destroyed);
}

} // namespace

TEST_F(NumberAccessors, ACameraConvertsPointsBothWaysAsPlainNumbers)
{
    Lua(R"lua(
        eye = Engine.SceneObject("Eye")
        eye.transform:SetPosition(0, 0, -10)
        camera = eye:AddComponent(Engine.Camera)
        centre = all(camera:GetWorldToViewportPoint(0, 0, 0))
        back = all(camera:GetViewportToWorldPoint(0.5, 0.5, 10))
        local sx, sy, sz = camera:GetWorldToScreenPoint(1, 2, 0)
        roundTrip = all(camera:GetScreenToWorldPoint(sx, sy, sz))
        Engine.Object.DestroyImmediate(eye)
        gone = all(camera:GetWorldToScreenPoint(0, 0, 0))
    )lua");
    EXPECT_EQ(Eval("centre"), "[0.5 0.5 10]");
    EXPECT_EQ(Eval("back"), "[0 0 0]");
    EXPECT_EQ(Eval("roundTrip"), "[1 2 0]");
    EXPECT_EQ(Eval("gone").rfind("[false NullReferenceException", 0), 0u) << Eval("gone");
}

/*
 * Runs Lua chunks against the script bindings of tweens, animation components and tween sets, then
 * checks the outcome from both sides. Lua leaves its results in global variables, which later Eval
 * calls read back as text, while X reads the moved objects directly. Time passes only through
 * Advance, so each test starts its tween first and then steps the frames. The steps and durations
 * are mostly 0.25 and 0.5, which a float holds exactly, so positions can be compared for equality.
 */
#include "client/ClientFixture.h"
#include "scene/SceneObject.h"
#include "scene/Transform.h"
#include "tween/TweenAnimation.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace
{
class TweenScripts : public Testing::ClientFixture
{
protected:
    TweenScripts() { StartScripts(); }

    // The result of Find is dereferenced unchecked, so the named object must already exist, made
    // by the test or its script.
    static float X(const char* name) { return Engine::SceneObject::Find(name)->transform().localPosition().x; }
};

TEST_F(TweenScripts, TheTweenerAndItsEnumsAreThere)
{
    // Expected values are the printed Lua text, so an integer shows as 0 and a float as 1.0.
    // GetValue at 1 of 2 between 10 and 20 gives 10 + 10 * 0.5 = 15.0.
    const std::pair<const char*, const char*> cases[] = {
        {"Velk.Tween.Ease.None", "0"},
        {"Velk.Tween.Ease.BounceOut", "5"},
        {"Velk.Tween.Ease.ElasticOut", "6"},
        {"Velk.Tween.Type.X", "0"},
        {"Velk.Tween.Type.AlphaAll", "7"},
        {"Velk.Tween.Type.Text", "13"},
        {"Velk.Tween.timeScale", "1.0"},
        {"Velk.Tween.GetValue(1, 2, 10, 20, Velk.Tween.Ease.None)", "15.0"},
        {"Velk.Tween.GetShake(2, 2, 5, 1)", "0.0"},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(Eval(expression), expected) << expression;
    EXPECT_THAT(ErrorOf("Velk.Tween()"), HasSubstr("Can't new this object"));
}

TEST_F(TweenScripts, AScriptMovesAnObjectAndHearsTheEnd)
{
    Lua(R"lua(
        box = Engine.SceneObject("Box")
        done, updates = 0, 0
        Velk.Tween.To(Velk.Tween.Type.X, box, 0.5, 10, Velk.Tween.Ease.None,
                      function() done = done + 1 end, function() updates = updates + 1 end)
        Velk.Tween.To(Velk.Tween.Type.Z, box, 0.5, 4, 0.25, Velk.Tween.Ease.None, nil, nil)
    )lua");
    // Half of the 0.5 second X tween gives 10 * 0.5 = 5. The same frame uses up the 0.25 delay of
    // the Z tween.
    Advance(0.25);
    EXPECT_EQ(X("Box"), 5);
    EXPECT_EQ(Eval("Velk.Tween.TweenActive(Velk.Tween.Type.X, box)"), "true");
    Lua("Velk.Tween.timeScale = 0");
    // With a time scale of 0 this frame moves nothing and adds no update, which is why the count
    // below is 2 and not 3.
    Advance(0.25);
    EXPECT_EQ(X("Box"), 5);
    Lua("Velk.Tween.timeScale = 1");
    Advance(0.25);
    // X is done one frame earlier; this one is for Z, which needs two moving frames after its
    // delay.
    Advance(0.25);
    EXPECT_EQ(X("Box"), 10);
    EXPECT_EQ(Eval("done .. ' ' .. updates"), "1 2");
    EXPECT_EQ(Eval("Velk.Tween.TweenActive(Velk.Tween.Type.X, box)"), "false");
    EXPECT_EQ(Engine::SceneObject::Find("Box")->transform().localPosition().z, 4) << "the delay took one frame";
    EXPECT_THAT(ErrorOf("Velk.Tween.Finish(Velk.Tween.Type.X, nil)"), HasSubstr("NullReferenceException"));
}

TEST_F(TweenScripts, ScriptsBuildSetsAndNameThem)
{
    Engine::SceneObject& object = Engine::SceneObject::Create("Member");
    // The object sleeps while its animation is filled in, so the component wakes with its final
    // settings.
    object.SetActive(false);
    auto& animation = object.AddComponent<Engine::TweenAnimation>();
    animation.animationType = Engine::TweenKind::LocalMove;
    animation.toVector = {1, 0, 0};
    animation.duration = 0.5f;
    object.SetActive(true);
    // Names read by the later Eval calls are globals; found, set, missing and none are local to
    // the chunk, so their results are joined into looked before it ends.
    Lua(R"lua(
        animation = Engine.SceneObject.Find("Member"):GetComponent(Engine.TweenAnimation)
        sets = TweenExtension.TweenSetDictionary()
        open = TweenExtension.TweenSet()
        emptyPlays = open:Play(nil, nil)
        open:Add(animation)
        sets:Add("open", open)
        local found, set = sets:TryGetValue("open")
        local missing, none = sets:TryGetValue("shut")
        looked = tostring(found) .. " " .. tostring(set == open) .. " " .. tostring(missing) .. " " .. tostring(none)
        played = open:Play(function() started = true end, function() ended = true end)
    )lua");
    EXPECT_EQ(Eval("emptyPlays"), "false");
    EXPECT_EQ(Eval("looked"), "true true false nil");
    EXPECT_EQ(Eval("played and open.IsPlaying and open.Count == 1"), "true");
    EXPECT_EQ(Eval("sets.Count .. ' ' .. sets.Keys.Count .. ' ' .. sets.Keys:getItem(0)"), "1 1 open");
    Advance(0.25);
    Advance(0.25);
    EXPECT_EQ(Eval("tostring(started) .. ' ' .. tostring(ended) .. ' ' .. tostring(open.IsCompleted)"),
              "true true true");
    EXPECT_EQ(X("Member"), 1);
    EXPECT_THAT(ErrorOf("sets:Add('open', open)"), HasSubstr("An item with the same key has already been added."));
    EXPECT_THAT(ErrorOf("return sets:getItem('shut')"), HasSubstr("KeyNotFoundException"));
    EXPECT_THAT(ErrorOf("open:Add(nil)"), HasSubstr("NullReferenceException"));
    // Assigning to a key that exists replaces its set, where Add with the same key raises an
    // error.
    Lua("sets:setItem('open', TweenExtension.TweenSet()) replaced = sets:getItem('open') ~= open");
    EXPECT_EQ(Eval("replaced"), "true");
}

TEST_F(TweenScripts, ScriptsPlayAnimationComponentsAndHearTheirEvents)
{
    Engine::SceneObject& object = Engine::SceneObject::Create("Member");
    object.SetActive(false);
    auto& animation = object.AddComponent<Engine::TweenAnimation>();
    animation.animationType = Engine::TweenKind::LocalMove;
    animation.toVector = {2, 0, 0};
    animation.duration = 0.5f;
    animation.ease = Engine::Ease::Linear;
    animation.autoPlay = false;
    // The tween has to outlast its own end, because the script rewinds, completes and restarts it
    // afterwards.
    animation.autoKill = false;
    object.SetActive(true);
    Lua(R"lua(
        member = Engine.SceneObject.Find("Member"):GetComponent(Engine.TweenAnimation)
        ended = 0
        member.hasOnComplete = true
        member.onComplete = function() ended = ended + 1 end
        member:Play()
    )lua");
    EXPECT_EQ(Eval("member.duration .. ' ' .. tostring(member.autoPlay)"), "0.5 false");
    Advance(0.25);
    // Linear easing puts it halfway at 0.25 of 0.5 seconds: 2 * 0.5 = 1.
    EXPECT_EQ(X("Member"), 1);
    Advance(0.25);
    EXPECT_EQ(Eval("ended"), "1");
    Lua("member:Rewind() rewound = member.transform.localPosition.x member:Complete(false)");
    EXPECT_EQ(Eval("rewound"), "0.0");
    EXPECT_EQ(X("Member"), 2);
    EXPECT_EQ(Eval("ended"), "1") << "completed without callbacks";
    // Complete(true) raises the callback that Complete(false) passed over, taking ended from 1 to
    // 2.
    Lua("member:Restart() member:Complete(true)");
    EXPECT_EQ(Eval("ended"), "2");
    EXPECT_THAT(ErrorOf("return member.onComplete"), HasSubstr("is write only"));
}

} // namespace

/*
 * Checks buttons from the pointer event to the Lua callback: press sounds, the dip before a click,
 * long presses, the disabled look and the count of quick taps. The fixture builds a small shop
 * from a template and has the Lua callbacks write into a journal, which the tests compare as one
 * string, so both the calls and their order are checked. Pointer steps need a frame between them,
 * because a move, a press or a release takes effect when the next frame runs. Tests that do not
 * want the dip set isAnimation to false first.
 */
#include "WidgetFixture.h"
#include "client/ui/views/UIRect.h"
#include "client/ui/widgets/MultiTapButton.h"
#include "client/ui/widgets/UIGray.h"
#include "scene/Instantiate.h"
#include "scene/Template.h"
#include "scene/Time.h"
#include "ui/Text.h"

#include <regex>

namespace Testing
{
namespace
{
// A button of 40x20 at (30, 40) with a label, as a view template holds it.
constexpr const char* kShop = R"({
  "name": "Shop",
  "components": [ { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } } ],
  "children": [
    { "name": "Buy", "components": [
        { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0.5, 0.5], "sizeDelta": [40, 20],
                             "anchoredPosition": [50, 50] } },
        { "Image": { "color": [1, 0, 0, 1] } },
        { "UIButton": { "targetGraphic": { "object": "Buy", "component": "Image" }, "transition": "None",
                        "soundname": "ui/buy", "text": { "object": "Buy/Label" } } } ],
      "children": [
        { "name": "Label", "components": [ { "RectTransform": {} }, { "Text": { "m_Text": "Buy", "raycastTarget": false } } ] } ] } ] })";

// The progress box of a long press: its child "fillAmount" shows the hold.
constexpr const char* kBox = R"({
  "name": "HoldBox",
  "components": [ { "RectTransform": { "sizeDelta": [10, 10] } } ],
  "children": [ { "name": "fillAmount", "components": [ { "RectTransform": {} },
                                                      { "Image": { "type": "Filled", "fillAmount": 0.7 } } ] } ] })";

class ButtonTest : public WidgetFixture
{
protected:
    // The initializer runs MakeShop once the base fixture exists, so each test body starts with
    // the shop in place and the journal empty.
    UIButton& button = MakeShop();

    UIButton& MakeShop()
    {
        StartScripts();
        const auto shop = Engine::Template::Read(kShop, "UI/Shop.prefab");
        Engine::Instantiate(*shop, &canvasObject.transform());
        // Stands in for the game's scripts: AudioManager only notes the name of the sound, and the
        // click notes its frame number so that a test can tell when it came. The names are global
        // because later Lua calls in the tests use them.
        Lua(R"lua(
            journal = {}
            function note(text) journal[#journal + 1] = text end
            AudioManager = { PlaySound = function(name) note("sound " .. name) end }
            buy = Engine.SceneObject.Find("Buy"):GetComponent(UIButton)
            buy.OnClick = function(go) note("click " .. go.name .. " " .. Engine.Time.frameCount) end
        )lua");
        Frame();
        return *Engine::SceneObject::Find("Buy")->GetComponent<UIButton>();
    }

    std::string Journal() { return Eval("table.concat(journal, ', ')"); }
    void ClearJournal() { Lua("journal = {}"); }
};

TEST_F(ButtonTest, APressAsksForItsSoundAndTheClickComesAfterTheDip)
{
    ASSERT_EQ(button.text.TryGet(), Engine::SceneObject::Find("Label")->GetComponent<Engine::Text>());
    // The pointer rests on the button for a frame before the press, so the press finds the button
    // under it.
    MoveTo(Centre(button));
    Frame();
    Press();
    Frame();
    EXPECT_EQ(Journal(), "sound ui/buy");
    Release();
    Frame();
    EXPECT_TRUE(button.isClicking);
    // The release has started the click, but the callback waits for the dip to end; five frames
    // later the button is still shrinking.
    Frames(5);
    EXPECT_LT(button.transform().localScale().x, 0.85f) << "the button dips first";
    // This second press and release fall inside the running dip. The press still asks for its
    // sound, but its click is dropped.
    Press();
    Frame();
    Release();
    Frame();
    Frames(20);
    EXPECT_FALSE(button.isClicking);
    EXPECT_FLOAT_EQ(button.transform().localScale().x, 1.0f);
    // The three entries are two sounds and one click.
    EXPECT_EQ(Eval("#journal"), "3") << Journal();
    EXPECT_EQ(Eval("journal[3]:match('^click Buy')"), "click Buy")
        << "one click only: the second came while the dip ran; " << Journal();
}

TEST_F(ButtonTest, WithoutAnimationOrSoundFunctionTheClickIsImmediate)
{
    Lua("AudioManager = nil; buy.isAnimation = false");
    const auto frame = Engine::Time::frameCount();
    Click(Centre(button));
    // Click takes three frames, for the move, the press and the release. The callback comes in the
    // third, so no frame is lost to a dip.
    EXPECT_EQ(Journal(), "click Buy " + std::to_string(frame + 3));
}

TEST_F(ButtonTest, AScriptErrorInAClickIsLoggedAndTheButtonAndTheFrameGoOn)
{
    // Assigning a function replaces the listeners, while a table with "+=" adds one, so the button
    // has two here and the first of them fails. The scheduled function counts frames, to show that
    // the work after the click still runs.
    Lua(R"lua(
        AudioManager = nil
        buy.isAnimation = false
        buy.OnClick = function(go) error("the shop is shut") end
        buy.OnClick = { "+=", function(go) note("after " .. go.name) end }
        Velk.Scheduler.Update(function() ticks = (ticks or 0) + 1 end)
    )lua");
    log.Expect("the shop is shut");
    Click(Centre(button));
    const auto errors = log.Of(Engine::LogKind::Error);
    // One failing listener gives one log entry, with the Lua stack trace in it.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("stack traceback:"), std::string::npos) << errors[0];
    EXPECT_EQ(Journal(), "after Buy") << "the next listener still hears the click";

    const std::string ticks = Eval("ticks");
    Frame();
    EXPECT_EQ(std::stoi(Eval("ticks")), std::stoi(ticks) + 1) << "the frame's later work goes on";
    // Plain assignment drops both earlier listeners: the next click adds "open" but no further
    // "after Buy" and no error.
    Lua("buy.OnClick = function(go) note('open') end");
    Click(Centre(button));
    EXPECT_EQ(Journal(), "after Buy, open");
}

TEST_F(ButtonTest, LongPressesInBothModes)
{
    WriteResource("UI/Components/HoldBox.prefab", kBox);
    // The feedback callback stores frame numbers, and gaps() gives the differences between
    // neighbours, so n calls show as n - 1 numbers. This makes the rhythm testable without knowing
    // the absolute frame.
    Lua(R"lua(
        buy.OnLongClick = function(go) note("long") end
        buy.OnCancelLongClick = function(go, showTip) note("cancel " .. tostring(showTip)) end
        feedback = {}
        buy.OnLongClickInterval = function(go) feedback[#feedback + 1] = Engine.Time.frameCount end
        function gaps()
            local out = {}
            for i = 2, #feedback do out[#out + 1] = feedback[i] - feedback[i - 1] end
            return table.concat(out, " ")
        end
    )lua");
    const struct
    {
        // The flag in "cancel" tells how the hold ended: false when the long click was reached,
        // true when the button came up before it, in which case the normal click follows. In mode
        // 2 the interval is 0.1 s, which is six frames; a call needs more than that, so it comes
        // every seventh. The hold has room for eight calls, 8 * 7 = 56 frames, which makes seven
        // gaps.
        const char* name;
        const char* setup;
        int heldFrames;
        const char* journal;
        const char* gaps; // between feedback calls
    } cases[] = {
        {"long press off: nothing but the click", "buy:EnableLongPress(false)", 60, "sound ui/click, click", ""},
        {"mode 1 held past the hold time: a long click and no click",
         "buy:EnableLongPress(true); buy:SetLongBoxParams('HoldBox', 0.5)", 60, "sound ui/click, cancel false, long",
         // every frame from the seventh (past 0.1 s) to the 31st (past 0.5 s); the long click comes in the 32nd
         "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1"},
        {"mode 1 released early: the tip and the click",
         "buy:EnableLongPress(true); buy:SetLongBoxParams('HoldBox', 0.5)", 12, "sound ui/click, cancel true, click",
         "1 1 1 1 1"},
        {"mode 2 repeats every seventh frame and still clicks",
         "buy:EnableLongPress(true); buy:SetLongPressAsIntervalMode(0.1, buy_interval)", 60,
         "sound ui/click, cancel true, click", "7 7 7 7 7 7 7"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Empties both records, since the same button and the same Lua state serve all the cases.
        Lua("buy.soundname = 'ui/click'; buy.isAnimation = false; feedback = {}; journal = {}");
        Lua("buy_interval = function(go) feedback[#feedback + 1] = Engine.Time.frameCount end");
        Lua(test.setup);
        MoveTo(Centre(button));
        Frame();
        Press();
        Frame();
        Frames(test.heldFrames);
        Release();
        Frame();
        // One frame more than the release needs, so that anything that follows it is in the
        // journal before it is read.
        Frame();
        std::string seen = Journal();
        // Only the start of each entry matters: the click notes its frame.
        seen = std::regex_replace(seen, std::regex("click Buy \\d+"), "click");
        EXPECT_EQ(seen, test.journal);
        EXPECT_EQ(Eval("gaps()"), test.gaps);
        // The mode 2 case changes the mode and brings its own callback. Both are put back, and the
        // pointer leaves the button, so that a case does not depend on the one before it.
        button.longPressMode = 1;
        Lua("buy.OnLongClickInterval = function(go) feedback[#feedback + 1] = Engine.Time.frameCount end");
        MoveTo({1, 1});
        Frame();
    }
    Engine::SceneObject* box = button.LongBox.TryGet();
    ASSERT_NE(box, nullptr) << "the box was made once and kept";
    EXPECT_EQ(&box->parent()->transform(), &button.transform());
    EXPECT_FALSE(box->activeSelf());
    // The template stores 0.7, so a zero here shows that the hold resets the bar.
    EXPECT_EQ(box->child(0).GetComponent<Engine::Image>()->fillAmount(), 0.0f);
}

TEST_F(ButtonTest, AProgressBoxShowsTheHoldAndAMissingOneIsTriedAgain)
{
    // The box is named before its template exists. The hold goes on without it, and once the file
    // is written the box appears in the middle of the same press.
    Lua("buy:EnableLongPress(true); buy:SetLongBoxParams('HoldBox', 0.5)");
    MoveTo(Centre(button));
    Frame();
    Press();
    Frame();
    Frames(10);
    EXPECT_FALSE(button.LongBox) << "no template yet";
    WriteResource("UI/Components/HoldBox.prefab", kBox);
    Frames(5);
    ASSERT_TRUE(button.LongBox);
    EXPECT_TRUE(button.LongBox->activeSelf());
    // The box comes from its own template, so it has to take over the button's layer.
    EXPECT_EQ(button.LongBox->layer(), button.sceneObject().layer());
    const float fill = button.LongBox->child(0).GetComponent<Engine::Image>()->fillAmount();
    // The hold has lasted 1 + 10 + 5 = 16 frames of a 0.5 s press, so the fill is about 0.53. One
    // frame is worth 0.033, and the tolerance allows a shift of one frame but not two.
    EXPECT_NEAR(fill, (16.0f / 60.0f) / 0.5f, 0.05f);
    Release();
    Frame();
}

TEST_F(ButtonTest, ADisabledButtonIsGreyOnScreenAndTakesNoPointer)
{
    auto& label = *Engine::SceneObject::Find("Label")->GetComponent<Engine::Text>();
    // The badge covers 32 to 38 by 42 to 48 on the canvas, so the point (35, 44) below hits it and
    // (50, 42) hits the bare button.
    auto& badge = AddImage("Badge", 0x00FF00FF, {2, 2}, {8, 8}, &button.sceneObject());
    badge.SetRaycastTarget(false);
    Draw();
    EXPECT_EQ(At(50, 42), 0xFF0000FFu) << "red before";
    Lua("buy.isDisable = true");
    Draw();
    SaveFrame("widgets-disabled-button");
    // Grey is the weighted brightness of the colour: full red gives 0.299 * 255 = 76, which is 4C,
    // and full green gives 0.587 * 255 = 150, which is 96.
    EXPECT_EQ(At(50, 42), 0x4C4C4CFFu) << "red in grey";
    EXPECT_EQ(At(35, 44), 0x969696FFu) << "the green badge in grey";
    EXPECT_FALSE(button.image()->raycastTarget());
    EXPECT_FALSE(label.raycastTarget());
    Click(Centre(button));
    // Waits longer than the dip, so a click that was merely delayed would show up too.
    Frames(20);
    EXPECT_EQ(Journal(), "") << "no press, no sound, no click";
    Lua("buy.isDisable = false");
    Draw();
    EXPECT_EQ(At(50, 42), 0xFF0000FFu);
    EXPECT_TRUE(badge.raycastTarget()) << "enabling turns on every raycast target, those off before too";
    EXPECT_EQ(Eval("buy.isGray"), "false");
    // Grey can be set apart from isDisable, and then it changes only the look.
    Lua("buy.isGray = true");
    EXPECT_EQ(Eval("buy._isGray"), "true");
    EXPECT_TRUE(button.image()->raycastTarget()) << "grey alone keeps the pointer";
}

TEST_F(ButtonTest, AButtonOnAnInvisibleCatcherClicksAndDisables)
{
    auto& object = Engine::SceneObject::Create("Hidden", &canvasObject.transform());
    auto& rect = object.UseRectTransform();
    // With anchors and pivot at the corner the rect covers 70 to 90 both ways, and the clicks at
    // (80, 80) hit its middle.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({20, 20});
    rect.SetAnchoredPosition({70, 70});
    // The object has no image, so the button must work with this catcher both for the pointer and
    // for switching the raycast target off.
    auto& catcher = object.AddComponent<Velk::UIRect>();
    object.AddComponent<UIButton>().isAnimation = false;
    Lua(R"lua(
        hidden = Engine.SceneObject.Find("Hidden"):GetComponent(UIButton)
        hidden.OnClick = function(go) note("hidden") end
    )lua");
    EXPECT_EQ(Eval("hidden.rectTransform == hidden.transform"), "true") << "the catcher's rect";
    Click({80, 80});
    EXPECT_EQ(Eval("journal[#journal]"), "hidden");
    Lua("hidden.isDisable = true");
    EXPECT_FALSE(catcher.raycastTarget());
    ClearJournal();
    Click({80, 80});
    EXPECT_EQ(Journal(), "");
}

TEST_F(ButtonTest, TheScriptSeesTheTargetImage)
{
    EXPECT_EQ(Eval("buy.type"), "0");
    Lua("buy.type = 3");
    EXPECT_EQ(button.image()->type(), Engine::Image::Type::Filled);
    EXPECT_EQ(Eval("buy.rectTransform == buy.transform"), "true");
    EXPECT_EQ(Eval("buy.sprite"), "nil");
    // Without a target image the getter answers 0, and the setters and SetNativeSize must pass
    // without an error.
    button.SetTargetGraphic(nullptr);
    EXPECT_EQ(Eval("buy.type"), "0") << "no target image";
    Lua("buy.type = 2; buy.sprite = nil; buy:SetNativeSize()");
    // pcall returns false and the message, and select(2, ...) keeps the message, which must name
    // the allowed range.
    EXPECT_NE(Eval("select(2, pcall(function() buy.type = 9 end))").find("0 to 3"), std::string::npos);
}

TEST_F(ButtonTest, QuickTapsOpenTheDeveloperInterfaceOnce)
{
    auto& dev = AddImage("Dev", 0xFFFFFFFFu, {0, 80}, {20, 100}).sceneObject().AddComponent<MultiTapButton>();
    Lua(R"lua(
        SysSettings = { CallDebugUI = function(a, b) note("debug '" .. a .. "' '" .. b .. "'") end }
    )lua");
    dev.onClick.Add([] {});
    const glm::vec2 at{10, 90};
    // The third tap opens the interface and ends the run, so the fourth counts as 1.
    for (int tap = 0; tap < 4; ++tap)
        Click(at);
    EXPECT_EQ(Journal(), "debug '' ''") << "the fourth tap starts a new run";
    EXPECT_EQ(dev._tapCount, 1);
    // The pause makes the next tap a first one. Without it the two taps would bring the count from
    // 1 to 3 and open the interface again.
    Advance(0.6);
    Click(at);
    Click(at);
    EXPECT_EQ(dev._tapCount, 2) << "a slow tap starts over";
}

} // namespace
} // namespace Testing

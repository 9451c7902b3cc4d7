/*
 * Opens, picks from and closes a drop-down through simulated clicks and keys, then checks its
 * value, caption, list, blocker and change notices. The fixture builds one control with three
 * options and gathers the notified values in a shared vector. The open list is a separate scene
 * object that exists only for a while, so tests look it up by name each time instead of keeping a
 * pointer. Closing takes effect at once, but the list object may outlast it while it fades, so a
 * test must settle before expecting it gone. The last test loads its control from a JSON template
 * instead.
 */
#include "ui/Dropdown.h"

#include "InputControlsFixture.h"
#include "render/Sprite.h"
#include "render/Texture.h"
#include "scene/Instantiate.h"
#include "scene/Template.h"
#include "scene/World.h"
#include "ui/Button.h"
#include "ui/DropdownItem.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace Testing
{
namespace
{
using Engine::Dropdown;

// Colours are packed as red, green, blue, alpha from the high byte down, so this is opaque black,
// which is what a pixel reads where nothing covers the background.
constexpr std::uint32_t kBlack = 0x000000FF;

class DropdownTest : public InputControlsFixture
{
protected:
    Dropdown& dropdown = MakeDropdown();
    std::vector<int> heard;

    DropdownTest()
    {
        // The listener goes in before the options, so a notice raised by adding them would land in
        // heard. Tests that expect exactly {2} or an empty vector rely on there being none.
        dropdown.onValueChanged.Add([this](int value) { heard.push_back(value); });
        dropdown.AddOptions(std::vector<std::string>{"Red", "Green", "Blue"});
    }

    // Gives null when no list exists. The pointer is good only until the list is destroyed, so
    // look it up again after Settle.
    static Engine::SceneObject* List() { return Engine::SceneObject::Find("Dropdown List"); }

    // Gives one string per item, with "*" after the text when the item's toggle is on, so one
    // comparison covers order, text and mark. Without a list the result is empty.
    std::vector<std::string> ItemTexts() const
    {
        std::vector<std::string> texts;
        if (Engine::SceneObject* list = List())
            for (auto* item : list->GetComponentsInChildren<Engine::DropdownItem>())
                texts.push_back(item->text->text() + (item->toggle->isOn() ? "*" : ""));
        return texts;
    }

    // Needs an existing list. The index counts from 0 in option order, and at() throws if it is
    // past the last item.
    Engine::Toggle& ItemToggle(int index) const
    {
        return *List()->GetComponentsInChildren<Engine::DropdownItem>().at(static_cast<std::size_t>(index))->toggle;
    }

    /// Lets a closing list fade out and go.
    void Settle()
    {
        // The added 0.05 carries the time beyond the end of the fade, so the check does not hang
        // on rounding at the exact moment. The frame that follows gives the list its chance to go.
        Advance(static_cast<double>(dropdown.alphaFadeSpeed) + 0.05);
        Frame();
    }
};

TEST_F(DropdownTest, ClickOpensTheListAndAPickSetsTheValue)
{
    EXPECT_EQ(dropdown.captionText()->text(), "Red");
    EXPECT_FALSE(dropdown.sceneObject().child(1).activeSelf()) << "the template is kept hidden";
    Click(Centre(dropdown));
    ASSERT_TRUE(dropdown.IsExpanded());
    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(ItemTexts(), (std::vector<std::string>{"Red*", "Green", "Blue"})) << "the current option is on";
    EXPECT_NE(Engine::SceneObject::Find("Blocker"), nullptr);
    // Three options in 60 units come to 20 per item.
    EXPECT_EQ(List()->rectTransform()->rect().height, 60) << "a list taller than its items shrinks to them";
    EXPECT_EQ(events.currentSelectedGameObject(), &ItemToggle(0).sceneObject()) << "the current item is selected";

    // Item 2 is "Blue". The value, the notice, the caption and the removed blocker are all checked
    // before Settle, because none of them may wait for the fade.
    Click(Centre(ItemToggle(2)));
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(heard, std::vector<int>{2});
    EXPECT_EQ(dropdown.captionText()->text(), "Blue");
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(Engine::SceneObject::Find("Blocker"), nullptr);
    Settle();
    EXPECT_EQ(List(), nullptr) << "the list is gone once faded";

    Click(Centre(dropdown));
    EXPECT_EQ(ItemTexts(), (std::vector<std::string>{"Red", "Green", "Blue*"}));
    // This toggle is already on, so the click brings no new value. The control must still treat it
    // as a pick and close, while heard keeps its single entry from the first pick.
    Click(Centre(ItemToggle(2)));
    EXPECT_FALSE(dropdown.IsExpanded()) << "picking the current option closes the list too";
    EXPECT_EQ(heard, std::vector<int>{2}) << "but changes nothing";
    EXPECT_EQ(dropdown.value(), 2);
}

TEST_F(DropdownTest, AClickOutsideOrACancelClosesTheListUnchanged)
{
    // The button fills a 10 by 15 patch in the upper left corner, so a click on its centre, (5,
    // 92.5), would count if the blocker let it through.
    auto& behind = AddImage("Behind", kGrey, {0, 85}, {10, 100}).sceneObject().AddComponent<Engine::Button>();
    int behindClicks = 0;
    behind.onClick.Add([&behindClicks] { ++behindClicks; });
    struct Case
    {
        const char* name;
        std::function<void()> close;
    };
    const std::vector<Case> cases{
        {"a click on empty screen",
         [this]
         {
             Click({95, 95});
         }},
        {"a click on a button under the blocker",
         [this, &behind]
         {
             Click(Centre(behind));
         }},
        {"a click on the drop-down itself",
         [this]
         {
             // The same click must not both close the list and open it again; the IsExpanded check
             // after close() would show that.
             Click(Centre(dropdown));
         }},
        {"Escape on the selected item",
         [this]
         {
             // No item is selected by hand here: opening the list already selected the current
             // item, and the key goes to whatever is selected.
             Key(Engine::KeyCode::Escape);
         }},
    };
    // The cases share one control and each starts with a click that opens it, so each has to leave
    // it closed, with its list gone, before the next begins.
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        Click(Centre(dropdown));
        ASSERT_TRUE(dropdown.IsExpanded());
        test.close();
        EXPECT_FALSE(dropdown.IsExpanded());
        Settle();
        EXPECT_EQ(List(), nullptr);
        EXPECT_EQ(Engine::SceneObject::Find("Blocker"), nullptr);
    }
    // Checked once after the loop, so the count covers all four ways of closing.
    EXPECT_EQ(behindClicks, 0) << "the blocker takes the click that closes the list";
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(dropdown.value(), 0);
}

TEST_F(DropdownTest, KeysOpenTheListAndPickFromIt)
{
    // The key needs a selected object to go to, so the control is selected before Return is
    // pressed.
    dropdown.Select();
    Key(Engine::KeyCode::Return);
    ASSERT_TRUE(dropdown.IsExpanded());
    // The value is 0, so the list opens with item 0 selected and one step down reaches item 1,
    // "Green". Moving alone picks nothing; the second Return does.
    Key(Engine::KeyCode::DownArrow);
    EXPECT_EQ(events.currentSelectedGameObject(), &ItemToggle(1).sceneObject());
    Key(Engine::KeyCode::Return);
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_EQ(events.currentSelectedGameObject(), &dropdown.sceneObject()) << "the selection returns to the control";
}

TEST_F(DropdownTest, ValueStaysWithinTheOptionsAndSpeaksOnlyOnChange)
{
    struct Step
    {
        const char* name;
        std::function<void()> act;
        int value;
        std::string caption;
        // The values notified during this step alone, not since the start of the test.
        std::vector<int> heard;
    };
    // The order matters, as each step starts from the value the one before left. With three
    // options the valid values are 0 to 2, so 7 becomes 2 and is heard, a second 2 changes
    // nothing, and -3 becomes 0 and is heard. The silent 1 then sets up the shrinking step.
    const std::vector<Step> steps{
        {"past the end", [this] { dropdown.SetValue(7); }, 2, "Blue", {2}},
        {"the same again", [this] { dropdown.SetValue(2); }, 2, "Blue", {}},
        {"below zero", [this] { dropdown.SetValue(-3); }, 0, "Red", {0}},
        {"without notice", [this] { dropdown.SetValueWithoutNotify(1); }, 1, "Green", {}},
        {"fewer options",
         [this] {
             // With one option left, 0 is the only index, so the value 1 falls back to it. The
             // caption follows, yet no notice goes out, unlike a change made through SetValue.
             dropdown.SetOptions({{"Only", nullptr}});
         },
         0,
         "Only",
         {}},
        {"cleared", [this] { dropdown.ClearOptions(); }, 0, "", {}},
        {"added",
         [this] {
             // Clearing left the value at 0 with an empty caption, so the new first option shows
             // up without any change of value.
             dropdown.AddOptions(std::vector<std::string>{"A", "B"});
         },
         0,
         "A",
         {}},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        // Emptied before acting, so that a step which should stay silent is not judged by an
        // earlier step's notice.
        heard.clear();
        step.act();
        EXPECT_EQ(dropdown.value(), step.value);
        EXPECT_EQ(dropdown.captionText()->text(), step.caption);
        EXPECT_EQ(heard, step.heard);
    }
}

TEST_F(DropdownTest, OptionPicturesShowInTheCaptionAndTheItems)
{
    const auto icon = Engine::Sprite::Of(Engine::Texture::Solid("icon", 4, 4, 0xFF0000FFu));
    // The template's first child holds the item that the list copies for each option.
    Engine::SceneObject& itemObject = dropdown.templateRect()->sceneObject().child(0).child(0);
    Engine::Image& captionImage = AddImage("Icon", kGrey, {0, 0}, {20, 20}, &dropdown.sceneObject());
    // The picture sits inside the template's item, so each copy gets its own image, which can then
    // be shown or hidden separately, as the checks on items[0] and items[1] require.
    Engine::Image& itemImage = AddImage("Item Icon", kGrey, {0, 0}, {20, 20}, &itemObject);
    dropdown.SetCaptionImage(&captionImage);
    dropdown.SetItemImage(&itemImage);
    // The value stays 0, so the caption first shows "Plain" without a picture. The second option
    // has a picture and an empty text, which must clear the caption's old text rather than leave
    // it standing.
    dropdown.SetOptions({{"Plain", nullptr}, {"", icon}});
    EXPECT_FALSE(captionImage.enabled()) << "an option without a picture hides the caption's";
    dropdown.SetValue(1);
    EXPECT_TRUE(captionImage.enabled());
    EXPECT_EQ(captionImage.sprite(), icon);
    EXPECT_EQ(dropdown.captionText()->text(), "");

    Click(Centre(dropdown));
    const auto items = List()->GetComponentsInChildren<Engine::DropdownItem>();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(items[0]->image->enabled());
    EXPECT_TRUE(items[1]->image->enabled());
    EXPECT_EQ(items[1]->image->sprite(), icon);
    EXPECT_EQ(items[0]->text->text(), "Plain");
}

TEST_F(DropdownTest, DestroyingTheControlFromItsEventEndsItsList)
{
    // This runs while the click on the item is still being handled, so the control's own code has
    // to get through the rest of the pick after its object was marked for destruction.
    dropdown.onValueChanged.Add([this](int) { Engine::Destroy(&dropdown.sceneObject()); });
    Click(Centre(dropdown));
    Click(Centre(ItemToggle(1)));
    // One plain frame instead of Settle: the list has to go with its control and not wait for a
    // fade, and Settle would read the fade time from the destroyed control.
    Frame();
    EXPECT_EQ(List(), nullptr);
    EXPECT_EQ(Engine::SceneObject::Find("Blocker"), nullptr);
}

TEST_F(DropdownTest, AnInvalidTemplateIsAnErrorThatNamesTheControl)
{
    struct Case
    {
        const char* name;
        std::function<void()> spoil;
        // A piece of the message that tells this error apart from those of the other cases.
        const char* fragment;
    };
    const std::vector<Case> cases{
        {"an item text outside the item", [this] { dropdown.SetItemText(dropdown.captionText()); }, "item text"},
        {"no item toggle",
         [this] {
             // Destroyed immediately because no frame runs between spoiling the template and
             // calling Show, so the toggle has to be gone by then.
             Engine::DestroyImmediate(
                 dropdown.templateRect()->sceneObject().GetComponentInChildren<Engine::Toggle>(true));
         },
         "Toggle"},
        {"no template", [this] { dropdown.SetTemplate(nullptr); }, "no template"},
        {"a template that holds the control", [this] { dropdown.SetTemplate(canvasObject.rectTransform()); },
         "must not hold"},
    };
    // Each case spoils the template further; each is found before the ones already there.
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        test.spoil();
        // Announced before Show, which raises the error. Each message has to start with the kind
        // and name of the control.
        log.Expect("Dropdown 'Dropdown': ");
        dropdown.Show();
        EXPECT_FALSE(dropdown.IsExpanded());
        const auto errors = log.Of(Engine::LogKind::Error);
        // Nothing here empties the log between cases, so the newest error is the one this Show
        // raised. The assertion comes first because back() needs a non-empty list.
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.back().find(test.fragment), std::string::npos) << errors.back();
    }
}

TEST_F(DropdownTest, AListWithoutRoomBelowOpensUpwards)
{
    struct Case
    {
        float bottom; // of the drop-down
        float listBottom, listTop;
    };
    // The list is 60 units high and the control 20. With its bottom at 60 the list fits below,
    // from 0 to 60. With its bottom at 10 there is no room, so the list starts at the control's
    // top, 10 + 20 = 30, and reaches 90.
    const std::vector<Case> cases{{60, 0, 60}, {10, 30, 90}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.bottom);
        dropdown.sceneObject().rectTransform()->SetAnchoredPosition({10, test.bottom});
        Click(Centre(dropdown));
        ASSERT_TRUE(List());
        // Corner 0 is the lower left and corner 1 the upper left, so their y values give the
        // bottom and top of the list.
        glm::vec3 corners[4];
        List()->rectTransform()->GetWorldCorners(corners);
        EXPECT_FLOAT_EQ(corners[0].y, test.listBottom);
        EXPECT_FLOAT_EQ(corners[1].y, test.listTop);
        // Closed and settled so that the next lookup by name finds the new list and not the one
        // still fading from this position.
        dropdown.Hide();
        Settle();
    }
}

TEST_F(DropdownTest, AnOpenListIsDrawnOverTheRestOfTheScreen)
{
    // Added after the control and covering y 0 to 30, so in plain sibling order it would hide the
    // lower part of the list.
    AddImage("Later", kGrey, {0, 0}, {100, 30});
    Click(Centre(dropdown));
    // The list is open here, not closing: the wait lets it reach its full opacity, as a half-faded
    // list would blend with what lies behind it.
    Settle();
    Draw();
    EXPECT_EQ(At(50, 10), kGreen) << "the last item, over the later image and under a blocker that shows nothing";
    // The mask drops the green byte and requires red 0, blue 0 and alpha 255. The next line takes
    // green alone with a shift of 16 and accepts any value above 200, so the tint may darken it a
    // little.
    EXPECT_EQ(At(50, 50) & 0xFF00FFFFu, 0x000000FFu) << "the first item, tinted as the selected one";
    EXPECT_GT((At(50, 50) >> 16) & 0xFF, 200u);
    EXPECT_EQ(At(95, 50), kBlack) << "beside the list, the blocker lets the background show";
    EXPECT_EQ(At(95, 10), kGrey) << "the later image beside the list";
}

// A drop-down as a template holds it: its template and texts are paths within the file.
constexpr const char* kPicker = R"({
  "name": "Picker",
  "components": [
    { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [80, 20],
                         "anchoredPosition": [10, 60] } },
    { "Image": {} },
    { "Dropdown": { "template": { "object": "List" }, "captionText": { "object": "Caption" },
                    "itemText": { "object": "List/Item/Label" }, "value": 1, "alphaFadeSpeed": 0,
                    "options": [ { "text": "Easy" }, { "text": "Normal" }, { "text": "Hard" } ] } } ],
  "children": [
    { "name": "Caption", "components": [ { "RectTransform": {} }, { "Text": {} } ] },
    { "name": "List", "active": true, "components": [
        { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1], "sizeDelta": [0, 60] } },
        { "Image": {} } ],
      "children": [
        { "name": "Item", "components": [
            { "RectTransform": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 20] } },
            { "Image": {} }, { "Toggle": {} } ],
          "children": [ { "name": "Label", "components": [ { "RectTransform": {} }, { "Text": {} } ] } ] } ] } ] })";

// Runs on the plain events fixture, so the file alone supplies the control, its list and its
// options.
TEST_F(UiEventsFixture, DropdownComesFromATemplateAndWorks)
{
    const auto picker = Engine::Template::Read(kPicker, "UI/Picker.prefab");
    Engine::SceneObject& copy = Engine::Instantiate(*picker, &canvasObject.transform());
    // The copy gets one frame to start up before its state is checked. The file marks "List" as
    // active, yet the control must have hidden it by now.
    Frame();
    auto* dropdown = copy.GetComponent<Dropdown>();
    ASSERT_TRUE(dropdown);
    EXPECT_EQ(dropdown->templateRect(), copy.child(1).rectTransform()) << "references lead into the copy";
    EXPECT_FALSE(copy.child(1).activeSelf());
    EXPECT_EQ(dropdown->options().size(), 3u);
    EXPECT_EQ(dropdown->captionText()->text(), "Normal");
    std::vector<int> heard;
    // Added after the file's value of 1 was taken in, so heard holds only what the click causes.
    dropdown->onValueChanged.Add([&heard](int value) { heard.push_back(value); });

    Click(Centre(*dropdown));
    Engine::SceneObject* list = Engine::SceneObject::Find("Dropdown List");
    ASSERT_TRUE(list);
    auto items = list->GetComponentsInChildren<Engine::DropdownItem>();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2]->text->text(), "Hard");
    Click(Centre(*items[2]));
    // The file sets the fade time to 0, so a single frame is enough where the fixture's control
    // would need Settle.
    Frame();
    EXPECT_EQ(heard, std::vector<int>{2});
    EXPECT_EQ(dropdown->captionText()->text(), "Hard");
    EXPECT_EQ(Engine::SceneObject::Find("Dropdown List"), nullptr) << "no fade: the list goes at once";
}

} // namespace
} // namespace Testing

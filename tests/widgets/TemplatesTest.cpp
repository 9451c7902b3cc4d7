/*
 * Builds one boss panel holding eight kinds of widget from a JSON template and checks that each
 * component got its fields and that its references point into the copy. One frame runs before the
 * checks, because some widgets do part of their setup in it. The first half works from C++ alone;
 * scripts start only for the last steps, which call the widgets from Lua. The steps share one
 * title text, which the named look changes first and the health bar then overwrites, so their
 * order matters.
 */
#include "WidgetFixture.h"
#include "client/ui/widgets/CircleImage.h"
#include "client/ui/widgets/UIGradient.h"
#include "client/ui/widgets/UIGray.h"
#include "client/ui/widgets/UIHpbar.h"
#include "client/ui/widgets/UIModel.h"
#include "client/ui/widgets/UIProgressBar.h"
#include "client/ui/widgets/UIState.h"
#include "client/ui/widgets/UVScroller.h"
#include "scene/Instantiate.h"
#include "scene/Template.h"
#include "ui/Text.h"

namespace Testing
{
namespace
{
// A boss panel: a layered bar whose pictures are its children, a title with a gradient and two looks, a ring and
// a progress bar; references lead into the copy.
constexpr const char* kBoss = R"({
  "name": "Boss",
  "components": [ { "RectTransform": { "sizeDelta": [100, 100] } },
                  { "UIHpbar": { "imageTop": { "object": "Top", "component": "Image" },
                                 "imageBottom": { "object": "Bottom", "component": "Image" },
                                 "textCount": { "object": "Title", "component": "Text" } } },
                  { "UIGray": { "_isGray": false } } ],
  "children": [
    { "name": "Top", "components": [ { "RectTransform": {} }, { "Image": { "type": "Filled" } } ] },
    { "name": "Bottom", "components": [ { "RectTransform": {} }, { "Image": { "type": "Filled" } } ] },
    { "name": "Title", "components": [
        { "RectTransform": {} }, { "Text": { "m_Text": "Boss" } },
        { "Velk.UIGradient": { "topColor": [1, 0, 0, 1], "bottomColor": [0, 1, 0, 1] } },
        { "UIState": { "states": [
            { "name": "angry", "uiTexts": [ { "text": { "object": "Title", "component": "Text" }, "content": "Grr",
                                              "fontSize": 20, "color": [1, 0, 0, 1] } ],
              "uiGradient": [ { "enable": false, "gradient": { "object": "Title", "component": "Velk.UIGradient" },
                                "topColor": [0, 0, 1, 1] } ] } ] } } ] },
    { "name": "Ring", "components": [ { "RectTransform": { "sizeDelta": [20, 20] } },
                                      { "CircleImage": { "fill": false, "segements": 12, "thickness": 3 } } ] },
    { "name": "Health", "components": [ { "RectTransform": { "sizeDelta": [80, 10] } },
                                        { "Velk.UIProgressBar": { "isDir": false } } ],
      "children": [ { "name": "bar", "components": [ { "RectTransform": {} } ] },
                    { "name": "red", "components": [ { "RectTransform": {} } ] } ] },
    { "name": "Preview", "components": [ { "RectTransform": { "sizeDelta": [30, 30] } }, { "RawImage": {} },
                                         { "UIModel": { "isInitRefresh": false } } ] },
    { "name": "Water", "components": [ { "UVScroller": { "speedX": 2, "playbackSpeed": 0 } } ] } ] })";

TEST_F(WidgetFixture, WidgetsComeFromTemplatesWithTheirReferencesInTheCopy)
{
    // Reading only parses the template, and nothing is in the scene until it is instantiated. The
    // objects are later found by name, so the names in the JSON have to stay unique in the scene.
    const auto boss = Engine::Template::Read(kBoss, "UI/Boss.prefab");
    Engine::SceneObject& panel = Engine::Instantiate(*boss, &canvasObject.transform());
    Frame();
    auto* bar = panel.GetComponent<UIHpbar>();
    // An assert rather than an expectation, as the lines below dereference the bar.
    ASSERT_NE(bar, nullptr);
    // Comparing addresses shows that the reference leads to the very component in the scene, not
    // to an equal one elsewhere.
    EXPECT_EQ(bar->imageTop.TryGet(), Engine::SceneObject::Find("Top")->GetComponent<Engine::Image>());
    auto& title = *Engine::SceneObject::Find("Title")->GetComponent<Engine::Text>();
    EXPECT_EQ(bar->textCount.TryGet(), &title);
    auto& gradient = *title.sceneObject().GetComponent<Velk::UIGradient>();
    EXPECT_EQ(gradient.topColor, glm::vec4(1, 0, 0, 1));

    auto& looks = *title.sceneObject().GetComponent<UIState>();
    ASSERT_EQ(looks.states.size(), 1u);
    EXPECT_EQ(title.text(), "Boss") << "loading a look applies nothing";
    // The look names its targets by reference, so one call changes the text's content and size and
    // the gradient's top colour, which goes from the template's red to blue.
    looks.SetState("angry");
    EXPECT_EQ(title.text(), "Grr");
    EXPECT_EQ(title.fontSize(), 20);
    EXPECT_EQ(gradient.topColor, glm::vec4(0, 0, 1, 1));
    EXPECT_TRUE(title.sceneObject().activeSelf()) << "a gradient's look leaves the active flag alone";

    auto& ring = *Engine::SceneObject::Find("Ring")->GetComponent<Velk::CircleImage>();
    // Twelve segments with two vertices each make 24. A repeated pair to close the ring would make
    // 26.
    EXPECT_EQ(ring.mesh().vertices().size(), 24u);
    auto& health = *Engine::SceneObject::Find("Health")->GetComponent<Velk::UIProgressBar>();
    // The template gives no maximum; 80 is the width of the bar's own rectangle.
    EXPECT_EQ(health.max, 80.0f);
    EXPECT_FALSE(health.isDir);
    auto& preview = *Engine::SceneObject::Find("Preview")->GetComponent<UIModel>();
    EXPECT_FALSE(preview.isInitRefresh);
    // The camera exists even though the template turns `isInitRefresh` off, so that flag does not
    // hold back its making.
    EXPECT_TRUE(preview.modelCamera) << "made in its first frame";
    EXPECT_EQ(Engine::SceneObject::Find("Water")->GetComponent<UVScroller>()->speedX, 2.0f);

    // Everything above ran without scripts. The Lua calls now act on the same panel, found by its
    // name.
    StartScripts();
    Lua(R"lua(
        boss = Engine.SceneObject.Find("Boss")
        boss:GetComponent(UIHpbar):Init(90, 3)
        UIGray.SetGray(boss, true)
    )lua");
    // The title is the bar's `textCount`, so starting the bar with three layers replaces the
    // look's "Grr" with the layer count.
    EXPECT_EQ(title.text(), "×3");
    // The look lists red for this text, but after both calls its colour is plain white.
    EXPECT_EQ(title.color(), glm::vec4(1, 1, 1, 1));
}

} // namespace
} // namespace Testing

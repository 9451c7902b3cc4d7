/*
 * Opens views from Lua and checks where the shared mask and blocker layers end up, which view
 * holds the focus, and what the blocker and the back key do. The constructor writes a template for
 * each style and defines the script helpers Order() and MaskColor(), which read the live canvas. A
 * test opens views, runs a frame and compares these strings or the trace. Layers and focus settle
 * during a frame, so a check made before Frame() would see the earlier state. Trace() also empties
 * the notes, so a bare call drops what came before.
 */
#include "ViewsFixture.h"
#include "client/ui/views/UIViewRootLayers.h"

namespace
{
class Overlays : public Testing::ViewsFixture
{
protected:
    Overlays()
    {
        ViewTemplate("Plain");
        ViewTemplate("Masked", R"({ "overrideColor": true, "maskColor": [0, 0, 1, 0.5] })");
        ViewTemplate("Pop", R"({ "popup": true })");
        ViewTemplate("Over", R"({ "overlapped": true, "popup": false })");
        // A colour override with zero alpha asks for no mask, so the mask stays with the view
        // below: "Masked Clear" leaves it under Masked.
        ViewTemplate("Clear", R"({ "overrideColor": true, "maskColor": [1, 0, 0, 0] })");
        ViewTemplate("Top", R"({ "topmost": true })");
        Start(R"({ "m_DefaultMaskColor": [0, 0, 0, 0.75] })");
        // Order() skips inactive children, so an idle layer or a hidden view adds no word to the
        // result.
        Lua(R"(
            for _, name in ipairs({ 'Plain', 'Masked', 'Pop', 'Over', 'Clear', 'Top' }) do _G[name] = Noting(name) end
            -- The active children of the canvas, bottom first: overlays by their kind, views by their name.
            local kinds = { __UI_MASK_LAYER__ = 'mask', __UI_EVENT_LAYER__ = 'blocker', __UI_TWEEN_LAYER__ = 'tween' }
            function Order()
                local canvas = Engine.SceneObject.Find('Canvas').transform
                local names = {}
                for i = 0, canvas.childCount - 1 do
                    local object = canvas:GetChild(i).sceneObject
                    if object.activeSelf then
                        local name = object.name:gsub('%(Clone%)', '')
                        names[#names + 1] = kinds[name] or name
                    end
                end
                return table.concat(names, ' ')
            end
            function MaskColor()
                local c = Engine.SceneObject.Find('__UI_MASK_LAYER__'):GetComponent(Engine.UI.Image).color
                return string.format('%g %g %g %g', c.x, c.y, c.z, c.w)
            end
        )");
    }

    // Opens the space-separated views together, so that one frame handles them all, then drops
    // their notes. An empty string matches no name and opens nothing, which the back key test
    // uses.
    void OpenAll(const std::string& names)
    {
        Lua("for name in ('" + names + "'):gmatch('%S+') do root:Open(_G[name], false) end");
        Frame();
        Trace();
    }
};

TEST_F(Overlays, TheMaskAndTheBlockerSitUnderTheTopmostViewThatAsksForThem)
{
    struct Case
    {
        const char* opened; // in this order
        const char* order;  // active children of the canvas afterwards, bottom first
        const char* mask;   // the mask's colour, when it shows
    };
    // Mask and blocker are placed apart: in "Pop Plain" the blocker stays under Pop while the mask
    // rises to Plain. An overlapped view takes neither, so "Pop Over" leaves both under Pop. A
    // topmost view stays above one opened later, as in "Top Plain".
    const Case cases[] = {
        {"Plain", "mask Plain", "0 0 0 0.75"},
        {"Plain Masked", "Plain mask Masked", "0 0 1 0.5"},
        {"Masked Over", "mask Masked Over", "0 0 1 0.5"},
        {"Masked Clear", "mask Masked Clear", "0 0 1 0.5"},
        {"Plain Pop", "Plain mask blocker Pop", "0 0 0 0.75"},
        {"Pop Plain", "blocker Pop mask Plain", "0 0 0 0.75"},
        {"Top Plain", "Plain mask Top", "0 0 0 0.75"},
        {"Pop Over", "mask blocker Pop Over", "0 0 0 0.75"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.opened);
        OpenAll(c.opened);
        EXPECT_EQ(Eval("Order()"), c.order);
        EXPECT_EQ(Eval("MaskColor()"), c.mask);
        Lua("root:CloseAll(false)");
        Frame();
        // An empty string means that both layers are inactive again, so nothing carries over into
        // the next case.
        EXPECT_EQ(Eval("Order()"), "");
    }
}

TEST_F(Overlays, ARePlacedMaskStaysUnderTheBlocker)
{
    OpenAll("Masked Pop");
    EXPECT_EQ(Eval("Order()"), "Masked mask blocker Pop");
    // Only the mask moves when the masked view under the popup closes.
    Lua("root:Close(Masked)");
    Frame();
    EXPECT_EQ(Eval("Order()"), "mask blocker Pop");
    EXPECT_EQ(Root().maskLayer().entity(), Root().eventLayer().entity());
}

TEST_F(Overlays, AViewOpenedFromAnotherOnOpenedGetsItsMaskAndBlocker)
{
    Lua("function Masked:OnOpened() root:Open(Pop, false) end");
    OpenAll("Masked");
    // Pop is opened during the pass itself: it is on the canvas after this frame, but the layers
    // serve it from the next one.
    EXPECT_EQ(Eval("Order()"), "mask Masked Pop");
    Frame();
    EXPECT_EQ(Eval("Order()"), "Masked mask blocker Pop");
}

TEST_F(Overlays, OnlyTheTopmostViewThatIsNotOverlappedHoldsTheFocus)
{
    OpenAll("Plain");
    Lua("root:Open(Masked, false) root:Open(Over, false)");
    Frame();
    // Queued openings run newest first; the focus moves once both are open.
    EXPECT_EQ(Trace(), "Masked.created true:2 Over.created true:2 Over.OnAppear Over.OnOpened:nil "
                       "Masked.OnAppear Masked.OnOpened:nil Plain.fast:false Masked.fast:true "
                       "Plain.focus:false Masked.focus:true");
    // Over is on top but overlapped, so the focus falls to Plain, after Masked has lost it, closed
    // and been destroyed.
    Lua("root:Close(Masked)");
    Frame();
    EXPECT_EQ(Trace(), "Masked.fast:false Masked.focus:false Masked.OnClosed Masked.OnDisappear Masked.OnDestroyed "
                       "Plain.fast:true Plain.focus:true");
    EXPECT_EQ(Eval("Order()"), "mask Plain Over");
}

TEST_F(Overlays, AClickOnTheBlockerHidesThePopupAndGoesBack)
{
    OpenAll("Plain");
    Lua("root:OpenAndPush(Pop, Plain)");
    Frame();
    EXPECT_EQ(Eval("Order()"), "mask blocker Pop");
    Trace();
    Root().eventLayer().OnBlockerClick();
    Frame();
    EXPECT_EQ(Eval("Order()"), "mask Plain");
    // With true, Exists() counts hidden views too: Pop is kept but no longer open.
    EXPECT_EQ(Eval("root:Exists(Pop, true) and not root:Exists(Pop)"), "true");
    EXPECT_TRUE(Root().pushStates().empty());
    // A second click on the hidden blocker does nothing.
    Root().eventLayer().OnBlockerClick();
    Frame();
    EXPECT_EQ(Eval("Order()"), "mask Plain");
}

TEST_F(Overlays, TheBackKeyIsHeldByAnOpenedViewThatIsNotOverlapped)
{
    Lua("VelkHelper.onBackButtonPressed = function(held) Trace('back:' .. tostring(held)) end");
    struct Case
    {
        const char* opened;
        const char* heard;
    };
    for (const Case& c :
         {Case{"", "back:false"}, Case{"Over", "back:false"}, Case{"Plain", "back:true"}, Case{"Pop", "back:true"}})
    {
        SCOPED_TRACE(c.opened);
        OpenAll(c.opened);
        Press(Engine::KeyCode::Escape);
        Frame();
        Release(Engine::KeyCode::Escape);
        Frame();
        // The press and the release span two frames, yet the hook must be heard once.
        EXPECT_EQ(Trace(), c.heard);
        Lua("root:CloseAll(false)");
        Frame();
        Trace();
    }
}

} // namespace

#include "ViewsFixture.h"
#include "client/script_host/VelkLua.h"
#include "client/ui/views/UIContext.h"
#include "client/ui/views/UIView.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"
#include "scene/SceneObject.h"
#include "scene/World.h"

#include <random>
#include <set>
#include <string>

namespace
{
class Stress : public Testing::ViewsFixture
{
protected:
    Stress()
    {
        ViewTemplate("Bag");
        ViewTemplate("Pop", R"({ "popup": true })");
        Start(R"({ "m_DefaultMaskColor": [0, 0, 0, 0.5] })");
    }

    /// Every object of the active scene.
    static int ObjectCount()
    {
        int count = 0;
        auto walk = [&count](auto& self, const Engine::SceneObject& object) -> void
        {
            ++count;
            for (std::size_t i = 0; i < object.childCount(); ++i)
                self(self, object.child(i));
        };
        for (const Engine::SceneObject* root : Engine::SceneManager::GetActiveScene().GetRootObjects())
            walk(walk, *root);
        return count;
    }

    /// Values held by host code in the script registry.
    int RegistryCount()
    {
        lua_State* L = Script().L();
        int count = 0;
        lua_pushnil(L);
        while (lua_next(L, LUA_REGISTRYINDEX) != 0)
        {
            ++count;
            lua_pop(L, 1);
        }
        return count;
    }

    /// At most one holder of each focus, and it is the root's; one record a view; no two views share a context (a
    /// context given back to the pool while a view still held it would be handed out again).
    void CheckRecords()
    {
        int focused = 0;
        int fastFocused = 0;
        std::set<const Velk::UIView*> views;
        std::set<const Velk::UIContext*> contexts;
        for (const auto& entity : Root().entities())
        {
            focused += entity->focused ? 1 : 0;
            fastFocused += entity->fastFocused ? 1 : 0;
            EXPECT_TRUE(views.insert(entity->view.get()).second) << "a second record of one view";
            if (const Velk::UIContext* context = entity->view->context.get())
            {
                EXPECT_TRUE(contexts.insert(context).second) << "two views hold one context";
            }
            using Phase = Velk::UIViewRoot::Entity::Phase;
            if (const Engine::SceneObject* object = entity->view->sceneObject.TryGet();
                object && (entity->phase == Phase::Opened || entity->phase == Phase::Closed))
            {
                EXPECT_EQ(object->activeSelf(), entity->phase == Phase::Opened) << "shown exactly while opened";
            }
            if (entity->focused)
            {
                EXPECT_EQ(Root().focusEntity(), entity);
            }
        }
        EXPECT_LE(focused, 1);
        EXPECT_LE(fastFocused, 1);
        EXPECT_EQ(Eval("Faults()"), "");
    }
};

TEST_F(Stress, RandomOpensClosesPushesAndBacksKeepEveryRule)
{
    Lua(R"(
        math.randomseed(7)
        local faults = {}
        function Faults() return table.concat(faults, '; ') end
        made = setmetatable({}, { __mode = 'k' })
        views = {}
        local opened = {}
        local depth = 0
        local function Pick() return views[math.random(#views)] end
        -- One random navigation call; views' callbacks make them too, a level deep.
        function Act(roll)
            local v, w = Pick(), Pick()
            if roll < 0.2 then root:Open(v, false)
            elseif roll < 0.3 then root:Open(v, Velk.UIContext.Get({ n = roll }), false)
            elseif roll < 0.45 then root:Close(v)
            elseif roll < 0.55 then root:Close(v, false)
            elseif roll < 0.65 then root:OpenAndPush(v, w, roll < 0.6)
            elseif roll < 0.72 then
                local instance = root:Get(v, true)
                if instance then root:CloseAndBack(instance, roll < 0.7) end
            elseif roll < 0.8 then root:OpenOrClose(v, roll < 0.76)
            elseif roll < 0.85 then root:Update()
            elseif roll < 0.88 then root:RefreshAllClosingViews()
            elseif roll < 0.9 then root:CloseAll(roll < 0.89)
            elseif roll < 0.95 then root:OpenAndClose(v, w, roll < 0.93)
            else root:ClearPushStates() end
        end
        local function Nested()
            if depth == 0 and math.random() < 0.3 then
                depth = depth + 1
                Act(math.random())
                depth = depth - 1
            end
        end
        for i = 1, 6 do
            local name = 'V' .. i
            local cls = class(name)
            local new = getmetatable(cls).__call
            getmetatable(cls).__call = function(c) local self = new(c) made[self] = true return self end
            function cls:OnCreated() Velk.UIScriptableView.Initialize(self, i % 3 == 0 and 'UI/Pop' or 'UI/Bag', 0) end
            function cls:OnOpened()
                if opened[self] then faults[#faults + 1] = name .. ' opened twice' end
                opened[self] = true
                opens = (opens or 0) + 1
                Nested()
            end
            function cls:OnClosed() opened[self] = nil Nested() end
            function cls:OnFocusChanged() Nested() end
            function cls:OnFastFocusChanged() Nested() end
            function cls:OnDestroyed() opened[self] = nil Nested() end
            views[i] = cls
        end
    )");
    std::mt19937 random(20261229);
    std::uniform_real_distribution<double> roll(0.0, 1.0);
    for (int step = 0; step < 4000; ++step)
    {
        Lua("Act(" + std::to_string(roll(random)) + ")");
        if (step % 3 == 0)
        {
            Frame();
            CheckRecords();
        }
    }
    Frames(2);
    CheckRecords();
    // The story did open views, many times over.
    EXPECT_GT(std::stoi(Eval("opens")), 1000);
    // The canvas goes, and its views with it.
    Engine::Destroy(&Root().sceneObject());
    Frames(2);
    EXPECT_EQ(Engine::SceneObject::Find("Canvas"), nullptr);
    EXPECT_EQ(
        Eval("(function() collectgarbage('collect') local n = 0 for _ in pairs(made) do n = n + 1 end return n end)()"),
        "0");
    EXPECT_EQ(Eval("Faults()"), "");
}

TEST_F(Stress, OpeningAndDestroyingAViewAgainAndAgainLeavesTheHeapFlat)
{
    Lua(R"(
        Bag = class('Bag')
        function Bag:OnCreated() Velk.UIScriptableView.Initialize(self, 'UI/Bag', 2) end
        function Cycle(times)
            for _ = 1, times do
                root:Open(Bag, Velk.UIContext.Get({ a = 1 }), false)
                root:Update()
                root:Close(Bag)
                root:Update()
            end
        end
        function Heap() collectgarbage('collect') collectgarbage('collect') return collectgarbage('count') end
    )");
    auto cycle = [&](int times)
    {
        // A few views a frame: references that scripts drop are given back at the end of each frame.
        for (int done = 0; done < times; done += 10)
        {
            Lua("Cycle(10)");
            Frame();
        }
        Lua("collectgarbage('collect')");
        Frame();
    };
    // Long enough for the script heap and the registry to reach the size that they keep.
    cycle(1000);
    const double heap = std::stod(Eval("Heap()"));
    const int objects = ObjectCount();
    const int references = RegistryCount();
    cycle(10000);
    // A leak of even one small table a view would be hundreds of kilobytes here. The margin is one doubling of the
    // registry's array (16 bytes a slot), which the few references allowed below may cause, and a little more.
    const double registryDoubling = references * 16.0 / 1024.0;
    EXPECT_LT(std::stod(Eval("Heap()")), heap + registryDoubling + 8.0) << "kilobytes of script heap";
    EXPECT_EQ(ObjectCount(), objects);
    EXPECT_LE(RegistryCount(), references + 8);
}

} // namespace

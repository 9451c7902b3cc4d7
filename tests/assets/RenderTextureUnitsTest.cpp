/*
 * Tests the manager that lends render-texture units to actors, from C++ and once from a Lua
 * script. A test gives a scene object its RTActor settings, asks the manager for a unit and hands
 * it back, then checks the scene tree, the camera or the counts of used and spare units. The
 * manager is a single shared instance, so Init has to run before a unit is asked for. Returned
 * units wait as spares under one root object, and a later request for the same size takes them up
 * again.
 */
#include "AssetsFixture.h"
#include "client/assets/RTActor.h"
#include "client/assets/RenderTextureMngr.h"
#include "client/bindings/BindCustom.h"
#include "exports/EngineBindings.h"
#include "lua/State.h"
#include "render/Camera.h"
#include "render/RenderTexture.h"
#include "scene/Layers.h"
#include "scene/SceneObject.h"
#include "scene/Transform.h"
#include "scene/World.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{
class RenderTextureUnits : public Testing::AssetsFixture
{
protected:
    RenderTextureMngr& manager = *RenderTextureMngr::Instance();

    RenderTextureUnits() { manager.Init(); }

    // The settings are complete before the actor reaches CreateRTUnit; the tests then read the
    // same size, position and camera size back from the unit.
    Engine::SceneObject& Actor(const std::string& name, int texSize, float camSize = 2.0f)
    {
        Engine::SceneObject& actor = Engine::SceneObject::Create(name);
        auto& settings = actor.AddComponent<RTActor>();
        settings.conf.texSize = texSize;
        settings.conf.camSize = camSize;
        settings.conf.nodePos = {0.5f, -0.25f};
        return actor;
    }
};
} // namespace

TEST_F(RenderTextureUnits, TheFirstUnitIsUnit02FarOutsideTheWorldFilmingOnlyTheUiLayer)
{
    Engine::SceneObject& hero = Actor("Hero", 2);
    Engine::Ref<RTUnit> unit = manager.CreateRTUnit(&hero);
    ASSERT_NE(unit, nullptr);
    // The actor hangs two levels below the unit's own object, so two steps up from it reach the
    // object that carries the unit's name and its place in the world.
    const Engine::Transform& root = hero.transform().parent()->parent()->sceneObject().transform();
    EXPECT_EQ(root.sceneObject().name(), "Unit02");
    EXPECT_FLOAT_EQ(root.localPosition().x, 200.0f);
    EXPECT_FLOAT_EQ(root.localPosition().y, -1000.0f);
    // The configured size is not a width in pixels: 2 gives a texture 64 wide here, and 4 gives
    // 256 in the script test.
    EXPECT_EQ(unit->tex()->width(), 64);
    EXPECT_EQ(unit->texSize(), 2);
    EXPECT_EQ(unit->actorPos(), glm::vec2(0.5f, -0.25f));
    const Engine::Camera& camera = *unit->camera();
    // A culling mask has one bit for each layer, so a single shifted bit means that this camera
    // draws the UI layer and no other.
    EXPECT_EQ(camera.cullingMask, 1u << Engine::Layers::NameToLayer("UI"));
    EXPECT_TRUE(camera.orthographic);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 2.0f);
    EXPECT_FLOAT_EQ(camera.depth, 10.0f);
    EXPECT_EQ(camera.targetTexture, unit->tex());
}

TEST_F(RenderTextureUnits, UnitsAreReusedForTheirSizeOnlyAndAtMostThreeAreKept)
{
    Engine::SceneObject& a = Actor("A", 1);
    Engine::SceneObject& b = Actor("B", 1);
    Engine::SceneObject& c = Actor("C", 1);
    auto unitA = manager.CreateRTUnit(&a);
    auto unitB = manager.CreateRTUnit(&b);
    auto unitC = manager.CreateRTUnit(&c);
    // C goes back first, so that a spare is already waiting when A is returned and the limit of
    // three has something to push out.
    manager.DestroyRTUnit(unitC);
    EXPECT_EQ(c.transform().parent(), nullptr) << "a returned unit lets its actor go";

    // Used {A, B}, spare {C}: returning A destroys C and leaves spare {A}.
    manager.DestroyRTUnit(unitA);
    EXPECT_EQ(manager.usedCount(), 1);
    EXPECT_EQ(manager.spareCount(), 1);
    manager.DestroyRTUnit(unitA); // a second return is ignored
    EXPECT_EQ(manager.spareCount(), 1);

    Engine::SceneObject& big = Actor("Big", 3);
    // The only spare, A, was made for size 1, so this request for size 3 passes it by and gets a
    // new unit. The request after it is for size 1 again and receives A.
    auto bigUnit = manager.CreateRTUnit(&big);
    EXPECT_NE(bigUnit, unitA) << "a unit of another size is never exchanged";
    auto again = manager.CreateRTUnit(&c);
    EXPECT_EQ(again, unitA);
    Frame();
}

TEST_F(RenderTextureUnits, AnActorWithoutSettingsIsRefusedAndADestroyedUnitIsNeverLent)
{
    Engine::SceneObject& plain = Engine::SceneObject::Create("Plain");
    EXPECT_EQ(manager.CreateRTUnit(&plain), nullptr);
    const auto hints = log.Of(Engine::LogKind::Log);
    EXPECT_TRUE(std::any_of(hints.begin(), hints.end(),
                            [](const std::string& text)
                            { return text.find("对3D Prefab Plain 进行相关编辑") != std::string::npos; }))
        << "a plain log line, not an error";
    EXPECT_EQ(manager.CreateRTUnit(nullptr), nullptr);

    Engine::SceneObject& hero = Actor("Hero", 0);
    auto unit = manager.CreateRTUnit(&hero);
    manager.DestroyRTUnit(unit);
    Engine::SceneObject* unitRoot = Engine::SceneObject::Find("RenderTexture");
    ASSERT_NE(unitRoot, nullptr);
    // The unit is a spare by now, and its object is destroyed without the manager being told. The
    // next request has to notice that and build a new unit instead of lending the dead one.
    Engine::DestroyImmediate(&unitRoot->transform().GetChild(0).sceneObject());
    auto fresh = manager.CreateRTUnit(&hero);
    EXPECT_NE(fresh, unit);
    EXPECT_NE(fresh->camera(), nullptr);
    manager.Fini();
    Frame();
    EXPECT_EQ(Engine::SceneObject::Find("RenderTexture"), nullptr);
}

TEST_F(RenderTextureUnits, ScriptsReachTheOneManagerAndReadTheirUnits)
{
    Engine::Lua::State lua;
    for (const auto& bind : Engine::Exports::EngineBindList())
        bind(lua);
    for (const auto& bind : BindCustom::GetBindList())
        bind(lua);
    Actor("Hero", 4, 1.5f);
    // The fixture has already called Init, so the script's call is a second one on the same
    // manager and must leave it usable. The result is assigned without "local", which makes it a
    // global that the next chunk can still read.
    ASSERT_TRUE(lua.DoChunk(R"lua(
        local manager = Velk.RenderTextureMngr.Instance
        manager:Init()
        local unit = manager:CreateRTUnit(Engine.SceneObject.Find("Hero"))
        result = string.format("%d %d %.2f %.1f", unit.texSize, unit.tex.width, unit.actorPos.x,
            unit.camera.orthographicSize)
        manager:DestroyRTUnit(unit)
    )lua",
                            "=test"));
    // The last argument asks for one result; it stays on the Lua stack, where index -1 finds it,
    // until lua_pop takes it off.
    ASSERT_TRUE(lua.DoChunk("return result", "=test", 1));
    EXPECT_STREQ(lua_tostring(lua.L(), -1), "4 256 0.50 1.5");
    lua_pop(lua.L(), 1);
}

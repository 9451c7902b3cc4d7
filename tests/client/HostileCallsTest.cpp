// Every member and constructor that the one script state offers, called with wrong, extreme and destroyed
// arguments: nil, the wrong kinds, huge, negative and non-finite numbers, empty and very long texts, tables,
// functions that fail, re-enter or destroy the object being called, and handles whose objects are gone. Each
// call must end as a script error or a normal result; under the sanitizers any fault inside the host shows.
#include "ClientFixture.h"
#include "base/Event.h"
#include "base/Log.h"
#include "lua/Box.h"
#include "lua/ClassRegistry.h"

#include <cstdlib>
#include <set>
#include <string>

namespace
{

/// Members left out, "Class.member". Everything else that touches files stays within the fixture's temporary
/// package and data folders.
const std::set<std::string> kLeftOut = {
    // They end the process, or the script state that runs this test.
    "Engine.Application.Quit",
    "VelkHelper.ForceCrash",
    "VelkHelper.Reload",
    // Writes, copies and moves take any path, so they could reach files outside the test's folders.
    "Velk.FileHelper.WriteBytes",
    "Velk.FileHelper.WriteString",
    "Velk.FileHelper.Copy",
    "Velk.FileHelper.Move",
    "Velk.FileHelper.PathCopy",
    "Velk.FileHelper.PathMove",
    // Scene loads replace every scene, the test's objects with them.
    "Engine.SceneManager.LoadScene",
    "Engine.SceneManager.LoadSceneAsync",
    "Velk.Assets.LoadScene",
    "Velk.SceneHelper.LoadScene",
    "Velk.SceneHelper.LoadSceneAsync",
    // The network, other programs and the movie player.
    "GetUrlContent.GetWebRequest",
    "Velk.External.VelkSDK.PurchaseNotify",
    "Velk.External.VelkSDK.OpenURL",
    "VideoManager.PlayVideo",
};

/// The driver: `classes` (from the registry) and `seed` are set before it runs. Calls go through pcall with a
/// count hook that fails a call running past its time, so that nothing a member does can hang the run.
constexpr const char* kDriver = R"lua(
math.randomseed(seed)
local pool, objects, dead = {}, {}, {}
local depth, current = 0, nil
calls, instances = 0, 0
local long = string.rep("\u{e9}x", 40000)

local function pick(list) return list[math.random(list.n or #list)] end

local function guard(deadline)
    debug.sethook(function() if os.clock() > deadline then error("a call ran too long") end end, "", 10000)
end

local function remember(...)
    for i = 1, select("#", ...) do
        local v = select(i, ...)
        if type(v) == "userdata" and #objects < 400 then objects[#objects + 1] = v end
    end
end

local function arg()
    local r = math.random(10)
    if r <= 6 or #objects == 0 then return pick(pool) end
    if r <= 8 and #dead > 0 then return pick(dead) end
    return pick(objects)
end

local function call(f, ...)
    if type(f) ~= "function" and type(f) ~= "table" and type(f) ~= "userdata" then return end
    calls = calls + 1
    guard(os.clock() + 2)
    local results = table.pack(pcall(f, ...))
    debug.sethook()
    if results[1] then remember(table.unpack(results, 2, results.n)) end
    return results
end

local function args(count)
    local list = {}
    for i = 1, count do list[i] = arg() end
    return list, count
end

-- Calls one member of `target` with random arguments, `self` first for instance members.
local function poke(target, member, instance)
    local ok, f = pcall(function() return target[member.name] end)
    if not ok then return end
    local list, count = args(math.random(0, member.argc + 1))
    -- Now and then an instance member gets something else as its object.
    if instance and math.random(8) == 1 then call(f, arg(), table.unpack(list, 1, count))
    elseif instance then call(f, target, table.unpack(list, 1, count))
    else call(f, table.unpack(list, 1, count)) end
end

-- A write to a class table that no static member takes becomes a field of the script's own; it is undone.
local function touch(target, property, classTable)
    pcall(function() return target[property] end)
    guard(os.clock() + 2)
    pcall(function() target[property] = arg() end)
    debug.sethook()
    if classTable then rawset(target, property, nil) end
end

pool = table.pack(
    nil, true, false, 0, -1, 1, 0.5, -0.0, 2^31, -2^31 - 1, 2^53, 1e300, -1e300, 5e-324,
    math.maxinteger, math.mininteger, 0/0, math.huge, -math.huge,
    "", "x", long, "Missing/Nowhere.png", "\0\1\255", "../../..", "%s%d%n",
    {}, {1, 2, 3}, {x = 1, y = 2}, setmetatable({}, {__index = function() error("trap") end}),
    function() error("a callback that fails") end,
    function(...) return ... end,
    function() return 1e300, nil, "text" end,
    coroutine.create(function() end)
)
local function add(value) pool.n = pool.n + 1; pool[pool.n] = value end
add(function(...)
    if depth > 2 then return end
    depth = depth + 1
    local class = pick(classes)
    local member = #class.statics > 0 and pick(class.statics)
    if member and not leftOut[member.full] then poke(class.table, member, false) end
    depth = depth - 1
end)
add(function()
    if current then pcall(Engine.Object.DestroyImmediate, current) end
end)

local function instancesOf(class)
    local made = {}
    if class.engine and class.component then
        local ok, c = pcall(function() return Engine.SceneObject("hostile"):AddComponent(class.table) end)
        if ok and c then made[#made + 1] = c end
    end
    if class.constructs then
        for tries = 1, 6 do
            local list, count = args(tries == 1 and 0 or math.random(0, class.ctorArgc))
            local results = call(class.table, table.unpack(list, 1, count))
            if results and results[1] and type(results[2]) == "userdata" then made[#made + 1] = results[2] end
        end
    end
    remember(table.unpack(made))
    instances = instances + #made
    return made
end

local function exercise(class, target, instance, rounds)
    for _, member in ipairs(instance and class.methods or class.statics) do
        if not leftOut[member.full] then
            for _ = 1, rounds do
                current = instance and target or nil
                poke(target, member, instance)
            end
        end
    end
    for _, property in ipairs(instance and class.properties or class.staticProperties) do
        if not leftOut[class.path .. "." .. property] then
            for _ = 1, rounds do touch(target, property, not instance) end
        end
    end
end

function hostileClass(i, rounds)
    local class = classes[i]
    if class.table then exercise(class, class.table, false, rounds) end
    for _, object in ipairs(instancesOf(class)) do
        exercise(class, object, true, rounds)
        if class.engine then
            -- A component goes with its scene object, as most do in a game.
            local ok, owner = pcall(function() return object.sceneObject end)
            pcall(Engine.Object.DestroyImmediate, class.component and ok and owner or object)
            dead[#dead + 1] = object
            exercise(class, object, true, 1)
        end
    end
    current = nil
    return #class.methods + #class.statics
end

-- Objects met only as results (lists, callbacks, views of other classes): their own members by run-time class.
function hostileResults(rounds)
    local byKey = {}
    for _, class in ipairs(classes) do byKey[class.key] = class end
    local seen = 0
    for i = 1, #objects do
        local class = byKey[classKeyOf(objects[i])]
        if class then
            exercise(class, objects[i], true, rounds)
            seen = seen + 1
        end
    end
    return seen
end
)lua";

class HostileCalls : public Testing::ClientFixture
{
protected:
    HostileCalls()
    {
        // The calls are made to fail, so their error logs are the expected outcome: the fixture's watch is taken
        // off the log, and the test counts what comes instead.
        Engine::Log::Hook().Clear();
        Engine::Log::Hook().Add(m_Counter);
        RegisterLast({[](Engine::Lua::State& state)
                      {
                          lua_pushcfunction(state.L(), &ClassKeyOf);
                          lua_setglobal(state.L(), "classKeyOf");
                      }});
        StartScripts();
    }

    ~HostileCalls() override { Engine::Log::Hook().Remove(m_Counter); }

    static int ClassKeyOf(lua_State* L)
    {
        const Engine::Lua::Box* box = Engine::Lua::ToBox(L, 1);
        if (!box)
            return 0;
        lua_pushstring(L, box->cls->key.c_str());
        return 1;
    }

    /// Sets `classes`: every registered class with its members, those of its ancestors included, as
    /// { path, key, table, engine, component, constructs, ctorArgc, methods = {{name, argc, full}}, statics,
    /// properties, staticProperties }.
    int ListClasses()
    {
        lua_State* L = Script().L();
        const Engine::Lua::ClassRegistry& registry = Script().Classes();
        // A type seen for the first time now gets an index past every class registered so far.
        struct Bound;
        const std::size_t bound = Engine::Lua::TypeIndex<Bound>();
        const Engine::Lua::ClassInfo* component = nullptr;
        for (std::size_t i = 0; i < bound; ++i)
            if (const Engine::Lua::ClassInfo* info = registry.Find(i); info && info->path == "Engine.Component")
                component = info;
        lua_newtable(L);
        int count = 0;
        for (std::size_t i = 0; i < bound; ++i)
        {
            const Engine::Lua::ClassInfo* info = registry.Find(i);
            if (!info)
                continue;
            PushClass(L, *info, component);
            lua_rawseti(L, -2, ++count);
        }
        lua_setglobal(L, "classes");
        lua_newtable(L);
        for (const std::string& name : kLeftOut)
        {
            lua_pushboolean(L, 1);
            lua_setfield(L, -2, name.c_str());
        }
        lua_setglobal(L, "leftOut");
        return count;
    }

    int errors = 0;

private:
    Engine::Event<const std::string&, const std::string&, Engine::LogKind>::Handler m_Counter{
        [this](const std::string&, const std::string&, Engine::LogKind kind)
        {
            if (kind != Engine::LogKind::Log && kind != Engine::LogKind::Warning)
                ++errors;
        }};

    static void PushClass(lua_State* L, const Engine::Lua::ClassInfo& info, const Engine::Lua::ClassInfo* component)
    {
        lua_newtable(L);
        lua_pushstring(L, info.path.c_str());
        lua_setfield(L, -2, "path");
        lua_pushstring(L, info.key.c_str());
        lua_setfield(L, -2, "key");
        if (info.classTable != LUA_NOREF)
        {
            lua_rawgeti(L, LUA_REGISTRYINDEX, info.classTable);
            lua_setfield(L, -2, "table");
        }
        lua_pushboolean(L, info.engine);
        lua_setfield(L, -2, "engine");
        lua_pushboolean(L, component && info.IsA(*component));
        lua_setfield(L, -2, "component");
        lua_pushboolean(L, !info.constructors.signatures.empty());
        lua_setfield(L, -2, "constructs");
        lua_pushinteger(L, MaxArgs(info.constructors));
        lua_setfield(L, -2, "ctorArgc");

        int methods = 0, statics = 0, properties = 0, staticProperties = 0;
        lua_newtable(L); // methods
        lua_newtable(L); // statics
        lua_newtable(L); // properties
        lua_newtable(L); // staticProperties
        const int top = lua_gettop(L);
        for (const Engine::Lua::ClassInfo* c = &info; c; c = c->parent)
        {
            for (const Engine::Lua::MethodRecord& method : c->methods)
            {
                const bool isStatic = method.selfOffset == 0;
                lua_newtable(L);
                lua_pushstring(L, method.name.c_str());
                lua_setfield(L, -2, "name");
                lua_pushinteger(L, MaxArgs(method));
                lua_setfield(L, -2, "argc");
                lua_pushstring(L, (c->path + "." + method.name).c_str());
                lua_setfield(L, -2, "full");
                lua_rawseti(L, isStatic ? top - 2 : top - 3, isStatic ? ++statics : ++methods);
            }
            // Properties are tried both on the objects and on the class table; a miss is a script error.
            for (const Engine::Lua::Member& member : c->members)
            {
                lua_pushstring(L, member.name.c_str());
                lua_rawseti(L, top - 1, ++properties);
                if (c == &info)
                {
                    lua_pushstring(L, member.name.c_str());
                    lua_rawseti(L, top, ++staticProperties);
                }
            }
        }
        lua_setfield(L, top - 4, "staticProperties");
        lua_setfield(L, top - 4, "properties");
        lua_setfield(L, top - 4, "statics");
        lua_setfield(L, top - 4, "methods");
    }

    static int MaxArgs(const Engine::Lua::MethodRecord& record)
    {
        int most = 0;
        for (const Engine::Lua::Signature& signature : record.signatures)
            most = std::max(most, signature.argc - record.selfOffset);
        return most;
    }
};

unsigned Seed()
{
    const char* given = std::getenv("VELK_HOSTILE_SEED");
    return given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : 20261229u;
}

TEST_F(HostileCalls, EveryMemberSurvivesWrongExtremeAndDestroyedArguments)
{
    const unsigned seed = Seed();
    SCOPED_TRACE("seed " + std::to_string(seed) + " (set VELK_HOSTILE_SEED to repeat another)");
    const int classes = ListClasses();
    ASSERT_GT(classes, 50);
    lua_pushinteger(Script().L(), seed);
    lua_setglobal(Script().L(), "seed");
    Lua(kDriver);

    int members = 0;
    for (int i = 1; i <= classes; ++i)
    {
        const std::string walked = Eval("hostileClass(" + std::to_string(i) + ", 8)");
        ASSERT_NE(walked, "<script error>")
            << "the driver failed at class " << Eval("classes[" + std::to_string(i) + "].key");
        members += std::stoi(walked);
        // Stored callbacks, timers and destroyed objects meet the frame loop.
        Frames(2);
    }
    EXPECT_GT(members, 300);
    EXPECT_NE(Eval("hostileResults(2)"), "<script error>");
    Frames(3);
    EXPECT_GT(errors, 0) << "the wrong arguments never reached a check";
    RecordProperty("calls", Eval("calls"));
    RecordProperty("members", members);
    RecordProperty("instances", Eval("instances"));
    // The state still answers after all of it.
    EXPECT_EQ(Eval("Engine.SceneObject('after').name"), "after");
}

} // namespace

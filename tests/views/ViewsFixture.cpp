/*
 * Sets up a client with packed view templates, a canvas that carries the view root, and the Lua
 * helpers the tests use. ViewTemplate writes prefabs into the content folder, and Start then packs
 * that folder, waits for the asset store, starts the scripts and creates the canvas. Templates
 * must therefore be written before Start, and Root may be used only after it. Hooks in Lua gather
 * their notes in a list local to the prelude, which the C++ Trace reads and empties.
 */
#include "ViewsFixture.h"

#include "client/assets/Assets.h"
#include "packer/Packer.h"
#include "scene/Instantiate.h"
#include "scene/SceneObject.h"
#include "scene/Template.h"
#include "ui/Canvas.h"

#include <chrono>
#include <thread>

namespace Testing
{
namespace
{
// Trace without an argument, or with nil, reads and empties the list; with a text it appends.
// Calling a class makes an instance whose metatable is the class, so hooks set on the class later
// are found by existing instances too.
const char* const kPrelude = R"(
local trace = {}
function Trace(text)
    if text == nil then
        local all = table.concat(trace, ' ')
        trace = {}
        return all
    end
    trace[#trace + 1] = text
end
function class(name)
    local cls = { name = name }
    cls.__index = cls
    return setmetatable(cls, { __call = function(c) return setmetatable({ class = c }, c) end })
end
-- A view class that notes every call it hears as "Name.Hook", with the context's "from" when it opens. Its
-- OnCreated builds it from 'UI/Name' (or `path`) with two controls, unless `build` says otherwise.
function Noting(name, path)
    local cls = class(name)
    function cls:OnCreated()
        Trace(name .. '.created')
        local ok, controls = Velk.UIScriptableView.Initialize(self, path or ('UI/' .. name), 2)
        self.controls = controls
        Trace(tostring(ok) .. ':' .. #controls)
    end
    for _, hook in ipairs({ 'OnAppear', 'OnClosed', 'OnDisappear', 'OnDestroyed' }) do
        cls[hook] = function(self) Trace(name .. '.' .. hook) end
    end
    function cls:OnOpened() Trace(name .. '.OnOpened:' .. tostring(self.context:Get('from'))) end
    function cls:OnFocusChanged(on) Trace(name .. '.focus:' .. tostring(on)) end
    function cls:OnFastFocusChanged(on) Trace(name .. '.fast:' .. tostring(on)) end
    return cls
end
)";
} // namespace

ViewsFixture::ViewsFixture()
{
    content.Write("assets/ui.depends", "");
}

// `style`, `rect` and `children` are pasted in as they are and must be valid JSON. The comma
// before `children` is added only when there are some.
void ViewsFixture::ViewTemplate(const std::string& name, const std::string& style, const std::string& rect,
                                const std::string& children)
{
    const char* const control = R"({ "name": "Control%", "components": [
        { "RectTransform": { "sizeDelta": [10, 10] } }, { "Image": {} } ] })";
    // The single % in the pattern becomes 1 and 2, which gives the names Control1 and Control2
    // that the collection refers to.
    std::string controls = std::string(control).replace(std::string(control).find('%'), 1, "1") + ", " +
                           std::string(control).replace(std::string(control).find('%'), 1, "2");
    content.Write("assets/ui/UI/" + name + ".prefab", R"({ "name": ")" + name + R"(", "components": [
        { "RectTransform": )" + rect + R"( },
        { "UIViewSettings": { "m_Style": )" + style + R"( } },
        { "UIComponentCollection": { "components": [ { "object": "Control1", "component": "Image" },
                                                     { "object": "Control2", "component": "Image" } ] } } ],
        "children": [ )" + controls + (children.empty() ? "" : ", " + children) +
                                                          " ] }");
}

void ViewsFixture::Start(const std::string& rootFields)
{
    Packer::Pack(content.Path().string(), (package / "").c_str());
    Assets::Initialize(Assets::ResourceLocation::Local);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The store gets ready over several frames, so frames are run until it reports that it is, for
    // at most 20 seconds.
    while (!Assets::inited() && std::chrono::steady_clock::now() < deadline)
    {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A failed assertion returns from Start only, which leaves the root pointer null.
    ASSERT_TRUE(Assets::inited());
    StartScripts();
    // The prelude needs running scripts, and it must be loaded before a test defines its view
    // classes.
    Lua(kPrelude);
    const auto stored = Engine::Template::Read(R"({ "name": "Canvas", "components": [
        { "RectTransform": {} }, { "Canvas": {} }, { "GraphicRaycaster": {} }, { "UIViewRoot": )" +
                                                   rootFields + " } ] }",
                                               "Canvas.prefab");
    // The canvas object owns the root; the fixture only keeps a pointer to it.
    m_Root = Engine::Instantiate(*stored).GetComponent<Velk::UIViewRoot>();
    Lua("root = Engine.SceneObject.Find('Canvas'):GetComponent(Velk.UIViewRoot)");
}

std::string ViewsFixture::Trace()
{
    return Eval("Trace()");
}

} // namespace Testing

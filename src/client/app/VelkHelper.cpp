/*
 * Keeps the client's shared shell: its folder paths, a root object that outlives scene changes,
 * the application events and the grey UI material, next to helpers for objects, layers and paths.
 * The state sits in one Shell service, which State() sets up at its first use by making the
 * folders, the root and the behaviour. That behaviour turns the engine's pause, focus, quit and
 * back-key calls into the shell's events and carries the routines started here. A reload is put
 * off through the scheduler and then raises its two events in order.
 */
#include "client/app/VelkHelper.h"

#include "base/Log.h"
#include "base/Services.h"
#include "client/core/Scheduler.h"
#include "client/ui/views/UIViewRoot.h"
#include "content/Resources.h"
#include "render/Material.h"
#include "scene/Application.h"
#include "scene/Input.h"
#include "scene/Instantiate.h"
#include "scene/Template.h"
#include "scene/Transform.h"
#include "scene/World.h"
#include "ui/Graphic.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <filesystem>
#include <memory>

namespace
{
struct Shell
{
    Shell();

    std::vector<std::string> resFolders{"Resources"};
    std::string persistentDataPath, dataPath, assetsPath, staticAssetsPath;
    Engine::Handle<Engine::SceneObject> root;
    Engine::Handle<VelkHelper::VelkBehaviour> behaviour;
    Engine::Event<> onInternalReload, onReload, onAppQuit;
    Engine::Event<bool> onAppPause, onAppFocus, onBackButtonPressed;
    Engine::Event<int, int> onScreenSizeChanged;
    Engine::Callback<void()> reloadStep;
    Engine::Ref<Engine::Material> grayMaterial;
    bool setUp = false;
};

void SetUp(Shell& shell);

/// The shell's state; its first use sets the shell up.
Shell& State()
{
    auto& shell = Engine::Service<Shell>();
    if (!shell.setUp)
    {
        // Raised before SetUp runs, so that a call of State() from inside it gets the shell
        // instead of starting the set-up again. It stays raised if SetUp throws, so the set-up is
        // not repeated.
        shell.setUp = true;
        SetUp(shell);
    }
    return shell;
}

// Makes missing parent folders too, and a folder that is already there is no error. A failure is
// logged and the set-up goes on.
void MakeDirectory(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        Engine::Log::Error("cannot create the folder {}: {}", path, error.message());
}

Engine::SceneObject& MakeRoot()
{
    // A package may bring a root template with components of its own; without one the root starts empty.
    Engine::SceneObject* root = nullptr;
    if (auto prototype = Engine::Resources::Load<Engine::Template>("__VELK__"))
        root = &Engine::Instantiate(*prototype);
    else
        root = &Engine::SceneObject::Create();
    root->SetName("__VELK__");
    // Without this the root would go away with its scene when another one is loaded.
    root->DontDestroyOnLoad();
    return *root;
}

void SetUp(Shell& shell)
{
    MakeDirectory(shell.dataPath);
    MakeDirectory(shell.assetsPath);
    Engine::SceneObject& made = MakeRoot();
    // Stored before CreateModule is called, so that root() already has an object to give during
    // that call.
    shell.root = Engine::Handle<Engine::SceneObject>(made);
    shell.behaviour = Engine::Handle<VelkHelper::VelkBehaviour>(VelkHelper::CreateModule<VelkHelper::VelkBehaviour>());
}

void RunReload()
{
    Shell& shell = State();
    // The internal listeners run to the end first, so those of onReload find that work done.
    shell.onInternalReload.Invoke();
    shell.onReload.Invoke();
}
} // namespace

// Only works out paths. Nothing here may call State(), since the service it would ask for is still
// being constructed; work that needs the shell belongs in SetUp.
Shell::Shell()
{
    persistentDataPath = Engine::Application::persistentDataPath();
    dataPath = persistentDataPath + "/data";
    assetsPath = persistentDataPath + "/assets";
    staticAssetsPath = Engine::Application::streamingAssetsPath() + "/StaticAssets";
    reloadStep = Engine::Callback<void()>(&RunReload);
}

const std::vector<std::string>& VelkHelper::resFolders()
{
    return State().resFolders;
}

const std::string& VelkHelper::persistentDataPath()
{
    return State().persistentDataPath;
}

const std::string& VelkHelper::dataPath()
{
    return State().dataPath;
}

const std::string& VelkHelper::assetsPath()
{
    return State().assetsPath;
}

const std::string& VelkHelper::staticAssetsPath()
{
    return State().staticAssetsPath;
}

std::string VelkHelper::staticAssetsIndexPath()
{
    return staticAssetsPath() + "/TkPkgAssets.dat";
}

Engine::SceneObject& VelkHelper::root()
{
    return State().root.Get();
}

Engine::Event<>& VelkHelper::onInternalReload()
{
    return State().onInternalReload;
}

Engine::Event<>& VelkHelper::onReload()
{
    return State().onReload;
}

Engine::Event<>& VelkHelper::onAppQuit()
{
    return State().onAppQuit;
}

Engine::Event<bool>& VelkHelper::onAppPause()
{
    return State().onAppPause;
}

Engine::Event<bool>& VelkHelper::onAppFocus()
{
    return State().onAppFocus;
}

Engine::Event<bool>& VelkHelper::onBackButtonPressed()
{
    return State().onBackButtonPressed;
}

Engine::Event<int, int>& VelkHelper::onScreenSizeChanged()
{
    return State().onScreenSizeChanged;
}

void VelkHelper::Reload()
{
    // One cached callback: the scheduler answers a second request before the pass with the same task.
    Velk::Scheduler::Timeout(State().reloadStep);
}

Engine::SceneObject& VelkHelper::AddChild(Engine::SceneObject* parent)
{
    // Under a parent the new object keeps its local placement and takes the parent's layer.
    return Engine::SceneObject::Create("New Object", parent ? &parent->transform() : nullptr);
}

void VelkHelper::RemoveChildren(Engine::Transform& parent)
{
    // Counts down from the last child, so the indices still to be visited stay right even if a
    // child leaves the list at once.
    for (int i = parent.childCount() - 1; i >= 0; --i)
        Engine::Destroy(&parent.GetChild(i).sceneObject());
}

void VelkHelper::Destroy(Engine::Object* object)
{
    Engine::Destroy(object);
}

void VelkHelper::SetLayer(Engine::SceneObject& object, int layer)
{
    object.SetLayer(layer);
    // Inactive children are changed too, as nothing here asks whether an object is active.
    for (std::size_t i = 0; i < object.childCount(); ++i)
        SetLayer(object.child(i), layer);
}

Engine::Ref<Engine::Material> VelkHelper::defaultUIGrayMaterial()
{
    // A reference into the shell, so that a material loaded below is kept there for the next call.
    Engine::Ref<Engine::Material>& held = State().grayMaterial;
    // Unloading the resources destroys it; the next read loads it anew.
    if (!held || held->IsDestroyed())
        held = Engine::Resources::Load<Engine::Material>("Materials/UIDefaultGray");
    return held;
}

void VelkHelper::SetGray(Engine::Graphic& graphic, bool gray, const Engine::Ref<Engine::Material>& grayMaterial)
{
    // Without a grey material nothing changes, in either direction.
    if (!grayMaterial)
        return;
    const Engine::Ref<Engine::Material> shown = graphic.material();
    // Only a graphic on its default material turns grey, and only one showing this very grey
    // material turns back, so a graphic with a special material keeps it. Undoing the grey
    // therefore needs the same material that was passed to set it.
    if (gray && shown == graphic.defaultMaterial())
        graphic.SetMaterial(grayMaterial);
    else if (!gray && shown == grayMaterial)
        graphic.SetMaterial(nullptr);
}

void VelkHelper::SetGray(Engine::Graphic& graphic, bool gray)
{
    SetGray(graphic, gray, defaultUIGrayMaterial());
}

void VelkHelper::SetGray(Engine::SceneObject& root, bool gray, const Engine::Ref<Engine::Material>& grayMaterial)
{
    for (Engine::Graphic* graphic : root.GetComponentsInChildren<Engine::Graphic>(true))
        SetGray(*graphic, gray, grayMaterial);
}

void VelkHelper::SetGray(Engine::SceneObject& root, bool gray)
{
    // Fetched once for the whole tree, so all its graphics are compared with the same material.
    SetGray(root, gray, defaultUIGrayMaterial());
}

Engine::RoutineId VelkHelper::StartRoutine(Engine::Routine routine)
{
    VelkBehaviour* behaviour = State().behaviour.TryGet();
    // An id of 0 means that the behaviour is gone and the routine was not started.
    return behaviour ? behaviour->StartRoutine(std::move(routine)) : 0;
}

void VelkHelper::StopRoutine(Engine::RoutineId id)
{
    if (VelkBehaviour* behaviour = State().behaviour.TryGet())
        behaviour->StopRoutine(id);
}

std::string VelkHelper::GetResourcePath(const std::string& path)
{
    // Gives what follows the last resource folder in the path, with its case kept. For
    // "Assets/Game/resources/UI/Main" the marker "resources/" is found at 12 and is 10 long, so
    // the result starts at 22: "UI/Main". A path without such a folder comes back with only its
    // slashes changed.
    std::string normalised = path;
    std::replace(normalised.begin(), normalised.end(), '\\', '/');
    auto lower = [](std::string text)
    {
        // Folds A to Z only, one byte for one byte: 'A' (65) becomes 'a' (97). Positions found in
        // the folded text therefore hold in the normalised one too, and the bytes of UTF-8
        // characters stay as they are.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
        return text;
    };
    const std::string folded = lower(normalised);
    // The order of the list decides: the first folder that occurs is used, even if a later one
    // sits deeper in the path.
    for (const std::string& folder : resFolders())
    {
        const std::string marker = lower(folder) + "/";
        const auto found = folded.rfind(marker);
        if (found != std::string::npos)
            return normalised.substr(found + marker.size());
    }
    return normalised;
}

void VelkHelper::ForceCrash()
{
    Engine::Log::Error("VelkHelper.ForceCrash: ending the process on request");
    // Runs no destructors or exit handlers, so the log entry has to come first.
    std::abort();
}

std::string VelkHelper::iOSSystemVersion()
{
    Engine::Log::Error("非iOS平台不能调用该接口");
    return {};
}

std::string VelkHelper::ShortTypeName(const char* mangled)
{
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. On failure
    // the mangled name is used as it is.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // For "Velk::UIViewRoot" the last "::" is at 4, so the name from 6 on is returned:
    // "UIViewRoot". A name without a namespace is returned whole.
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void VelkHelper::VelkBehaviour::Update()
{
    // Reacts when the key is released, whereas Main calls the script handler when it goes down.
    if (!Engine::Input::GetKeyUp(Engine::KeyCode::Escape))
        return;
    // Asked even when no script listens.
    const bool handled = Velk::UIViewRoot::OnBackButtonPressed();
    // Raised whether or not a view took the press; listeners get that answer and decide for
    // themselves.
    State().onBackButtonPressed.Invoke(handled);
}

void VelkHelper::VelkBehaviour::OnApplicationPause(bool paused)
{
    State().onAppPause.Invoke(paused);
}

void VelkHelper::VelkBehaviour::OnApplicationFocus(bool focused)
{
    State().onAppFocus.Invoke(focused);
}

void VelkHelper::VelkBehaviour::OnApplicationQuit()
{
    State().onAppQuit.Invoke();
}

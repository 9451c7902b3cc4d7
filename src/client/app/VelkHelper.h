#pragma once

#include "base/Event.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "scene/Component.h"
#include "scene/SceneObject.h"

#include <string>
#include <vector>

namespace Engine
{
class Graphic;
class Material;
class Transform;
} // namespace Engine

/// The application shell: storage paths, the persistent root object "__VELK__" on which framework components
/// live, the application's notifications as plain events, the soft restart, per-frame routines for other
/// services, and small scene-object helpers. Set up at its first use; main thread only.
class VelkHelper
{
public:
    class VelkBehaviour;

    static constexpr const char* version = "3.2.0";
    static constexpr const char* VelkAssetExtension = ".awb";
    static constexpr const char* VelkAssetIndexName = "VelkAssetIndex.awb";
    static constexpr const char* VelkEngineShadersName = "ArtCodeShader.awb";
    static constexpr const char* ResUnopenedFolder = "Resources_Unopened";
    static constexpr const char* ResUnopenedPath = "Assets/Resources_Unopened";
    static const std::vector<std::string>& resFolders();

    static const std::string& persistentDataPath();
    static const std::string& dataPath();
    static const std::string& assetsPath();
    static const std::string& staticAssetsPath();
    static std::string staticAssetsIndexPath();

    /// The persistent root object.
    static Engine::SceneObject& root();

    /// Raised by the soft restart, first; the services subscribe in the order they were first used.
    static Engine::Event<>& onInternalReload();
    static Engine::Event<>& onReload();
    static Engine::Event<>& onAppQuit();
    static Engine::Event<bool>& onAppPause();
    static Engine::Event<bool>& onAppFocus();
    static Engine::Event<bool>& onBackButtonPressed();
    /// The handler of `onScreenSizeChanged`: width and height.
    using OnScreenSizeChanged = Engine::Callback<void(int, int)>;
    /// Never raised by the shell; scripts may assign it.
    static Engine::Event<int, int>& onScreenSizeChanged();

    /// Asks for a soft restart at the next scheduler pass; calls before then yield one restart.
    static void Reload();

    /// A new empty child of `parent` (or a new root object), keeping its local placement and the parent's layer.
    static Engine::SceneObject& AddChild(Engine::SceneObject* parent);
    /// The same, carrying a new component T and named after T's class.
    template <class T>
    static T& AddChild(Engine::SceneObject* parent)
    {
        Engine::SceneObject& child = AddChild(parent);
        child.SetName(ShortTypeName(typeid(T).name()));
        return child.AddComponent<T>();
    }
    /// Adds T to the root object.
    template <class T>
    static T& CreateModule()
    {
        return root().AddComponent<T>();
    }

    static void RemoveChildren(Engine::Transform& parent);
    static void Destroy(Engine::Object* object);
    static void SetLayer(Engine::SceneObject& object, int layer);

    /// The material of greyed-out graphics: "Materials/UIDefaultGray" of the built-in resources, loaded at the
    /// first read and again whenever the one held is gone; null when there is none (grey-out then does nothing).
    static Engine::Ref<Engine::Material> defaultUIGrayMaterial();
    /// Greys a graphic out (`gray`) or back: greying gives `grayMaterial` only to a graphic that shows its default
    /// material, so that a material of its own stays; restoring gives the default back only to a graphic that
    /// shows `grayMaterial`. Without a material the default grey one is used.
    static void SetGray(Engine::Graphic& graphic, bool gray, const Engine::Ref<Engine::Material>& grayMaterial);
    static void SetGray(Engine::Graphic& graphic, bool gray);
    /// The same for every graphic at and below `root`, inactive ones included.
    static void SetGray(Engine::SceneObject& root, bool gray, const Engine::Ref<Engine::Material>& grayMaterial);
    static void SetGray(Engine::SceneObject& root, bool gray);

    /// Runs a routine on the shell's component; none when the shell has no component yet.
    static Engine::RoutineId StartRoutine(Engine::Routine routine);
    static void StopRoutine(Engine::RoutineId id);

    /// The path after the last resources folder (any case), with backslashes turned into slashes.
    static std::string GetResourcePath(const std::string& path);
    [[noreturn]] static void ForceCrash();
    static std::string iOSSystemVersion();

private:
    static std::string ShortTypeName(const char* mangled);
};

/// The shell's component on the root object: the back key's release and the application notifications.
class VelkHelper::VelkBehaviour : public Engine::Component
{
public:
    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
};

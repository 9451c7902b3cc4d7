#pragma once

#include "base/Ref.h"
#include "client/ui/views/IControl.h"
#include "scene/Component.h"
#include "scene/Fields.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Engine
{
class Asset;
class Sprite;
class Texture;
} // namespace Engine

namespace Velk
{
class UIAtlas;
}

/// One game icon (an item, a skill, a portrait, a digit): the picture file
/// "UI/Icons/" + folder + "/" + `type` + "_" + `index` + ".png", where the folder is `atlasName` or else `type`.
/// Icons of the types named by `SetSpriteTypeNames` are sprites shown by an image; every other icon is a texture
/// shown by a raw image; the object gets whichever it needs, losing the other. Types named by the per-language
/// setters come from the folder + "_" + the language instead. A missing file shows the fallback picture
/// "UI/Icons/Other/other_1.png", never an empty image.
///
/// Changing `Index`, `Type` or `AtlasName` marks the icon dirty and it loads once, in its late step, however
/// many changes came in the frame. An asynchronous load only shows the answer to the latest request. `Play`
/// steps the index from 1 to `maxIndex`. The type sets, the language and the atlas cache belong to the running
/// player and are shared by every icon. Main thread only.
class UIClip : public Engine::Component, public Velk::IComponent
{
public:
    static constexpr const char* kFallbackPath = "UI/Icons/Other/other_1.png";

    bool useAsync = false;
    std::string index = "0";
    std::string type = "other";
    /// Kept for templates that carry them; icons never draw from them.
    std::vector<Engine::Ref<Engine::Sprite>> sprites;
    std::string atlasName;
    /// Gives the picture its native size after each load.
    bool setNativeSize = true;
    bool dirty = false;
    int maxIndex = 0;
    bool isPlay = false;
    /// The animation's delay, in half-frame steps: 0 moves every frame, 1 every third.
    float speed = 0;
    float firstSpeed = 0;
    bool loop = false;

    static void SetSpriteTypeNames(const std::vector<std::string>& names);
    static void Seti18nIconsFolderPrefix(const std::vector<std::string>& names);
    static void Seti18nTextureIconsFolderPrefix(const std::vector<std::string>& names);
    static void SetLang(std::string lang);
    static const std::string& lang();

    /// Loads "Atlas/" + name + ".prefab" into the cache once; a missing atlas is cached as none.
    static void PreloadAtlas(const std::string& name);
    /// Drops every cached atlas whose name is not in `noDestoryList`.
    static void ClearAtlas();
    static const std::map<std::string, Engine::Ref<Velk::UIAtlas>>& atlasCache();
    static const std::map<std::string, int>& noDestoryList();
    static void SetNoDestoryList(std::map<std::string, int> names);

    const std::string& Index() const noexcept { return index; }
    void SetIndex(std::string value);
    const std::string& Type() const noexcept { return type; }
    void SetType(std::string value);
    const std::string& AtlasName() const noexcept { return atlasName; }
    void SetAtlasName(std::string value);
    /// Replaces each field given and marks the icon dirty, changed or not.
    void Change(std::optional<std::string> newIndex, std::optional<std::string> newType,
                std::optional<std::string> newAtlasName);

    /// Activates the object and starts stepping the index.
    void Play();
    /// `type` + "_" + `index`, with "backslash" and "slash" for those two characters.
    std::string GetSpriteName() const;
    /// "Atlas/" + (`atlasName`, or `type` when it is empty) + ".prefab"; the flag changes nothing.
    std::string GetAtlasAssetPath(bool isI18n) const;

    /// Loads the icon now, from the file or the fallback.
    void LoadSync();
    /// Asks the asset store for the icon; the answer shows when it is still the latest request's.
    void LoadAsync();

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update | Engine::Steps::LateUpdate; }
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

    static void Describe(Engine::Fields<UIClip>& fields);

private:
    std::string PlainPath() const;
    std::string LanguagePath() const;
    bool IsIn(const std::set<std::string>& names) const;
    void Load();
    void Answer(std::uint64_t request, const Engine::Ref<Engine::Asset>& asset);
    void ShowSprite(Engine::Ref<Engine::Sprite> sprite);
    void ShowTexture(Engine::Ref<Engine::Texture> texture);
    void ShowFallback();
    void FitNativeSize();
    void NextFrame();

    // Counts requests, so that an answer to an older one is dropped however it turned out.
    std::uint64_t m_Request = 0;
};

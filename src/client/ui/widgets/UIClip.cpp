/*
 * Shows one picture chosen by `type`, `index` and `atlasName`. The setters only mark the icon
 * dirty, and `LateUpdate` does a single load for all changes of a frame. The load picks a path
 * with the help of the shared name lists and the language, then `ShowSprite` or `ShowTexture` puts
 * the result on the object, swapping the image component when the kind differs. `m_Request`
 * numbers the loads so that a late asynchronous answer cannot replace a newer picture. While
 * playing, `Update` steps the index, which goes through the same dirty mark.
 */
#include "client/ui/widgets/UIClip.h"

#include "base/Handle.h"
#include "base/Log.h"
#include "base/Services.h"
#include "client/assets/Assets.h"
#include "client/ui/views/UIAtlas.h"
#include "render/Sprite.h"
#include "render/Texture.h"
#include "scene/SceneObject.h"
#include "ui/Image.h"
#include "ui/RawImage.h"

#include <charconv>

namespace
{
/// What every icon of the running player shares.
struct ClipState
{
    // Names, matched against an icon's type or atlas name, whose pictures are loaded as sprites
    // from the plain folder.
    std::set<std::string> spriteTypeDict;
    // Names whose sprites come from the folder of the current language.
    std::set<std::string> i18nSpriteTypeDict;
    // The same for pictures loaded as textures.
    std::set<std::string> i18nTextureTypeDict;
    std::string mLangName;
    std::map<std::string, Engine::Ref<Velk::UIAtlas>> atlasCache;
    // Atlases that `ClearAtlas` keeps; it looks only at the keys, not at the numbers.
    std::map<std::string, int> noDestoryList;
};

ClipState& Shared()
{
    return Engine::Service<ClipState>();
}

constexpr glm::vec4 kWholeTexture{0, 0, 1, 1};
} // namespace

void UIClip::SetSpriteTypeNames(const std::vector<std::string>& names)
{
    Shared().spriteTypeDict = {names.begin(), names.end()};
}

void UIClip::Seti18nIconsFolderPrefix(const std::vector<std::string>& names)
{
    Shared().i18nSpriteTypeDict = {names.begin(), names.end()};
}

void UIClip::Seti18nTextureIconsFolderPrefix(const std::vector<std::string>& names)
{
    Shared().i18nTextureTypeDict = {names.begin(), names.end()};
}

// Stores the name only. Icons on screen keep their picture until their next load; hidden ones with
// a language picture load again in `OnEnable`.
void UIClip::SetLang(std::string lang)
{
    Shared().mLangName = std::move(lang);
}

const std::string& UIClip::lang()
{
    return Shared().mLangName;
}

void UIClip::PreloadAtlas(const std::string& name)
{
    auto& cache = Shared().atlasCache;
    // A name is loaded once and then stays until `ClearAtlas` drops it.
    if (cache.contains(name))
        return;
    cache[name] = Assets::LoadAsset<Velk::UIAtlas>("Atlas/" + name + ".prefab");
}

void UIClip::ClearAtlas()
{
    ClipState& state = Shared();
    std::erase_if(state.atlasCache, [&state](const auto& entry) { return !state.noDestoryList.contains(entry.first); });
}

const std::map<std::string, Engine::Ref<Velk::UIAtlas>>& UIClip::atlasCache()
{
    return Shared().atlasCache;
}

const std::map<std::string, int>& UIClip::noDestoryList()
{
    return Shared().noDestoryList;
}

void UIClip::SetNoDestoryList(std::map<std::string, int> names)
{
    Shared().noDestoryList = std::move(names);
}

void UIClip::SetIndex(std::string value)
{
    // An equal value does not mark the icon, so scripts can set the same index every frame without
    // causing loads.
    if (value == index)
        return;
    index = std::move(value);
    dirty = true;
}

void UIClip::SetType(std::string value)
{
    if (value == type)
        return;
    type = std::move(value);
    dirty = true;
}

void UIClip::SetAtlasName(std::string value)
{
    if (value == atlasName)
        return;
    atlasName = std::move(value);
    dirty = true;
}

// Fields passed as empty optionals keep their value. Unlike the single setters this marks the icon
// dirty even when nothing differs, which makes it a way to force a reload.
void UIClip::Change(std::optional<std::string> newIndex, std::optional<std::string> newType,
                    std::optional<std::string> newAtlasName)
{
    if (newIndex)
        index = std::move(*newIndex);
    if (newType)
        type = std::move(*newType);
    if (newAtlasName)
        atlasName = std::move(*newAtlasName);
    dirty = true;
}

// The animation goes on from the current `index`; it is not set back to the first picture.
void UIClip::Play()
{
    sceneObject().SetActive(true);
    isPlay = true;
}

// The two slashes are spelled out because they would act as separators in a path: type "num" with
// index "/" gives "num_slash".
std::string UIClip::GetSpriteName() const
{
    if (index == "\\")
        return type + "_backslash";
    if (index == "/")
        return type + "_slash";
    return type + "_" + index;
}

std::string UIClip::GetAtlasAssetPath(bool /*isI18n*/) const
{
    return "Atlas/" + (atlasName.empty() ? type : atlasName) + ".prefab";
}

// Type "num" with index "3" gives "UI/Icons/num/num_3.png"; with the atlas name "shop" only the
// folder changes, to "UI/Icons/shop/num_3.png".
std::string UIClip::PlainPath() const
{
    const std::string& folder = atlasName.empty() ? type : atlasName;
    return "UI/Icons/" + folder + "/" + type + "_" + index + ".png";
}

// The language is added to the folder, not to the file: in "en" the same icon is
// "UI/Icons/num_en/num_3.png".
std::string UIClip::LanguagePath() const
{
    const std::string& folder = atlasName.empty() ? type : atlasName;
    return "UI/Icons/" + folder + "_" + Shared().mLangName + "/" + type + "_" + index + ".png";
}

bool UIClip::IsIn(const std::set<std::string>& names) const
{
    return names.contains(type) || names.contains(atlasName);
}

void UIClip::LoadSync()
{
    // A load now supersedes any answer still on its way.
    ++m_Request;
    Engine::SceneObject& object = sceneObject();
    // Done before the check for empty names, so that the object has an image component even when
    // there is nothing to load yet.
    if (!object.GetComponent<Engine::Image>() && !object.GetComponent<Engine::RawImage>())
        object.AddComponent<Engine::RawImage>();
    if (type.empty() || index.empty())
        return;
    const ClipState& state = Shared();
    Engine::Ref<Engine::Sprite> sprite;
    // The language list is asked first, so a name in both lists gets the language sprite. When no
    // sprite is found, the load goes on to a texture and at last to the fallback.
    if (IsIn(state.i18nSpriteTypeDict))
        sprite = Assets::LoadAsset<Engine::Sprite>(LanguagePath());
    else if (IsIn(state.spriteTypeDict))
        sprite = Assets::LoadAsset<Engine::Sprite>(PlainPath());
    if (sprite)
        ShowSprite(std::move(sprite));
    else if (auto texture =
                 Assets::LoadAsset<Engine::Texture>(IsIn(state.i18nTextureTypeDict) ? LanguagePath() : PlainPath()))
        ShowTexture(std::move(texture));
    else
        ShowFallback();
    FitNativeSize();
}

void UIClip::LoadAsync()
{
    const std::uint64_t request = ++m_Request;
    const ClipState& state = Shared();
    // The kind has to be settled before the request: `spriteTypeDict` decides between sprite and
    // texture, and the language list of that kind then decides the folder.
    const bool asSprite = IsIn(state.spriteTypeDict);
    const bool inLanguage = asSprite ? IsIn(state.i18nSpriteTypeDict) : IsIn(state.i18nTextureTypeDict);
    const std::string path = inLanguage ? LanguagePath() : PlainPath();
    const std::type_index kind = asSprite ? std::type_index(typeid(Engine::Sprite)) : typeid(Engine::Texture);
    // The callback carries the number of its request and a handle, because by the time it runs the
    // icon may have been destroyed or may have asked for something else.
    Assets::LoadAssetAsync(path, kind,
                           [self = Engine::Handle<UIClip>(this), request](const Engine::Ref<Engine::Asset>& asset)
                           {
                               if (UIClip* clip = self.TryGet())
                                   clip->Answer(request, asset);
                           });
}

void UIClip::Answer(std::uint64_t request, const Engine::Ref<Engine::Asset>& asset)
{
    // Only the answer to the newest request counts; any load started since, synchronous or not,
    // has raised `m_Request`.
    if (request != m_Request || !Engine::Object::IsAlive(&sceneObject()) || type.empty() || index.empty())
        return;
    // The name tells whether the icon changed while the load ran, for answers from before a change of fields.
    if (asset && asset->name() != type + "_" + index)
        return;
    // No asset means the load failed, and the fallback is shown. An asset that is neither sprite
    // nor texture leaves the icon as it is.
    if (!asset)
        ShowFallback();
    else if (auto sprite = std::dynamic_pointer_cast<Engine::Sprite>(asset))
        ShowSprite(std::move(sprite));
    else if (auto texture = std::dynamic_pointer_cast<Engine::Texture>(asset))
        ShowTexture(std::move(texture));
    else
        return;
    FitNativeSize();
}

void UIClip::ShowSprite(Engine::Ref<Engine::Sprite> sprite)
{
    Engine::SceneObject& object = sceneObject();
    auto* image = object.GetComponent<Engine::Image>();
    if (!image)
    {
        // Removed at once, before the other kind is added, so that `FitNativeSize` and later loads
        // find just one of the two components.
        if (auto* raw = object.GetComponent<Engine::RawImage>())
            raw->DestroyImmediate();
        image = &object.AddComponent<Engine::Image>();
    }
    image->SetSprite(std::move(sprite));
}

void UIClip::ShowTexture(Engine::Ref<Engine::Texture> texture)
{
    Engine::SceneObject& object = sceneObject();
    auto* raw = object.GetComponent<Engine::RawImage>();
    if (!raw)
    {
        if (auto* image = object.GetComponent<Engine::Image>())
            image->DestroyImmediate();
        raw = &object.AddComponent<Engine::RawImage>();
    }
    raw->SetTexture(std::move(texture));
    // A raw image that was already there may have been showing only a part of its texture.
    raw->SetUvRect(kWholeTexture);
}

void UIClip::ShowFallback()
{
    ShowTexture(Assets::LoadAsset<Engine::Texture>(kFallbackPath));
}

// Has to come after the new picture is set, since the size is taken from it.
void UIClip::FitNativeSize()
{
    if (!setNativeSize)
        return;
    if (auto* image = sceneObject().GetComponent<Engine::Image>())
        image->SetNativeSize();
    if (auto* raw = sceneObject().GetComponent<Engine::RawImage>())
        raw->SetNativeSize();
}

void UIClip::Load()
{
    if (useAsync)
        LoadAsync();
    else
        LoadSync();
}

void UIClip::OnEnable()
{
    if (auto* raw = sceneObject().GetComponent<Engine::RawImage>();
        raw && raw->texture() && raw->texture()->name() == "other_0")
        raw->SetTexture(Assets::LoadAsset<Engine::Texture>(kFallbackPath));
    // A language change made while the icon was hidden shows now.
    const ClipState& state = Shared();
    // Icons outside the language lists are not loaded again here, as their path does not depend on
    // the language.
    if (IsIn(state.i18nSpriteTypeDict) || IsIn(state.i18nTextureTypeDict))
        Load();
}

void UIClip::Update()
{
    if (!isPlay)
        return;
    // The pace is counted in frames, not in seconds: `firstSpeed` grows by 0.5 a frame, so with a
    // `speed` of 2 four frames wait and the fifth changes the picture.
    if (firstSpeed < speed)
    {
        firstSpeed += 0.5f;
        return;
    }
    firstSpeed = 0;
    NextFrame();
}

void UIClip::NextFrame()
{
    int current = 0;
    const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), current);
    // The whole index has to be a number; an empty one or "3a" stops the animation, so the error
    // is logged once and not every frame.
    if (error != std::errc() || end != index.data() + index.size())
    {
        isPlay = false;
        Engine::Log::Error("UIClip on '" + sceneObject().name() + "': the animation needs a number as index, not '" +
                           index + "'");
        return;
    }
    // Compared before adding, so that the largest index a script can write ends the cycle without overflowing.
    int next = 1;
    // With a `maxIndex` of 3 a loop runs 1, 2, 3, 1. Without `loop` the step after 3 stops, hides
    // the object and leaves the index at 3.
    if (current < maxIndex)
        next = current + 1;
    else if (!loop)
    {
        isPlay = false;
        sceneObject().SetActive(false);
        next = maxIndex;
    }
    SetIndex(std::to_string(next));
}

void UIClip::LateUpdate()
{
    if (!dirty)
        return;
    // Cleared before the load, so that a field changed while it runs marks the icon for another
    // one.
    dirty = false;
    Load();
}

// `dirty` is stored too, so a template saved with it set loads its picture in the first
// `LateUpdate`.
void UIClip::Describe(Engine::Fields<UIClip>& fields)
{
    fields.Add("useAsync", &UIClip::useAsync);
    fields.Add("index", &UIClip::index);
    fields.Add("type", &UIClip::type);
    fields.Add("sprites", &UIClip::sprites);
    fields.Add("atlasName", &UIClip::atlasName);
    fields.Add("setNativeSize", &UIClip::setNativeSize);
    fields.Add("dirty", &UIClip::dirty);
    fields.Add("maxIndex", &UIClip::maxIndex);
    fields.Add("isPlay", &UIClip::isPlay);
    fields.Add("speed", &UIClip::speed);
    fields.Add("firstSpeed", &UIClip::firstSpeed);
    fields.Add("loop", &UIClip::loop);
}

#pragma once

#include "WidgetFixture.h"
#include "client/ui/widgets/UIClip.h"
#include "render/ImageFile.h"
#include "render/Texture.h"
#include "ui/RawImage.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Testing
{
/// `WidgetFixture` with icon art: single-colour PNG files written into the package's resources, the fallback
/// picture among them, and icons placed on the canvas.
class IconFixture : public WidgetFixture
{
protected:
    static constexpr std::uint32_t kFallbackColour = 0x0000FFFFu;
    IconFixture() { WritePicture(UIClip::kFallbackPath, 2, 2, kFallbackColour); }

    /// An `across` x `up` picture of one colour at `path` under the package's resources.
    void WritePicture(const std::string& path, int across, int up, std::uint32_t rgba)
    {
        std::vector<std::uint8_t> art;
        for (int i = 0; i < across * up; ++i)
            for (int shift : {24, 16, 8, 0})
                art.push_back(static_cast<std::uint8_t>((rgba >> shift) & 255));
        const std::filesystem::path file = package.Path() / "resources" / path;
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(Engine::WritePng(file.string(), across, up, art));
    }

    /// An empty object on the canvas with its bottom left corner at `at`, carrying a `UIClip`.
    UIClip& AddClip(const std::string& name, glm::vec2 at)
    {
        auto& object = Engine::SceneObject::Create(name, &canvasObject.transform());
        auto& rect = object.UseRectTransform();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(at);
        return object.AddComponent<UIClip>();
    }

    /// The texture that an icon shows, through either kind of picture; null for none.
    static const Engine::Texture* Shown(const UIClip& clip)
    {
        if (auto* raw = clip.sceneObject().GetComponent<Engine::RawImage>())
            return raw->texture().get();
        if (auto* image = clip.sceneObject().GetComponent<Engine::Image>())
            return image->sprite() ? image->sprite()->texture().get() : nullptr;
        return nullptr;
    }

    /// "sprite 4" or "texture 8": the kind of picture and the width of what it shows, which tells the test files
    /// apart; "none" without a picture.
    static std::string Picture(const UIClip& clip)
    {
        const Engine::SceneObject& object = clip.sceneObject();
        const Engine::Texture* texture = Shown(clip);
        const std::string width = texture ? std::to_string(texture->width()) : "-";
        const bool raw = object.GetComponent<Engine::RawImage>() != nullptr;
        const bool image = object.GetComponent<Engine::Image>() != nullptr;
        if (raw && image)
            return "both";
        if (raw)
            return "texture " + width;
        if (image)
            return "sprite " + width;
        return "none";
    }
};
} // namespace Testing

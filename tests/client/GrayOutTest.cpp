#include "ClientFixture.h"
#include "client/app/VelkHelper.h"
#include "content/Resources.h"
#include "render/Material.h"
#include "render/Shader.h"
#include "scene/SceneObject.h"
#include "ui/Image.h"
#include "ui/RawImage.h"

#include <functional>
#include <string>
#include <vector>

using Engine::Material;
using Engine::Ref;

namespace
{
class GrayOut : public Testing::ClientFixture
{
protected:
    GrayOut()
    {
        // Nothing is drawn: the shaders only have to be found.
        for (const char* shader : {"Shaders/UI/Gray", "Shaders/Sprite"})
        {
            WriteResource(std::string(shader) + ".vert", "shader text");
            WriteResource(std::string(shader) + ".frag", "shader text");
        }
        WriteResource("Materials/UIDefaultGray.mat", R"({ "shader": "UI/Gray" })");
    }

    static Ref<Material> Made(const std::string& name) { return std::make_shared<Material>(nullptr, name); }

    /// What a graphic shows, by name: "default", or the name of the material.
    static std::string Shows(const Engine::Graphic& graphic)
    {
        return graphic.customMaterial() ? graphic.material()->name() : "default";
    }
};

TEST_F(GrayOut, GreyingGivesTheGreyMaterialOnlyToDefaultsAndRestoresOnlyWhatIsGrey)
{
    const Ref<Material> gray = VelkHelper::defaultUIGrayMaterial();
    ASSERT_NE(gray, nullptr);
    EXPECT_EQ(gray->name(), "UIDefaultGray");
    const Ref<Material> own = Made("Own"), otherGray = Made("OtherGray");
    const struct
    {
        const char* name;
        Ref<Material> before; // null: the default
        std::function<void(Engine::Graphic&)> call;
        std::string after;
    } cases[] = {
        {"greying a default graphic", nullptr, [](auto& g) { VelkHelper::SetGray(g, true); }, "UIDefaultGray"},
        {"greying keeps a material of its own", own, [](auto& g) { VelkHelper::SetGray(g, true); }, "Own"},
        {"greying twice changes nothing more", gray, [](auto& g) { VelkHelper::SetGray(g, true); }, "UIDefaultGray"},
        {"restoring a grey graphic", gray, [](auto& g) { VelkHelper::SetGray(g, false); }, "default"},
        {"restoring one never greyed", nullptr, [](auto& g) { VelkHelper::SetGray(g, false); }, "default"},
        {"restoring keeps a material of its own", own, [](auto& g) { VelkHelper::SetGray(g, false); }, "Own"},
        {"greying with a given material", nullptr, [&](auto& g) { VelkHelper::SetGray(g, true, otherGray); },
         "OtherGray"},
        {"restoring from another grey leaves it", otherGray, [](auto& g) { VelkHelper::SetGray(g, false); },
         "OtherGray"},
        {"restoring from that grey", otherGray, [&](auto& g) { VelkHelper::SetGray(g, false, otherGray); }, "default"},
        {"without a grey material nothing happens", nullptr,
         [](auto& g) { VelkHelper::SetGray(g, true, Ref<Material>()); }, "default"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        auto& image = Engine::SceneObject::Create("Icon").AddComponent<Engine::Image>();
        image.SetMaterial(test.before);
        test.call(image);
        EXPECT_EQ(Shows(image), test.after);
    }
}

TEST_F(GrayOut, TheRootFormsReachEveryGraphicBelowInactiveOnesIncluded)
{
    auto& root = Engine::SceneObject::Create("Panel");
    auto& icon = root.AddComponent<Engine::Image>();
    auto& hidden = Engine::SceneObject::Create("Hidden", &root.transform());
    hidden.SetActive(false);
    auto& picture = hidden.AddComponent<Engine::RawImage>();
    auto& badge = Engine::SceneObject::Create("Badge", &hidden.transform()).AddComponent<Engine::Image>();
    badge.SetMaterial(Made("Own"));
    VelkHelper::SetGray(root, true);
    EXPECT_EQ(Shows(icon) + " " + Shows(picture) + " " + Shows(badge), "UIDefaultGray UIDefaultGray Own");
    VelkHelper::SetGray(root, false);
    EXPECT_EQ(Shows(icon) + " " + Shows(picture) + " " + Shows(badge), "default default Own");
    const Ref<Material> given = Made("Given");
    VelkHelper::SetGray(root, true, given);
    VelkHelper::SetGray(root, false);
    EXPECT_EQ(Shows(icon), "Given") << "the default grey does not restore another";
    VelkHelper::SetGray(root, false, given);
    EXPECT_EQ(Shows(icon), "default");
}

TEST_F(GrayOut, TheGreyMaterialIsLoadedOnceAndAgainWhenItIsGone)
{
    const Ref<Material> first = VelkHelper::defaultUIGrayMaterial();
    EXPECT_EQ(VelkHelper::defaultUIGrayMaterial(), first);
    Engine::Resources::UnloadAsset(first);
    const Ref<Material> second = VelkHelper::defaultUIGrayMaterial();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->IsDestroyed());
}

TEST_F(GrayOut, ScriptsGreyAndRestoreThroughTheShell)
{
    StartScripts();
    Lua(R"lua(
        panel = Engine.SceneObject("Panel")
        icon = panel:AddComponent(Engine.UI.Image)
        VelkHelper.SetGray(panel, true)
        greyed = icon.material == VelkHelper.defaultUIGrayMaterial
        VelkHelper.SetGray(icon, false)
        restored = icon.material ~= VelkHelper.defaultUIGrayMaterial
        VelkHelper.SetGray(icon, true, VelkHelper.defaultUIGrayMaterial)
        VelkHelper.SetGray(panel, false, VelkHelper.defaultUIGrayMaterial)
    )lua");
    EXPECT_EQ(Eval("greyed"), "true");
    EXPECT_EQ(Eval("restored"), "true");
    EXPECT_EQ(Eval("icon.material ~= VelkHelper.defaultUIGrayMaterial"), "true");
    EXPECT_NE(ErrorOf("VelkHelper.SetGray(nil, true)"), "<no error>");
}

} // namespace

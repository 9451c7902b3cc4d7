#include "render/RenderTypes.h"

#include "content/ResourceLoaders.h"
#include "content/Resources.h"
#include "content/TextAsset.h"
#include "render/Material.h"
#include "render/MaterialFile.h"
#include "render/Shader.h"
#include "render/Texture.h"

namespace Engine
{
namespace
{
Ref<Shader> LoadShader(std::string vertex, const std::string& fileName)
{
    // "Shaders/Name.vert": the fragment stage is the file of the same name beside it.
    const std::string base = fileName.substr(0, fileName.size() - 5);
    const auto fragment =
        std::dynamic_pointer_cast<TextAsset>(Resources::LoadOrThrow(base + ".frag", typeid(TextAsset)));
    if (!fragment)
        throw IOFailure(fileName + ": there is no " + base + ".frag beside it");
    return std::make_shared<Shader>(Asset::NameOf(fileName), std::move(vertex), fragment->bytes());
}
} // namespace

void RegisterRenderTypes()
{
    static const bool registered = []
    {
        ResourceLoaders::Register<Texture>("Texture", {".png", ".jpg", ".jpeg"},
                                           [](std::string bytes, const std::string& fileName)
                                           { return Texture::Decode(bytes, fileName); });
        ResourceLoaders::Register<Shader>("Shader", {".vert"}, &LoadShader);
        ResourceLoaders::Register<Material>("Material", {".mat"},
                                            [](std::string bytes, const std::string& fileName)
                                            { return MaterialFile::Read(bytes, fileName); });
        return true;
    }();
    (void)registered;
}

} // namespace Engine

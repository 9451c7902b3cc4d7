/*
 * Connects the drawing types to the resource and template systems. One guarded call registers a
 * loader for each resource kind, then the enum names, then the components. Most loaders turn a
 * file's bytes into an asset directly; the shader loader also fetches a second resource, the
 * fragment stage, through the resource system.
 */
#include "render/RenderTypes.h"

#include "content/ResourceLoaders.h"
#include "content/Resources.h"
#include "content/TextAsset.h"
#include "render/Camera.h"
#include "render/DownsampleBlur.h"
#include "render/Font.h"
#include "render/Light.h"
#include "render/Material.h"
#include "render/MaterialFile.h"
#include "render/MeshRenderer.h"
#include "render/ParticleSystem.h"
#include "render/SceneLighting.h"
#include "render/Shader.h"
#include "render/Sprite.h"
#include "render/SpriteFile.h"
#include "render/SpriteRenderer.h"
#include "render/Texture.h"
#include "scene/ComponentType.h"
#include "scene/EnumNames.h"

namespace Engine
{
namespace
{
// Gets the vertex stage as the loaded bytes and fetches the fragment stage itself. Cutting five
// characters relies on ".vert" being the only extension registered for shaders:
// "Shaders/Sprite.vert" becomes "Shaders/Sprite", and a longer or shorter extension would need a
// different cut.
Ref<Shader> LoadShader(std::string vertex, const std::string& fileName)
{
    // "Shaders/Name.vert": the fragment stage is the file of the same name beside it.
    const std::string base = fileName.substr(0, fileName.size() - 5);
    const auto fragment =
        std::dynamic_pointer_cast<TextAsset>(Resources::LoadOrThrow(base + ".frag", typeid(TextAsset)));
    // The cast gives null when the loaded asset is not a TextAsset, which is reported like an
    // absent file.
    if (!fragment)
        throw IOFailure(fileName + ": there is no " + base + ".frag beside it");
    // Nothing is compiled here: the Shader only stores both sources, so loading one needs no
    // graphics context.
    return std::make_shared<Shader>(Asset::NameOf(fileName), std::move(vertex), fragment->bytes());
}

// Each string is spelled exactly like its enumerator. An enumerator added to one of these enums
// needs its own pair here to have a name.
void RegisterEnums()
{
    EnumNames::Register<CameraClearFlags>({{"SolidColor", CameraClearFlags::SolidColor},
                                           {"Depth", CameraClearFlags::Depth},
                                           {"Nothing", CameraClearFlags::Nothing},
                                           {"Skybox", CameraClearFlags::Skybox}});
    EnumNames::Register<SpriteDrawMode>(
        {{"Simple", SpriteDrawMode::Simple}, {"Sliced", SpriteDrawMode::Sliced}, {"Filled", SpriteDrawMode::Filled}});
    EnumNames::Register<BlurType>({{"StandardGauss", BlurType::StandardGauss}, {"SgxGauss", BlurType::SgxGauss}});
    EnumNames::Register<MeshShape>({{"None", MeshShape::None},
                                    {"Quad", MeshShape::Quad},
                                    {"Cube", MeshShape::Cube},
                                    {"Sphere", MeshShape::Sphere}});
    EnumNames::Register<FillMethod>({{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}});
}
} // namespace

void RegisterRenderTypes()
{
    // The language runs the initialiser of a local static once, even with concurrent callers, so
    // the registrations cannot be repeated. If one throws, the static stays uninitialised and the
    // next call starts again from the first.
    static const bool registered = []
    {
        ResourceLoaders::Register<Texture>("Texture", {".png", ".jpg", ".jpeg"},
                                           [](const std::string& bytes, const std::string& fileName)
                                           { return Texture::Decode(bytes, fileName); });
        ResourceLoaders::Register<Shader>("Shader", {".vert"}, &LoadShader);
        ResourceLoaders::Register<Font>("Font", {".ttf", ".otf", ".ttc"}, &Font::FromBytes);
        // These are the same extensions as for Texture, so the extension alone does not decide
        // which of the two kinds a file becomes.
        ResourceLoaders::Register<Sprite>("Sprite", {".png", ".jpg", ".jpeg"}, &ReadSpriteFile);
        ResourceLoaders::Register<Material>("Material", {".mat"},
                                            [](const std::string& bytes, const std::string& fileName)
                                            { return MaterialFile::Read(bytes, fileName); });
        RegisterEnums();
        // Templates refer to components by these strings, so renaming a class must leave its
        // string as it is.
        ComponentTypes::Register<Camera>("Camera");
        ComponentTypes::Register<SpriteRenderer>("SpriteRenderer");
        ComponentTypes::Register<MeshRenderer>("MeshRenderer");
        ComponentTypes::Register<DownsampleBlur>("DownsampleBlur");
        ComponentTypes::Register<Light>("Light");
        ComponentTypes::Register<ParticleSystem>("ParticleSystem");
        ComponentTypes::Register<SceneLighting>("SceneLighting");
        return true;
    }();
    (void)registered;
}

} // namespace Engine

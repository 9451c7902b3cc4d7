/*
 * Turns the JSON text of a material into a Material. Read() checks the top-level keys, loads the
 * shader, creates the material and then passes its properties one by one to ReadProperty(), which
 * picks the setter by JSON kind. Shaders and textures both come through LoadOrFail(), so a bad
 * reference is reported at its place in the file.
 */
#include "render/MaterialFile.h"

#include "base/Failure.h"
#include "content/Resources.h"
#include "render/Material.h"
#include "render/Shader.h"
#include "render/Texture.h"
#include "scene/JsonDocument.h"

namespace Engine
{
namespace
{
template <class T>
Ref<T> LoadOrFail(const FieldSource& source, const std::string& path, const char* what)
{
    // The cast gives null both for a null result and for an asset of another type, so both end in
    // the same failure.
    auto found = std::dynamic_pointer_cast<T>(Resources::LoadOrThrow(path, typeid(T)));
    if (!found)
        source.Fail(std::string("there is no ") + what + " " + path + " among the resources");
    return found;
}

glm::vec4 ReadVector(const FieldSource& source)
{
    if (source.ArraySize() != 4)
        source.Fail("a vector or colour has four numbers");
    glm::vec4 value;
    for (std::size_t i = 0; i < 4; ++i)
        value[static_cast<glm::length_t>(i)] = static_cast<float>(source.Element(i).ReadNumber());
    return value;
}

void ReadProperty(Material& material, const std::string& name, const FieldSource& value)
{
    // The JSON kind alone decides the type: 0.5 becomes a float, [1, 0, 0, 1] a vector, and text
    // or a boolean fails.
    switch (value.kind())
    {
    case FieldSource::Kind::Number:
        material.SetFloat(name, static_cast<float>(value.ReadNumber()));
        return;
    case FieldSource::Kind::Array:
        material.SetVector(name, ReadVector(value));
        return;
    case FieldSource::Kind::Object:
        value.ExpectKeys({"asset"});
        material.SetTexture(name, LoadOrFail<Texture>(value, value.Member("asset")->ReadString(), "texture"));
        return;
    default:
        value.Fail(std::string("a property is a number, four numbers or a texture asset, not ") + value.KindName());
    }
}
} // namespace

Ref<Material> MaterialFile::Read(std::string_view text, const std::string& fileName)
{
    const JsonDocument document = JsonDocument::Parse(text, fileName);
    const FieldSource top = document.root();
    top.ExpectKeys({"name", "shader", "properties"});
    const auto shaderName = top.Member("shader");
    // The lines below dereference shaderName, so they rely on Fail() not returning.
    if (!shaderName)
        top.Fail("a material names its \"shader\"");
    // A shader named "UI/Gray" is loaded from "Shaders/UI/Gray".
    auto shader = LoadOrFail<Shader>(*shaderName, "Shaders/" + shaderName->ReadString(), "shader");
    const auto name = top.Member("name");
    auto material = std::make_shared<Material>(std::move(shader), name ? name->ReadString() : Asset::NameOf(fileName));
    // Runs after the constructor has set `_Color` to white, so a stored `_Color` replaces it and a
    // file without one stays white.
    if (const auto properties = top.Member("properties"))
    {
        properties->ExpectObject();
        for (const std::string_view key : properties->Keys())
            ReadProperty(*material, std::string(key), *properties->Member(key));
    }
    return material;
}

} // namespace Engine

#pragma once

#include "base/Ref.h"
#include "scene/Asset.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <string>

namespace Engine
{

class Texture;

/// A GLSL ES 3.00 program, found by name: shader "Sprite" is the resource pair "Shaders/Sprite.vert" and
/// "Shaders/Sprite.frag". It compiles at its first use in each context; one that does not compile or link logs
/// the file and the compiler's message once, and whatever uses it draws nothing. Vertex inputs are at fixed
/// locations: 0 position, 1 texture coordinate, 2 colour, 3 normal, 4 lightmap
/// coordinate. Main thread only.
class Shader final : public Asset
{
public:
    Shader(std::string name, std::string vertexSource, std::string fragmentSource);
    ~Shader() override;

    /// The shader of that name, or null after an error that names what is missing.
    static Ref<Shader> Find(const std::string& name);

    /// Makes it the program in use; false when it cannot be used.
    bool Use();
    /// The uniform's location in the program in use, or -1.
    int UniformLocation(const std::string& uniform);

    /// Values that every shader sees unless its material sets its own.
    static void SetGlobalFloat(const std::string& name, float value);
    static void SetGlobalVector(const std::string& name, glm::vec4 value);
    static void SetGlobalColor(const std::string& name, glm::vec4 value) { SetGlobalVector(name, value); }
    static void SetGlobalMatrix(const std::string& name, const glm::mat4& value);
    static void SetGlobalTexture(const std::string& name, Ref<Texture> value);

private:
    bool Build();

    std::string m_Vertex;
    std::string m_Fragment;
    unsigned m_Program = 0;
    unsigned m_Serial = 0;
    bool m_Broken = false;
    std::map<std::string, int> m_Locations;
};

} // namespace Engine

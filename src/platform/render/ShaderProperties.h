#pragma once

#include "base/Ref.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <string>
#include <variant>

namespace Engine
{

class Shader;
class Texture;

/// Values for a shader's uniforms by name: numbers, vectors (colours too), matrices and textures. A material
/// has one set; the global set is shared by every shader, and a material's own value of a name wins.
class ShaderProperties
{
public:
    using Value = std::variant<float, glm::vec4, glm::mat4, Ref<Texture>>;

    void Set(const std::string& name, Value value) { m_Values[name] = std::move(value); }
    const Value* Find(const std::string& name) const;
    bool Has(const std::string& name) const { return m_Values.contains(name); }

    /// Sends every value that the shader in use has a uniform for; textures take units from `nextUnit` on.
    void Apply(Shader& shader, int& nextUnit) const;

    /// The global values, state of the current player.
    static ShaderProperties& Globals();

private:
    std::map<std::string, Value> m_Values;
};

} // namespace Engine

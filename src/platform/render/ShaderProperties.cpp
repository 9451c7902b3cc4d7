/*
 * Stores uniform values by name and sends them to the program in use. Apply asks the shader for
 * each name's location and passes the found ones to Send, which picks the GL call from the type
 * held. The caller's unit counter runs on between calls, so several sets can be applied without
 * sharing texture units.
 */
#include "render/ShaderProperties.h"

#include "base/Services.h"
#include "render/GL.h"
#include "render/Shader.h"
#include "render/Texture.h"

#include <glm/gtc/type_ptr.hpp>

namespace Engine
{
namespace
{
struct GlobalProperties
{
    ShaderProperties values;
};

void Send(int location, const ShaderProperties::Value& value, int& nextUnit)
{
    if (const float* number = std::get_if<float>(&value))
        glUniform1f(location, *number);
    else if (const glm::vec4* vector = std::get_if<glm::vec4>(&value))
        glUniform4fv(location, 1, glm::value_ptr(*vector));
    else if (const glm::mat4* matrix = std::get_if<glm::mat4>(&value))
        glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(*matrix));
    else if (const auto& texture = std::get<Ref<Texture>>(value))
    {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + nextUnit));
        // Called for its binding to the unit just made active; the returned name is not needed.
        texture->GpuTexture();
        glUniform1i(location, nextUnit++);
        glActiveTexture(GL_TEXTURE0);
    }
}
} // namespace

const ShaderProperties::Value* ShaderProperties::Find(const std::string& name) const
{
    const auto found = m_Values.find(name);
    return found == m_Values.end() ? nullptr : &found->second;
}

void ShaderProperties::Apply(Shader& shader, int& nextUnit) const
{
    // glUniform calls act on the program in use, so `shader` must have been selected with Use
    // beforehand.
    for (const auto& [name, value] : m_Values)
        if (const int location = shader.UniformLocation(name); location >= 0)
            Send(location, value, nextUnit);
}

ShaderProperties& ShaderProperties::Globals()
{
    return Service<GlobalProperties>().values;
}

} // namespace Engine

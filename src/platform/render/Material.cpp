/*
 * Pairs a shader with named values and loads both into OpenGL for a draw. The getters look a value
 * up by name and type in the same property set that Apply() later sends to the shader.
 */
#include "render/Material.h"

#include "render/GL.h"
#include "render/Shader.h"
#include "render/Texture.h"

namespace Engine
{

Material::Material(Ref<Shader> shader, std::string name) : Asset(std::move(name)), m_Shader(std::move(shader))
{
    // Stored like any other property, so Copy() and a later SetColor() replace it.
    SetColor({1, 1, 1, 1});
}

Ref<Material> Material::WithShader(const std::string& shaderName)
{
    return std::make_shared<Material>(Shader::Find(shaderName), shaderName);
}

Ref<Material> Material::Copy() const
{
    auto copy = std::make_shared<Material>(m_Shader, name() + " (Copy)");
    copy->m_Properties = m_Properties;
    return copy;
}

float Material::GetFloat(const std::string& name, float fallback) const
{
    const auto* value = m_Properties.Find(name);
    // A value of another type under this name counts as absent and gives the fallback.
    const float* number = value ? std::get_if<float>(value) : nullptr;
    return number ? *number : fallback;
}

glm::vec4 Material::GetVector(const std::string& name, glm::vec4 fallback) const
{
    const auto* value = m_Properties.Find(name);
    const glm::vec4* vector = value ? std::get_if<glm::vec4>(value) : nullptr;
    return vector ? *vector : fallback;
}

Ref<Texture> Material::GetTexture(const std::string& name) const
{
    const auto* value = m_Properties.Find(name);
    const Ref<Texture>* texture = value ? std::get_if<Ref<Texture>>(value) : nullptr;
    return texture ? *texture : nullptr;
}

bool Material::Apply(Texture* mainTextureOverride)
{
    if (!m_Shader || !m_Shader->Use())
        return false;
    int unit = 0;
    // Globals go first so that the material's own value wins where both set a name. The running
    // unit number keeps their textures on separate units.
    ShaderProperties::Globals().Apply(*m_Shader, unit);
    m_Properties.Apply(*m_Shader, unit);
    if (mainTextureOverride)
        if (const int location = m_Shader->UniformLocation("_MainTex"); location >= 0)
        {
            // The unit is made active before GpuTexture() because OpenGL binds textures to the
            // active unit; unit 0 is restored afterwards. The stored `_MainTex` stays unchanged.
            glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
            mainTextureOverride->GpuTexture();
            glUniform1i(location, unit);
            glActiveTexture(GL_TEXTURE0);
        }
    return true;
}

} // namespace Engine

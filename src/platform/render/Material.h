#pragma once

#include "base/Ref.h"
#include "render/ShaderProperties.h"
#include "scene/Asset.h"

#include <glm/vec4.hpp>
#include <string>

namespace Engine
{

class Shader;
class Texture;

/// A shader with values for its uniforms. `mainTexture` is the uniform `_MainTex` and `color` is `_Color`
/// (white by default). A material without a usable shader draws nothing. Main thread only.
class Material final : public Asset
{
public:
    explicit Material(Ref<Shader> shader, std::string name = "Material");
    /// The material of the shader found by that name (its shader may be null: it then draws nothing).
    static Ref<Material> WithShader(const std::string& shaderName);

    /// A new material with the same shader and values, which can then be changed on its own.
    Ref<Material> Copy() const;

    const Ref<Shader>& shader() const noexcept { return m_Shader; }
    void SetShader(Ref<Shader> shader) { m_Shader = std::move(shader); }

    void SetFloat(const std::string& name, float value) { m_Properties.Set(name, value); }
    void SetVector(const std::string& name, glm::vec4 value) { m_Properties.Set(name, value); }
    void SetColor(const std::string& name, glm::vec4 value) { m_Properties.Set(name, value); }
    void SetMatrix(const std::string& name, const glm::mat4& value) { m_Properties.Set(name, value); }
    void SetTexture(const std::string& name, Ref<Texture> value) { m_Properties.Set(name, std::move(value)); }
    /// The number, or `fallback` when the material has no number of that name.
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    glm::vec4 GetVector(const std::string& name, glm::vec4 fallback = {0, 0, 0, 0}) const;
    Ref<Texture> GetTexture(const std::string& name) const;
    bool HasProperty(const std::string& name) const { return m_Properties.Has(name); }

    Ref<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Ref<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    glm::vec4 color() const { return GetVector("_Color", {1, 1, 1, 1}); }
    void SetColor(glm::vec4 value) { SetVector("_Color", value); }

    /// Makes its shader current with the global values and then its own; false when it cannot draw.
    /// `mainTexture`, when given, stands in for `_MainTex` (a sprite's texture).
    bool Apply(Texture* mainTextureOverride = nullptr);

private:
    Ref<Shader> m_Shader;
    ShaderProperties m_Properties;
};

} // namespace Engine

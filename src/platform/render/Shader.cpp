/*
 * Compiles, links and selects a GL program from two stored source texts. Use is the entry point:
 * it builds the program on the first call in each graphics context and remembers failure, so a
 * broken shader is not compiled again every frame. UniformLocation depends on that program and
 * caches its answers until the context changes. The static setters write to the global property
 * set and touch no program, so they need no context.
 */
#include "render/Shader.h"

#include "base/Log.h"
#include "content/Resources.h"
#include "render/GL.h"
#include "render/Graphics.h"
#include "render/ShaderProperties.h"

namespace Engine
{
namespace
{
// `program` chooses between the program and shader queries, which GL keeps apart. An object
// without a log gives an empty string.
std::string InfoLog(GLuint object, bool program)
{
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0)
        program ? glGetProgramInfoLog(object, length, nullptr, text.data())
                : glGetShaderInfoLog(object, length, nullptr, text.data());
    // The length reported by GL counts the terminating null, which is cut here together with
    // trailing newlines.
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n'))
        text.pop_back();
    return text;
}

// Returns 0 on failure, after logging and deleting the shader object; otherwise the caller must
// delete it.
GLuint Compile(GLenum stage, const std::string& source, const std::string& file)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE)
        return shader;
    Log::Error("{}: does not compile: {}", file, InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
}
} // namespace

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource)
    : Asset(std::move(name)), m_Vertex(std::move(vertexSource)), m_Fragment(std::move(fragmentSource))
{
}

Shader::~Shader()
{
    if (m_Program && m_Serial == Graphics::contextSerial())
        glDeleteProgram(m_Program);
}

Ref<Shader> Shader::Find(const std::string& name)
{
    auto shader = Resources::Load<Shader>("Shaders/" + name);
    if (!shader)
        Log::Error("shader '{}': no file Shaders/{}.vert among the resources", name, name);
    return shader;
}

bool Shader::Build()
{
    const std::string base = "Shaders/" + name();
    const GLuint vertex = Compile(GL_VERTEX_SHADER, m_Vertex, base + ".vert");
    // The fragment stage is skipped once the vertex stage has failed, so only the first error is
    // logged.
    const GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, m_Fragment, base + ".frag") : 0;
    if (!fragment)
    {
        // GL silently ignores the name 0, so this also serves when the vertex stage itself failed.
        glDeleteShader(vertex);
        return false;
    }
    m_Program = glCreateProgram();
    glAttachShader(m_Program, vertex);
    glAttachShader(m_Program, fragment);
    // Attribute locations take effect at linking, so they must be bound before glLinkProgram.
    // Fixed numbers let the same vertex layout serve every shader.
    glBindAttribLocation(m_Program, 0, "a_Position");
    glBindAttribLocation(m_Program, 1, "a_TexCoord");
    glBindAttribLocation(m_Program, 2, "a_Color");
    glBindAttribLocation(m_Program, 3, "a_Normal");
    glBindAttribLocation(m_Program, 4, "a_LightmapUv");
    glLinkProgram(m_Program);
    // A shader still attached to a program is only marked for deletion and goes away with that
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_Program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE)
        return true;
    Log::Error("{}.vert and .frag: do not link: {}", base, InfoLog(m_Program, true));
    glDeleteProgram(m_Program);
    // A zero name keeps the destructor and UniformLocation from using the deleted program.
    m_Program = 0;
    return false;
}

bool Shader::Use()
{
    const unsigned serial = Graphics::contextSerial();
    if (serial == 0)
        return false;
    if (m_Serial != serial)
    {
        // Storing the serial before building means that a failed build is not tried again until
        // the context changes.
        m_Serial = serial;
        // The old program belonged to an earlier context, so its name is forgotten, not deleted,
        // and the cached locations go with it.
        m_Program = 0;
        m_Locations.clear();
        m_Broken = !Build();
    }
    if (m_Broken)
        return false;
    glUseProgram(m_Program);
    return true;
}

int Shader::UniformLocation(const std::string& uniform)
{
    if (!m_Program)
        return -1;
    const auto found = m_Locations.find(uniform);
    if (found != m_Locations.end())
        return found->second;
    const int location = glGetUniformLocation(m_Program, uniform.c_str());
    // A location of -1 is cached too, so names that the program lacks are not queried again.
    m_Locations.emplace(uniform, location);
    return location;
}

void Shader::SetGlobalFloat(const std::string& name, float value)
{
    ShaderProperties::Globals().Set(name, value);
}

void Shader::SetGlobalVector(const std::string& name, glm::vec4 value)
{
    ShaderProperties::Globals().Set(name, value);
}

void Shader::SetGlobalMatrix(const std::string& name, const glm::mat4& value)
{
    ShaderProperties::Globals().Set(name, value);
}

void Shader::SetGlobalTexture(const std::string& name, Ref<Texture> value)
{
    ShaderProperties::Globals().Set(name, std::move(value));
}

} // namespace Engine

/*
 * Makes an off-screen colour texture with its own depth buffer on demand and reads it back.
 * GpuTexture and Bind both go through Create, which does its work once per graphics context, and
 * ReadPixels goes through Bind. The context serial stored by Create tells whether the GL names
 * still belong to the current context.
 */
#include "render/RenderTexture.h"

#include "base/Log.h"
#include "render/GL.h"
#include "render/Graphics.h"

#include <cstring>

namespace Engine
{

RenderTexture::RenderTexture(int width, int height, std::string name) : Texture(std::move(name), width, height)
{
}

RenderTexture::~RenderTexture()
{
    // GL names mean something only in the context that made them; in a later one the same number
    // may belong to another object, so stale names are dropped without a delete.
    if (m_Framebuffer && m_Serial == Graphics::contextSerial())
    {
        glDeleteFramebuffers(1, &m_Framebuffer);
        glDeleteRenderbuffers(1, &m_Depth);
    }
}

bool RenderTexture::Create()
{
    const unsigned serial = Graphics::contextSerial();
    if (serial == 0)
        return false;
    // A differing serial means a first use or a new context, and every GL object is then made
    // afresh.
    if (m_Serial == serial)
        return true;
    m_Serial = serial;
    glGenTextures(1, &m_Gpu);
    glBindTexture(GL_TEXTURE_2D, m_Gpu);
    // The null pointer allocates storage without an upload, so the contents are undefined until
    // something clears or draws.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Width, m_Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ApplySampling();
    glGenRenderbuffers(1, &m_Depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_Depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, m_Width, m_Height);
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Gpu, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_Depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("render texture '{}': the driver cannot draw into a {}x{} target", name(), m_Width, m_Height);
    return true;
}

unsigned RenderTexture::GpuTexture()
{
    if (!Create())
        return 0;
    glBindTexture(GL_TEXTURE_2D, m_Gpu);
    ApplySampling();
    return m_Gpu;
}

bool RenderTexture::Bind()
{
    if (!Create())
        return false;
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glViewport(0, 0, m_Width, m_Height);
    return true;
}

std::vector<std::uint8_t> RenderTexture::ReadPixels()
{
    if (!Bind())
        return {};
    const auto row = static_cast<std::size_t>(m_Width) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(m_Height));
    // Rows must be packed tightly to fit the buffer: with an alignment of 8, a 3-pixel row of 12
    // bytes would be padded to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_Width, m_Height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> pixels(bottomUp.size());
    // GL returns the bottom row first, so rows are mirrored: with a height of 4, output row 0
    // comes from row 3.
    for (int y = 0; y < m_Height; ++y)
        std::memcpy(pixels.data() + row * static_cast<std::size_t>(y),
                    bottomUp.data() + row * static_cast<std::size_t>(m_Height - 1 - y), row);
    return pixels;
}

} // namespace Engine

/*
 * Makes the window's OpenGL context on demand and offers the operations on a whole target that
 * other drawing code shares: choosing, clearing and copying. `Begin` must succeed before anything
 * is drawn; `Clear` and `BlitHere` do nothing while the context serial is 0. Objects holding GL
 * names compare that serial with the one they were made under to learn whether the names still
 * count, as `BlitState` does for its square.
 */
#include "render/Graphics.h"

#include "base/Log.h"
#include "base/Services.h"
#include "device/Window.h"
#include "render/GL.h"
#include "render/Material.h"
#include "render/RenderTexture.h"
#include "render/Shader.h"

namespace Engine
{
namespace
{
/// A square over the whole target, and the plain copy material, made in the context at first use.
struct BlitState
{
    Ref<Material> copy = Material::WithShader("Blit");
    unsigned array = 0, buffer = 0, serial = 0;

    ~BlitState()
    {
        // GL names mean something only in the context that made them. After a change of context
        // the same numbers could belong to other objects, so they are then left alone; a serial of
        // 0 means that nothing was made.
        if (serial && serial == Graphics::contextSerial())
        {
            glDeleteVertexArrays(1, &array);
            glDeleteBuffers(1, &buffer);
        }
    }

    void Bind()
    {
        const unsigned current = Graphics::contextSerial();
        if (serial != current)
        {
            serial = current;
            // Four corners of x, y, u, v in triangle strip order: (-1, -1) takes texture
            // coordinate (0, 0) and (1, 1) takes (1, 1). Hence the stride of four floats, with u,
            // v starting after two.
            static constexpr float corners[] = {-1, -1, 0, 0, 1, -1, 1, 0, -1, 1, 0, 1, 1, 1, 1, 1};
            glGenVertexArrays(1, &array);
            glGenBuffers(1, &buffer);
            glBindVertexArray(array);
            glBindBuffer(GL_ARRAY_BUFFER, buffer);
            glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                                  reinterpret_cast<const void*>(2 * sizeof(float))); // NOLINT: a buffer offset
        }
        glBindVertexArray(array);
    }
};
} // namespace

bool Graphics::Begin()
{
    Window* window = Window::Current();
    if (!window)
        return false;
    // Asked before `MakeContextCurrent`, which creates the context; afterwards the answer would
    // always be that there is one.
    const bool first = !window->hasContext();
    if (!window->MakeContextCurrent())
        return false;
    if (first)
    {
        Log::Info("graphics: {} by {}, {}", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                  reinterpret_cast<const char*>(glGetString(GL_VENDOR)),
                  reinterpret_cast<const char*>(glGetString(GL_VERSION)));
        glEnable(GL_BLEND);
        // Alpha has its own source factor so that opaque targets stay opaque: alpha 0.5 over 1
        // gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);
    }
    return true;
}

unsigned Graphics::contextSerial()
{
    const Window* window = Window::Current();
    return window && window->hasContext() ? window->contextSerial() : 0;
}

void Graphics::BlitHere(Texture& source, Material* material)
{
    if (contextSerial() == 0)
        return;
    auto& state = Service<BlitState>();
    Material* used = material ? material : state.copy.get();
    if (!used || !used->Apply(&source))
        return;
    state.Bind();
    // Blending is off so that the copy replaces the target's pixels, whatever the source's alpha.
    // Only blending is switched back on: later drawing that needs the depth test or depth writes
    // must enable them itself.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glEnable(GL_BLEND);
    glBindVertexArray(0);
}

void Graphics::Blit(Texture& source, RenderTexture* destination, Material* material)
{
    // A destination that cannot be bound ends the call, since the square would otherwise land in
    // whichever target was bound before.
    if (destination && !destination->Bind())
        return;
    BlitHere(source, material);
}

void Graphics::SetTarget(RenderTexture* target)
{
    if (target)
    {
        target->Bind();
        return;
    }
    if (Window* window = Window::Current(); window && contextSerial() != 0)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, window->size().x, window->size().y);
    }
}

void Graphics::Clear(bool color, bool depth, glm::vec4 clearColor)
{
    if (contextSerial() == 0)
        return;
    GLbitfield mask = 0;
    if (color)
    {
        glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (depth)
    {
        // `glClear` obeys the depth mask, and `BlitHere` leaves it off; without this line the
        // depth buffer would keep its old values.
        glDepthMask(GL_TRUE);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    glClear(mask);
}

} // namespace Engine

/*
 * Registers textures, shaders, materials, sprites, meshes, the camera and the renderers for
 * scripts. Assets come from static functions such as Load, Solid, Create or Quad, and are then
 * assigned to components such as SpriteRenderer and MeshRenderer. Wrappers check numbers and
 * references from scripts before the drawing code sees them. Object and Component must already be
 * registered, and within BindRendering each base precedes its derived classes.
 */
#include "content/Resources.h"
#include "exports/EngineBindings.h"
#include "lua/Class.h"
#include "render/Camera.h"
#include "render/Material.h"
#include "render/Mesh.h"
#include "render/MeshRenderer.h"
#include "render/RenderTexture.h"
#include "render/Shader.h"
#include "render/Sprite.h"
#include "render/SpriteRenderer.h"
#include "render/Texture.h"

namespace Engine::Exports
{
namespace
{
// Fixes the template's type to Texture, because a script call needs one concrete function.
Ref<Texture> LoadTexture(const std::string& path)
{
    return Resources::Load<Texture>(path);
}

Ref<Texture> SolidTexture(const std::string& name, int width, int height, std::uint32_t rgba)
{
    return Texture::Solid(name, width, height, rgba);
}

Ref<Sprite> SpriteOf(Ref<Texture> texture)
{
    // Checked here so that a nil texture gives the script a clear failure instead of reaching
    // Sprite::Of.
    if (!texture)
        throw ArgumentFailure("a sprite needs a texture");
    // The parameter is this function's own reference, so it can be moved on without another copy.
    return Sprite::Of(std::move(texture));
}

// The mode travels to scripts as a plain number, the counterpart of the number SetDrawMode takes.
int DrawMode(const SpriteRenderer& renderer)
{
    return static_cast<int>(renderer.drawMode);
}

void SetDrawMode(SpriteRenderer& renderer, int mode)
{
    // The cast below would accept any number, so the range is tested first: 2 passes as Filled,
    // while -1 and 3 fail and leave the renderer unchanged. A mode added after Filled needs this
    // bound and the message changed.
    if (mode < 0 || mode > static_cast<int>(SpriteDrawMode::Filled))
        throw ArgumentOutOfRangeFailure("draw mode must be 0 (simple), 1 (sliced) or 2 (filled), got " +
                                        std::to_string(mode));
    renderer.drawMode = static_cast<SpriteDrawMode>(mode);
}

Ref<Mesh> Sphere(int segments)
{
    // Both ends are allowed: 3 and 256 pass, 2 and 257 fail before any mesh is built.
    if (segments < 3 || segments > 256)
        throw ArgumentOutOfRangeFailure("a sphere takes 3 to 256 segments, got " + std::to_string(segments));
    return Mesh::Sphere(segments);
}
} // namespace

void BindRendering(Lua::State& state)
{
    Lua::Class<Texture, Object>(state, "Engine.Texture")
        .Method("Load", &LoadTexture)
        .Method("Solid", &SolidTexture)
        .Property("width", &Texture::width)
        .Property("height", &Texture::height);
    // Adds no members of its own; the base gives it width and height, so a render texture can be
    // read like any texture.
    Lua::Class<RenderTexture, Texture>(state, "Engine.RenderTexture");
    Lua::Class<Shader, Object>(state, "Engine.Shader").Method("Find", &Shader::Find);
    Lua::Class<Material, Object>(state, "Engine.Material")
        .Method("SetFloat", &Material::SetFloat)
        .Method("GetFloat", &Material::GetFloat)
        .Method("HasProperty", &Material::HasProperty)
        .Property("shader", &Material::shader);
    Lua::Class<Sprite, Object>(state, "Engine.Sprite").Method("Create", &SpriteOf);
    // The shapes are functions of the class; only Sphere goes through a wrapper, for its segment
    // check.
    Lua::Class<Mesh, Object>(state, "Engine.Mesh")
        .Method("Quad", &Mesh::Quad)
        .Method("Cube", &Mesh::Cube)
        .Method("Sphere", &Sphere);

    // "main" is reached through the class, while the other properties belong to a single camera.
    Lua::Class<Camera, Component>(state, "Engine.Camera")
        .Property("main", &Camera::main)
        .Property("orthographic", &Camera::orthographic)
        .Property("orthographicSize", &Camera::orthographicSize)
        .Property("fieldOfView", &Camera::fieldOfView)
        .Property("nearClipPlane", &Camera::nearClipPlane)
        .Property("farClipPlane", &Camera::farClipPlane)
        .Property("depth", &Camera::depth)
        .Property("cullingMask", &Camera::cullingMask)
        .Property("backgroundColor", &Camera::backgroundColor)
        .Property("targetTexture", &Camera::targetTexture)
        .Property("pixelWidth", &Camera::pixelWidth)
        .Property("pixelHeight", &Camera::pixelHeight)
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
        .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
        .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint);

    // Has to precede the sprite and mesh renderers, which name it as their base and take
    // sortingOrder from it.
    Lua::Class<Renderer, Component>(state, "Engine.Renderer").Property("sortingOrder", &Renderer::sortingOrder);
    // These numbers must match both the C++ enum and the range that SetDrawMode accepts.
    Lua::Enum<SpriteDrawMode>(state, "Engine.SpriteDrawMode", {{"Simple", 0}, {"Sliced", 1}, {"Filled", 2}});
    // drawMode uses the checked pair of functions, so a script cannot store a number outside the
    // enum.
    Lua::Class<SpriteRenderer, Renderer>(state, "Engine.SpriteRenderer")
        .Property("sprite", &SpriteRenderer::sprite)
        .Property("color", &SpriteRenderer::color)
        .Property("drawMode", &DrawMode, &SetDrawMode)
        .Property("size", &SpriteRenderer::size)
        .Property("fillAmount", &SpriteRenderer::fillAmount)
        .Property("fillOrigin", &SpriteRenderer::fillOrigin);
    Lua::Class<MeshRenderer, Renderer>(state, "Engine.MeshRenderer")
        .Property("mesh", &MeshRenderer::mesh)
        .Property("color", &MeshRenderer::color);
}

} // namespace Engine::Exports

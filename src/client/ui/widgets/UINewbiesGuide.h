#pragma once

#include "base/Handle.h"
#include "base/Ref.h"
#include "scene/Component.h"

namespace Engine
{
class Canvas;
class Material;
class RectTransform;
} // namespace Engine

/// The tutorial's cut-out: the image of the full-screen button on its object (material of the shader
/// "Shader/UIGUIDEMask") dims everything except a rectangle given in screen pixels. Main thread only.
class UINewbiesGuide : public Engine::Component
{
public:
    Engine::Ref<Engine::Material> material;
    Engine::Handle<Engine::Canvas> mCanvas;

    /// Gives the button's image a fresh cut-out material and cuts the hole over `rect` as the screen shows it.
    void SetGuideRect(Engine::RectTransform& rect);
    /// The hole from left, lower, right and upper screen-pixel edges, on the material of the object's image.
    void SetRect(float lef, float top, float right, float bottom);
};

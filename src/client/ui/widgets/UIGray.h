#pragma once

#include "base/Ref.h"
#include "client/ui/views/IControl.h"
#include "scene/Component.h"
#include "scene/Fields.h"

#include <cstdint>
#include <glm/vec4.hpp>
#include <map>
#include <optional>

namespace Engine
{
class Material;
class SceneObject;
class Text;
} // namespace Engine

/// Greys out a whole subtree (the object and every descendant, inactive ones included) and gives back what was
/// there. Images and raw images take the shared grey material; texts turn white with a black outline and lose
/// their gradient and shadow. What each graphic showed before is recorded at greying and written back at
/// restoring: materials, text colours, effect colours and whether each effect was on. A part of the subtree that
/// has a grey `UIGray` of its own is left to it, so greying a child and then its parent and restoring the parent
/// keeps the child as the child's own flag says. Main thread only.
class UIGray : public Engine::Component, public Velk::IControl, public Velk::IComponent
{
public:
    /// What a text and its effects showed before greying; an empty colour means that effect was missing.
    struct ColorText
    {
        std::optional<glm::vec4> color;
        std::optional<glm::vec4> outLinecolor;
        std::optional<glm::vec4> shadowColor;
        std::optional<glm::vec4> topColor;
        std::optional<glm::vec4> bottomColor;
        bool outlineOn = false;
        bool shadowOn = false;
        bool gradientOn = false;
    };

    /// The `UIGray` of `parent` (added when missing) greys or restores when its flag differs. Null does nothing.
    static void SetGray(Engine::SceneObject* parent, bool isGray);
    /// The material made once from the shader "UI/Gray", shared by every `UIGray` of the player.
    static Engine::Ref<Engine::Material> defaultGrayMaterial();

    bool isGray() const noexcept { return _isGray; }
    /// Greys or restores on a change; the same value again does nothing.
    void SetIsGray(bool value);

    bool _isGray = false;
    std::map<std::int64_t, Engine::Ref<Engine::Material>> DicMaterial;
    std::map<std::int64_t, ColorText> DicColor;

    /// Stored field: "_isGray" (the flag only; a template never greys by loading).
    static void Describe(Engine::Fields<UIGray>& fields);

private:
    void Apply(bool gray);
    void Visit(Engine::SceneObject& object, bool gray);
    void GreyText(Engine::Text& text);
    void RestoreText(Engine::Text& text);
};

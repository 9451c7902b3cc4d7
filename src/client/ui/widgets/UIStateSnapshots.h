#pragma once

#include "base/Handle.h"
#include "base/Ref.h"
#include "scene/Fields.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace Engine
{
class Font;
class Image;
class Outline;
class RectTransform;
class Shadow;
class Sprite;
class Text;
} // namespace Engine

namespace Velk
{
class UIGradient;
}

namespace UIStates
{
/// A snapshot of one component inside a look of `UIState`. Assigning the component through its property captures
/// it at once; a stored snapshot keeps the values it was saved with. A snapshot whose component is gone is
/// skipped. `enable` is the active flag its component's object gets (gradients leave it alone).
class IState
{
public:
    bool enable = true;

    virtual ~IState() = default;
    /// Writes the snapshot into its component.
    virtual void CopyDataToCom() const = 0;
    /// Reads the component into the snapshot.
    virtual void CopyComToData() = 0;
};

class StateRectTransform : public IState
{
public:
    glm::vec3 postion{0, 0, 0};
    glm::vec2 widthAndHieght{0, 0};
    glm::vec2 AnchorsMin{0, 0};
    glm::vec2 AnchorsMax{0, 0};
    glm::vec2 Pivot{0, 0};
    glm::vec3 rotation{0, 0, 0};
    glm::vec3 scale{0, 0, 0};
    Engine::Handle<Engine::RectTransform> component;

    Engine::RectTransform* rectTransform() const;
    void SetRectTransform(Engine::RectTransform* value);
    void CopyDataToCom() const override;
    void CopyComToData() override;
    static void Describe(Engine::Fields<StateRectTransform>& fields);
};

class StateImage : public IState
{
public:
    Engine::Ref<Engine::Sprite> sprite;
    glm::vec4 color{1, 1, 1, 1};
    Engine::Handle<Engine::Image> component;

    Engine::Image* image() const;
    void SetImage(Engine::Image* value);
    void CopyDataToCom() const override;
    void CopyComToData() override;
    static void Describe(Engine::Fields<StateImage>& fields);
};

class StateText : public IState
{
public:
    Engine::Ref<Engine::Font> font;
    std::string content;
    int fontSize = 0;
    glm::vec4 color{1, 1, 1, 1};
    Engine::Handle<Engine::Text> component;

    Engine::Text* text() const;
    void SetText(Engine::Text* value);
    void CopyDataToCom() const override;
    void CopyComToData() override;
    static void Describe(Engine::Fields<StateText>& fields);
};

/// The colour and offset of a shadow; an outline is a shadow to this snapshot.
class StateShadow : public IState
{
public:
    glm::vec4 effectColor{0, 0, 0, 0.5f};
    glm::vec2 effectDistance{1, -1};
    Engine::Handle<Engine::Shadow> component;

    Engine::Shadow* shadow() const;
    void SetShadow(Engine::Shadow* value);
    void CopyDataToCom() const override;
    void CopyComToData() override;
    static void Describe(Engine::Fields<StateShadow>& fields);
};

class StateOutline : public StateShadow
{
public:
    static void Describe(Engine::Fields<StateOutline>& fields);
};

class StateGradient : public IState
{
public:
    glm::vec4 topColor{0, 0, 0, 1};
    glm::vec4 bottomColor{1, 1, 1, 1};
    Engine::Handle<Velk::UIGradient> component;

    Velk::UIGradient* gradient() const;
    void SetGradient(Velk::UIGradient* value);
    void CopyDataToCom() const override;
    void CopyComToData() override;
    static void Describe(Engine::Fields<StateGradient>& fields);
};
} // namespace UIStates

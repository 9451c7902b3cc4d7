#pragma once

#include "base/Handle.h"
#include "base/Ref.h"
#include "scene/Component.h"

#include <glm/vec4.hpp>

namespace Engine
{
template <class T>
class Fields;
class Material;
class RawImage;
} // namespace Engine

/// Rolls the texture of the raw image on its object: the image gets its own copy of its material (a shader that
/// reads "_Speed" and "_Color", such as "UI/RollImage"), whose "_Speed" xy is the left direction turned by
/// `angle` degrees (counter-clockwise) times `speed`, in texture widths a second, and whose "_Color" is `color`.
/// Changing a setting applies it at the next frame. On destroy the image gets its own material back. Without a
/// raw image it does nothing. Main thread only.
class RollImage : public Engine::Component
{
public:
    float mAngle = 160.0f;
    float mSpeed = 0.5f;
    glm::vec4 mColor{1, 1, 1, 1};
    bool mDirty = false;
    Engine::Handle<Engine::RawImage> mRawImg;
    Engine::Ref<Engine::Material> mMat;
    Engine::Ref<Engine::Material> mRawMat;

    float angle() const noexcept { return mAngle; }
    void SetAngle(float value);
    float speed() const noexcept { return mSpeed; }
    void SetSpeed(float value);
    glm::vec4 color() const noexcept { return mColor; }
    void SetColor(glm::vec4 value);
    void SetDirty() { mDirty = true; }

    static void Describe(Engine::Fields<RollImage>& fields);

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Apply();
    bool m_Copied = false;
};

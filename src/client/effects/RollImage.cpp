/*
 * Turns an angle, a speed and a colour into shader values on a private copy of a raw image's
 * material. The setters only mark the state dirty, and Update applies it, so several changes in
 * one frame cost one write.
 */
#include "client/effects/RollImage.h"

#include "render/Material.h"
#include "scene/Fields.h"
#include "scene/SceneObject.h"
#include "ui/RawImage.h"

#include <cmath>
#include <glm/trigonometric.hpp>

void RollImage::Describe(Engine::Fields<RollImage>& fields)
{
    fields.Add("mAngle", &RollImage::mAngle);
    fields.Add("mSpeed", &RollImage::mSpeed);
    fields.Add("mColor", &RollImage::mColor);
    fields.Add("mDirty", &RollImage::mDirty);
    fields.Add("mRawImg", &RollImage::mRawImg);
}

void RollImage::SetAngle(float value)
{
    mAngle = value;
    SetDirty();
}

void RollImage::SetSpeed(float value)
{
    mSpeed = value;
    SetDirty();
}

void RollImage::SetColor(glm::vec4 value)
{
    mColor = value;
    SetDirty();
}

void RollImage::Start()
{
    mRawImg = Engine::Handle<Engine::RawImage>(sceneObject().GetComponent<Engine::RawImage>());
    Apply();
}

void RollImage::Update()
{
    // Retries the lookup, for a raw image that is added after Start or replaced after being
    // destroyed.
    if (!mRawImg)
    {
        mRawImg = Engine::Handle<Engine::RawImage>(sceneObject().GetComponent<Engine::RawImage>());
        if (!mRawImg)
            return;
    }
    if (mDirty)
        Apply();
}

void RollImage::Apply()
{
    Engine::RawImage* image = mRawImg.TryGet();
    if (!image)
        return;
    // The left vector (-1, 0) turned about the forward axis.
    const float radians = glm::radians(mAngle);
    // Angle 0 with speed 2 gives (-2, 0), and 90 degrees gives about (0, -2).
    const float x = -std::cos(radians) * mSpeed, y = -std::sin(radians) * mSpeed;
    if (!m_Copied)
    {
        const Engine::Ref<Engine::Material> own = image->material();
        // Returning here leaves mDirty as it was, so a pending change is tried again in the next
        // Update.
        if (!own)
            return;
        m_Copied = true;
        // Has to be read before SetMaterial, or the copy itself would be remembered as the
        // material to restore.
        mRawMat = image->customMaterial();
        mMat = own->Copy();
        image->SetMaterial(mMat);
    }
    mMat->SetVector("_Speed", {x, y, 1, 1});
    mMat->SetColor("_Color", mColor);
    mDirty = false;
}

void RollImage::OnDestroy()
{
    // Without a copy mRawMat was never filled in, so the image's material must not be touched.
    if (Engine::RawImage* image = mRawImg.TryGet(); image && m_Copied)
        image->SetMaterial(mRawMat);
    mMat.reset();
}

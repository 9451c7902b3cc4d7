/*
 * Gives each widget a named camera that draws one layer into a texture, and hands that texture to
 * the raw image on the widget's object. `Refresh` does the whole set-up and may run again: it
 * reuses the camera found by name, makes a new texture and empties the camera object. The widgets
 * share one list, in which a widget's position is also its `modelListIndex` and decides the height
 * of its camera. `Clear` and `OnDestroy` take a widget out through `Unlist`, which restores that
 * match for the rest.
 */
#include "client/ui/widgets/UIModel.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "base/Services.h"
#include "render/Camera.h"
#include "render/RenderTexture.h"
#include "scene/Layers.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "scene/World.h"
#include "ui/RawImage.h"

#include <cmath>
#include <string>

namespace
{
// The largest side of a texture the renderer makes.
constexpr float kLargestSide = 16384;

// Plain pointers that own nothing, so a widget has to leave the list before it ends; `OnDestroy`
// sees to that.
struct ModelCameras
{
    std::vector<UIModel*> widgets;
};

// Slot 0 stands at height 0, slot 3 at 300.
void Place(Engine::Camera& camera, std::size_t slot)
{
    camera.transform().SetPosition({0, static_cast<float>(slot) * 100.0f, 0});
}
} // namespace

void Model::Set(std::string body, std::string action)
{
    bodyName = std::move(body);
    animAction = std::move(action);
}

void Model::Set(std::string body, std::string hair, std::string face, std::string action)
{
    bodyName = std::move(body);
    hairName = std::move(hair);
    faceName = std::move(face);
    animAction = std::move(action);
}

std::vector<UIModel*>& UIModel::modelList()
{
    return Engine::Service<ModelCameras>().widgets;
}

void UIModel::Awake()
{
    // Set before `Refresh`, which finds or creates the camera object by this name.
    instanceName = "ModelCamera_" + std::to_string(sceneObject().GetInstanceID());
    if (isInitRefresh)
        Refresh();
}

void UIModel::Update()
{
    // Only `Refresh` sets `m_Rect`, so a widget that skipped it at wake-up is set up here on its
    // first update.
    if (!m_Rect)
        Refresh();
}

void UIModel::OnDestroy()
{
    Clear();
    // A widget whose camera went first is still listed; it must not stay behind its own end.
    auto& list = modelList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == this)
        {
            Unlist(i);
            break;
        }
}

void UIModel::Refresh()
{
    m_Rect = sceneObject().rectTransform();
    Engine::Camera& camera = FindOrMakeCamera();
    modelCamera = &camera;
    const int layer = Engine::Layers::NameToLayer(Layer);
    // Layer 3 gives the mask 8. An index outside 0..31 gives an empty mask, as shifting a 32-bit
    // value that far is undefined.
    camera.cullingMask = layer >= 0 && layer < 32 ? 1u << layer : 0u;
    camera.clearFlags = Engine::CameraClearFlags::SolidColor;
    camera.orthographic = true;
    camera.orthographicSize = 1;
    camera.depth = -1;
    MakeTexture();
    Engine::SceneObject& holder = camera.sceneObject();
    // Models placed under the camera earlier are removed by every refresh, so they have to be
    // added after it. Immediate destruction lets the count fall inside the loop.
    while (holder.childCount() > 0)
        holder.child(holder.childCount() - 1).DestroyImmediate();
    rawImage = sceneObject().GetComponent<Engine::RawImage>();
    camera.targetTexture = m_Texture;
    if (rawImage)
        rawImage->SetTexture(m_Texture);
}

Engine::Camera& UIModel::FindOrMakeCamera()
{
    // A reused camera keeps its slot, so refreshing again does not list the widget twice.
    if (Engine::SceneObject* found = Engine::SceneObject::Find(instanceName))
        if (auto* camera = found->GetComponent<Engine::Camera>())
            return *camera;
    Engine::SceneObject& holder = Engine::SceneObject::Create(instanceName);
    auto& camera = holder.AddComponent<Engine::Camera>();
    auto& list = modelList();
    modelListIndex = static_cast<int>(list.size());
    Place(camera, list.size());
    list.push_back(this);
    return camera;
}

void UIModel::MakeTexture()
{
    // Dropped first, so that each early return below leaves no texture instead of one of the old
    // size.
    m_Texture.reset();
    const glm::vec2 size = m_Rect ? m_Rect->sizeDelta() : glm::vec2(0);
    // A rect under a pixel wide or high shows no preview; one larger than any driver draws into (or not a
    // number) is the script's error, never a size that overflows on the way to the driver.
    if (std::isnan(size.x) || std::isnan(size.y) || size.x > kLargestSide || size.y > kLargestSide)
    {
        Engine::Log::Error("UIModel '{}': a preview of {}x{} pixels is larger than a render texture can be ({} a side)",
                           sceneObject().name(), size.x, size.y, kLargestSide);
        return;
    }
    if (size.x < 1 || size.y < 1)
        return;
    // Fractions are cut off: a rect of 300.7 by 200.2 gets a texture of 300 by 200.
    m_Texture =
        std::make_shared<Engine::RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y), instanceName);
}

void UIModel::Clear()
{
    auto& list = modelList();
    if (modelListIndex < 0 || modelListIndex >= static_cast<int>(list.size()))
        return;
    const auto slot = static_cast<std::size_t>(modelListIndex);
    // `modelListIndex` starts at 0, so a widget that was never listed can pass the range check;
    // comparing the entry with `this` keeps it from removing another widget.
    if (list[slot] != this || !modelCamera)
        return;
    Engine::Destroy(&modelCamera->sceneObject());
    modelCamera = nullptr;
    Unlist(slot);
}

void UIModel::Unlist(std::size_t slot)
{
    auto& list = modelList();
    // With three widgets, erasing slot 1 gives the last one index 1 and moves its camera from
    // height 200 to 100.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(slot));
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        list[i]->modelListIndex = static_cast<int>(i);
        if (list[i]->modelCamera)
            Place(*list[i]->modelCamera, i);
    }
}

Engine::Ref<Model> UIModel::getItem(int index) const
{
    // Checked before the cast, which would turn a negative index into a huge one.
    if (index < 0 || index >= modelCount())
        throw Engine::ArgumentOutOfRangeFailure("UIModel.getItem: index " + std::to_string(index) + " is outside 0.." +
                                                std::to_string(modelCount() - 1));
    return models[static_cast<std::size_t>(index)];
}

void UIModel::Describe(Engine::Fields<UIModel>& fields)
{
    fields.Add("Layer", &UIModel::Layer);
    fields.Add("isInitRefresh", &UIModel::isInitRefresh);
}

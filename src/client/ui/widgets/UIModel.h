#pragma once

#include "base/Handle.h"
#include "base/Ref.h"
#include "client/ui/views/IControl.h"
#include "client/ui/widgets/Model.h"
#include "scene/Component.h"
#include "scene/Fields.h"

#include <map>
#include <string>
#include <vector>

namespace Engine
{
class Camera;
class RawImage;
class RectTransform;
class RenderTexture;
} // namespace Engine

/// Shows 3D models inside the interface: a camera of its own (the root object "ModelCamera_" + the object's
/// instance id) renders only the layer `Layer` into a texture of the widget's size, which the raw image on the
/// widget's object shows. Scripts put the models under that camera object. Each widget's camera stands 100 units
/// above the one before, so that no camera sees another's models; clearing a widget moves the later ones down.
/// A widget of no size gets no texture. Main thread only.
class UIModel : public Engine::Component, public Velk::IControl, public Velk::IComponent
{
public:
    Engine::Handle<Engine::RawImage> rawImage;
    Engine::Handle<Engine::Camera> modelCamera;
    std::map<Engine::Ref<Model>, Engine::Ref<Model>> dicCharacter;
    std::vector<Engine::Ref<Model>> models;
    std::string Layer = "Model";
    std::string instanceName;
    int modelListIndex = 0;
    bool isInitRefresh = true;

    Engine::RectTransform* rectTransfom() const { return m_Rect.TryGet(); }
    const Engine::Ref<Engine::RenderTexture>& renderTexture() const noexcept { return m_Texture; }
    /// Every widget that made a camera and has not cleared it, in the order they made them.
    static std::vector<UIModel*>& modelList();

    void Refresh();
    /// Removes this widget's camera and closes the gap it leaves; a second call does nothing.
    void Clear();
    /// Kept for scripts; models animate themselves.
    void PlayAnimAction(const std::string&) {}
    Engine::Ref<Model> getItem(int index) const;
    int modelCount() const noexcept { return static_cast<int>(models.size()); }

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// Stored fields: "Layer", "isInitRefresh".
    static void Describe(Engine::Fields<UIModel>& fields);

private:
    Engine::Camera& FindOrMakeCamera();
    void MakeTexture();
    static void Unlist(std::size_t slot);

    Engine::Handle<Engine::RectTransform> m_Rect;
    Engine::Ref<Engine::RenderTexture> m_Texture;
};

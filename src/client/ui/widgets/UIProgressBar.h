#pragma once

#include "base/Handle.h"
#include "client/ui/views/IControl.h"
#include "scene/Component.h"
#include "scene/Fields.h"

namespace Engine
{
class RectTransform;
}

namespace Velk
{
/// A bar that shows a value as the width of its child "bar", in pixels of its own rect: at wake-up `max` becomes
/// the rect's width, "bar" is emptied and the children "red" and "green" (for the scripts) are hidden and sized to
/// the whole rect. Main thread only.
class UIProgressBar : public Engine::Component, public IControl, public IComponent
{
public:
    float max = 100;
    float curValue = 0;
    bool isDir = true;
    Engine::Handle<Engine::RectTransform> rectTransform;
    Engine::Handle<Engine::RectTransform> redGo;
    Engine::Handle<Engine::RectTransform> greenGo;
    Engine::Handle<Engine::RectTransform> barGo;

    void Init() {}
    /// `curValue` of `maxValue`, as a share of `max` (at most `max`); a maximum of 0 or less shows empty.
    void SetValue(float value, float maxValue);
    /// The bar's width in pixels, while the object is active and has its "red" child.
    void SetValue(float value);

    void Awake() override;

    /// Stored fields: "max", "curValue", "isDir".
    static void Describe(Engine::Fields<UIProgressBar>& fields);
};
} // namespace Velk

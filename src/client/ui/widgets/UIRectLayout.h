#pragma once

#include "scene/Component.h"

namespace Velk
{
/// Fits a piece of a screen to a wide display: at wake-up its local x and y scale are multiplied by the view
/// root's adaptation factor (when that is not 1); z keeps its scale. Main thread only.
class UIRectLayout : public Engine::Component
{
public:
    void Awake() override;
};
} // namespace Velk

#pragma once

#include "client/devtools/ModuleMngr.h"
#include "ui/GUI.h"
#include "ui/GUIBehaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace Optimize
{

/// The performance panel: a column of buttons at the top left of the screen for memory and load tests. Starting
/// it halves the render resolution, starts the memory log and keeps its object across scene loads; ending it
/// closes the log. Main thread only.
class Performance : public Engine::GUIBehaviour
{
public:
    struct Action
    {
        const char* label;
        void (*run)(Performance& panel);
    };

    /// The buttons, top to bottom.
    static const std::vector<Action>& Actions();
    /// Where the button at `index` is drawn (top-left origin).
    static Engine::GUIRect ButtonRect(int index);

    ModuleMngr& moduleManager() noexcept { return mModuleMngr; }

    void Start() override;
    void OnDestroy() override;
    void OnGUI() override;

private:
    ModuleMngr mModuleMngr;
};

} // namespace Optimize

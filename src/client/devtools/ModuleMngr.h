#pragma once

#include "base/Ref.h"
#include "client/devtools/SubModule.h"

#include <vector>

namespace Optimize
{

/// Brings the panel's modules up first to last and takes them down last to first, one at a time: the next starts
/// only when the one before reports `inited` (down: `finished`), as seen by `Update`. It owns its modules. Main
/// thread only.
class ModuleMngr : public SubModule
{
public:
    bool Init() override { return true; }

    /// Appends a module once; one that is not up yet is brought up at once, and a failure to do so is logged
    /// with its type name.
    void RegModule(Engine::Ref<SubModule> module);
    void UnRegModule(const Engine::Ref<SubModule>& module);

    /// Starts bringing the modules up, unless that is under way; the first module's answer, false without one.
    bool InitModules();
    /// Starts taking the modules down, unless that is under way.
    void FiniModules();
    /// Moves the bringing up or taking down on, then updates every module that is up.
    void Update() override;

    const std::vector<Engine::Ref<SubModule>>& modules() const noexcept { return mModules; }
    int initIndex() const noexcept { return mInitIdx; }
    int finiIndex() const noexcept { return mFiniIdx; }

private:
    void StepInit();
    void StepFini();

    std::vector<Engine::Ref<SubModule>> mModules;
    int mInitIdx = -1;
    int mFiniIdx = -1;
};

} // namespace Optimize

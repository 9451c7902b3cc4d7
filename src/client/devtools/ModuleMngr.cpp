/*
 * Keeps an ordered list of modules and walks it with two indices, one upward for `Init` and one
 * downward for `Fini`, where -1 means that no walk is under way. `InitModules` and `FiniModules`
 * only handle the first module of their walk; each later `Update` moves a walk on by at most one
 * module, once the current one reports that it is done.
 */
#include "client/devtools/ModuleMngr.h"

#include "base/Log.h"
#include "client/core/TypeName.h"

#include <algorithm>

namespace Optimize
{

void ModuleMngr::RegModule(Engine::Ref<SubModule> module)
{
    if (!module || std::find(mModules.begin(), mModules.end(), module) != mModules.end())
        return;
    // Listed before its `Init` runs, so the module can already find or unregister itself there;
    // the parameter keeps it alive if it does.
    mModules.push_back(module);
    if (!module->inited() && !module->Init())
        Engine::Log::Error("{} init failed.", Velk::ShortTypeName(typeid(*module)));
}

void ModuleMngr::UnRegModule(const Engine::Ref<SubModule>& module)
{
    const auto found = std::find(mModules.begin(), mModules.end(), module);
    if (found != mModules.end())
        mModules.erase(found);
}

bool ModuleMngr::InitModules()
{
    if (mInitIdx != -1)
        return false;
    if (mModules.empty())
        return false;
    mInitIdx = 0;
    // Held here: an `Init` may unregister its own module.
    const Engine::Ref<SubModule> first = mModules.front();
    return first->Init();
}

void ModuleMngr::FiniModules()
{
    if (mFiniIdx != -1 || mModules.empty())
        return;
    mFiniIdx = static_cast<int>(mModules.size()) - 1;
    const Engine::Ref<SubModule> last = mModules.back();
    last->Fini();
}

void ModuleMngr::StepInit()
{
    if (mInitIdx < 0)
        return;
    // The list may have shrunk since the last step, leaving the index past its end.
    if (mInitIdx >= static_cast<int>(mModules.size()))
    {
        mInitIdx = -1;
        return;
    }
    if (!mModules[static_cast<std::size_t>(mInitIdx)]->inited())
        return;
    ++mInitIdx;
    // With two modules the index goes 0, 1, then 2, which is past the end and closes the walk with
    // -1.
    if (mInitIdx >= static_cast<int>(mModules.size()))
    {
        mInitIdx = -1;
        return;
    }
    const Engine::Ref<SubModule> next = mModules[static_cast<std::size_t>(mInitIdx)];
    next->Init();
}

void ModuleMngr::StepFini()
{
    if (mFiniIdx < 0)
        return;
    // Unregistering can leave the index too high: at index 2 with one module left it drops to 0,
    // and with an empty list to -1, which the next test catches before any access.
    if (mFiniIdx >= static_cast<int>(mModules.size()))
        mFiniIdx = static_cast<int>(mModules.size()) - 1;
    if (mFiniIdx < 0 || !mModules[static_cast<std::size_t>(mFiniIdx)]->finished())
        return;
    --mFiniIdx;
    if (mFiniIdx < 0)
        return;
    const Engine::Ref<SubModule> previous = mModules[static_cast<std::size_t>(mFiniIdx)];
    previous->Fini();
}

void ModuleMngr::Update()
{
    StepInit();
    StepFini();
    // A snapshot: a module's update may register or unregister modules.
    const std::vector<Engine::Ref<SubModule>> snapshot = mModules;
    for (const Engine::Ref<SubModule>& module : snapshot)
        if (module->inited())
            module->Update();
}

} // namespace Optimize

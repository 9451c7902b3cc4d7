#pragma once

#include "base/Handle.h"
#include "client/core/ClassPool.h"
#include "client/ui/views/UIViewRoot.h"

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace Velk
{

/// What every view root of the running player shares: the adaptation settings, the registered top-level roots
/// and the pools of records. A record taken from a pool gets a new serial, so that code holding it across a
/// callback can tell whether it is still the same use of it.
struct UIViewRootShared
{
    float adaptationSize = 1;
    bool isAdaptation = false;
    float adaptationValue = 0;
    std::unordered_set<std::string> adaptationHash;
    std::vector<Engine::Handle<UIViewRoot>> viewRootList;
    std::uint64_t nextSerial = 1;

    ClassPool<UIViewRoot::Entity> entityPool{nullptr, &ResetEntity};
    ClassPool<UIViewRoot::Opening> openingPool{nullptr, &ResetOpening};
    ClassPool<UIViewRoot::Closing> closingPool{nullptr, &ResetClosing};

    static UIViewRootShared& Get();

    Engine::Ref<UIViewRoot::Opening> TakeOpening()
    {
        auto opening = openingPool.Get();
        opening->serial = nextSerial++;
        return opening;
    }
    Engine::Ref<UIViewRoot::Closing> TakeClosing()
    {
        auto closing = closingPool.Get();
        closing->serial = nextSerial++;
        return closing;
    }

private:
    static void ResetEntity(const Engine::Ref<UIViewRoot::Entity>& entity);
    static void ResetOpening(const Engine::Ref<UIViewRoot::Opening>& opening);
    static void ResetClosing(const Engine::Ref<UIViewRoot::Closing>& closing);
};

} // namespace Velk

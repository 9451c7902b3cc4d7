#include "client/ui/locale/Localize.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "base/Services.h"
#include "client/ui/locale/Locale.h"

#include <vector>

namespace Velk
{
namespace
{
/// The woken components of the current player, and whether the one refresh handler is listed with `Locale`.
struct Registry
{
    bool initialized = false;
    std::vector<Engine::Handle<Localize>> instances;
};

Registry& TheRegistry()
{
    return Engine::Service<Registry>();
}
} // namespace

void Localize::Awake()
{
    Registry& registry = TheRegistry();
    if (!registry.initialized)
    {
        registry.initialized = true;
        Locale::onInternalLocalized().Add(&Localize::RefreshAll);
    }
    m_Slot = registry.instances.size();
    registry.instances.emplace_back(this);
    OnAwake();
}

void Localize::OnEnable()
{
    m_IsActive = true;
    if (m_IsDirty)
    {
        m_IsDirty = false;
        OnLocalizeChanged();
    }
}

void Localize::OnDisable()
{
    m_IsActive = false;
}

void Localize::OnDestroy()
{
    // Never makes the registry: the player may be ending, its registry already gone.
    Registry* registry = Engine::ServiceHost::Exists() ? Engine::ServiceHost::Current().Find<Registry>() : nullptr;
    if (!registry)
        return;
    // The last one takes this one's slot, so that leaving costs the same however many there are.
    auto& instances = registry->instances;
    if (m_Slot >= instances.size() || instances[m_Slot].TryGet() != this)
        return;
    instances[m_Slot] = std::move(instances.back());
    instances.pop_back();
    if (m_Slot < instances.size())
        if (Localize* moved = instances[m_Slot].TryGet())
            moved->m_Slot = m_Slot;
}

void Localize::Refresh()
{
    if (m_IsActive)
        OnLocalizeChanged();
    else
        m_IsDirty = true;
}

void Localize::RefreshAll()
{
    // Over a copy: a component's change may wake, destroy or re-text others. A destroyed one tests false.
    const std::vector<Engine::Handle<Localize>> snapshot = TheRegistry().instances;
    for (const Engine::Handle<Localize>& handle : snapshot)
    {
        Localize* component = handle.TryGet();
        if (!component)
            continue;
        try
        {
            component->Refresh();
        }
        catch (const Engine::Failure& failure)
        {
            Engine::Log::Exception(failure.FullText());
        }
    }
}

} // namespace Velk

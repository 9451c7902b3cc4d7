#pragma once

#include "base/Event.h"
#include "base/Ref.h"
#include "scene/Asset.h"

#include <string>
#include <typeindex>

namespace Engine
{

/// A resource load that completes at the start of the next frame, or at once when its result is read first.
/// Once complete it holds its asset (null when nothing was found).
class ResourceRequest
{
public:
    ResourceRequest(std::string path, std::type_index type) : m_Path(std::move(path)), m_Type(type) {}

    bool isDone() const noexcept { return m_Done; }
    float progress() const noexcept { return m_Done ? 1.0f : 0.0f; }
    const std::string& path() const noexcept { return m_Path; }

    /// The loaded asset; completes the load now if it is still pending.
    const Ref<Asset>& asset();

    /// Raised once, when the load completes, found or not.
    Event<> completed;

    /// Loads now unless done already. Called by the resources at the next frame.
    void Complete();

private:
    std::string m_Path;
    std::type_index m_Type;
    Ref<Asset> m_Asset;
    bool m_Done = false;
};

} // namespace Engine

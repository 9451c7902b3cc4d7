/*
 * Runs the load once and marks it done before raising the event, so a listener can read the asset
 * without loading again.
 */
#include "content/ResourceRequest.h"

#include "content/Resources.h"

namespace Engine
{

const Ref<Asset>& ResourceRequest::asset()
{
    Complete();
    return m_Asset;
}

void ResourceRequest::Complete()
{
    if (m_Done)
        return;
    m_Asset = Resources::Load(m_Path, m_Type);
    m_Done = true;
    completed.Invoke();
}

} // namespace Engine

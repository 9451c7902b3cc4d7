#include "render/Renderer.h"

#include "base/Services.h"

#include <algorithm>

namespace Engine
{
namespace
{
struct RendererList
{
    std::vector<Renderer*> usable;
};
} // namespace

const std::vector<Renderer*>& Renderer::All()
{
    return Service<RendererList>().usable;
}

void Renderer::OnEnable()
{
    Service<RendererList>().usable.push_back(this);
}

void Renderer::OnDisable()
{
    auto& usable = Service<RendererList>().usable;
    usable.erase(std::remove(usable.begin(), usable.end(), this), usable.end());
}

} // namespace Engine

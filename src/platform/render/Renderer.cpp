/*
 * Maintains the list of usable renderers as raw pointers that it does not own: OnEnable appends,
 * and OnDisable must run before a renderer dies.
 */
#include "render/Renderer.h"

#include "base/Services.h"
#include "render/Material.h"
#include "scene/Fields.h"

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

void Renderer::Describe(Fields<Renderer>& fields)
{
    fields.Add("material", &Renderer::material);
    fields.Add("sortingOrder", &Renderer::sortingOrder);
}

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
    // Later entries move down without changing places, which keeps the order that settles equal
    // sortingOrder values.
    usable.erase(std::remove(usable.begin(), usable.end(), this), usable.end());
}

} // namespace Engine

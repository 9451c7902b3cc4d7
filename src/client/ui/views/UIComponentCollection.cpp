#include "client/ui/views/UIComponentCollection.h"

namespace Velk
{

Engine::Component* UIComponentCollection::At(int index) const
{
    if (index < 0 || index >= static_cast<int>(components.size()))
        throw Engine::ArgumentOutOfRangeFailure("UIComponentCollection: index " + std::to_string(index) +
                                                " is outside the " + std::to_string(components.size()) + " controls");
    return components[static_cast<std::size_t>(index)].TryGet();
}

void UIComponentCollection::Describe(Engine::Fields<UIComponentCollection>& fields)
{
    fields.Add("components", &UIComponentCollection::components);
}

} // namespace Velk

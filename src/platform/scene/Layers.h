#pragma once

#include <string>
#include <string_view>

namespace Engine
{

/// The names of the render layers, a fixed table shared by templates, scripts and cameras. Layers are numbered
/// 0 to 31; most numbers have no name.
class Layers
{
public:
    /// The layer of that name, or -1.
    static int NameToLayer(std::string_view name) noexcept;
    /// The name of the layer, or "" for a number without one.
    static std::string_view LayerToName(int layer) noexcept;
};

} // namespace Engine

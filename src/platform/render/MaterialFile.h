#pragma once

#include "base/Ref.h"

#include <string>
#include <string_view>

namespace Engine
{

class Material;

/// The stored form of a material (file extension ".mat"), JSON like templates:
///
///     { "name": "UIDefaultGray", "shader": "UI/Gray",
///       "properties": { "_Color": [1, 1, 1, 1], "_Strength": 0.5, "_Mask": { "asset": "Textures/mask.png" } } }
///
/// A number is a float uniform, an array of four numbers a vector or colour, `{ "asset": path }` a texture from
/// the resources. The shader is found by name as `Shader::Find` finds it; "name" defaults to the file's name.
class MaterialFile
{
public:
    /// A format failure naming the file and the place for a broken file, a missing shader or texture.
    static Ref<Material> Read(std::string_view text, const std::string& fileName);
};

} // namespace Engine

#include "scene/Asset.h"

namespace Engine
{

Asset::~Asset() = default;

} // namespace Engine

/*
 * Reuses render textures through a list of released ones. Get takes a match out of the list or
 * makes a new texture, and Release appends it, so the list runs from oldest to newest release.
 */
#include "render/TemporaryTextures.h"

#include "base/Services.h"
#include "render/RenderTexture.h"

#include <algorithm>
#include <deque>

namespace Engine
{
namespace
{
constexpr std::size_t kKeptFree = 8;

struct Lent
{
    std::deque<Ref<RenderTexture>> free;
};
} // namespace

Ref<RenderTexture> TemporaryTextures::Get(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    auto& free = Service<Lent>().free;
    const auto found = std::find_if(free.begin(), free.end(),
                                    [&](const Ref<RenderTexture>& texture)
                                    { return texture->width() == width && texture->height() == height; });
    if (found == free.end())
        return std::make_shared<RenderTexture>(width, height, "TemporaryTexture");
    // Copied first, because erasing destroys the list's own reference.
    Ref<RenderTexture> texture = *found;
    free.erase(found);
    return texture;
}

void TemporaryTextures::Release(const Ref<RenderTexture>& texture)
{
    auto& free = Service<Lent>().free;
    // A texture listed twice could be lent to two users at once.
    if (!texture || std::find(free.begin(), free.end(), texture) != free.end())
        return;
    free.push_back(texture);
    // A ninth free texture pushes out the one released longest ago.
    if (free.size() > kKeptFree)
        free.pop_front();
}

int TemporaryTextures::freeCount()
{
    return static_cast<int>(Service<Lent>().free.size());
}

} // namespace Engine

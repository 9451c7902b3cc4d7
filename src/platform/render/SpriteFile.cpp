/*
 * Decodes a picture and then searches the same bytes, as PNG chunks, for slice borders. Without a
 * border entry, as in a file of another format, the result is a plain sprite of the whole texture.
 * With one, the four numbers are parsed strictly and handed to the sprite, whose own check of
 * their fit is passed on with the file name added.
 */
#include "render/SpriteFile.h"

#include "base/Failure.h"
#include "render/Sprite.h"
#include "render/Texture.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <sstream>
#include <string_view>

namespace Engine
{
namespace
{
std::uint32_t BigEndian(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// The text of an uncompressed PNG text entry with that key, if the file has one.
std::optional<std::string> PngText(const std::string& bytes, std::string_view key)
{
    static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0)
        return std::nullopt;
    for (std::size_t at = 8; at + 12 <= bytes.size();)
    {
        const std::uint32_t length = BigEndian(bytes, at);
        // The loop condition keeps the subtraction from going below zero, whereas adding a huge
        // length to the position could wrap. The 12 bytes are length, type and checksum.
        if (length > bytes.size() - at - 12)
            return std::nullopt;
        const std::string_view type(bytes.data() + at + 4, 4);
        const std::string_view data(bytes.data() + at + 8, length);
        // The zero byte must follow the key directly, so a longer key such as "borders" does not
        // match "border".
        if (type == "tEXt" && data.size() > key.size() && data.substr(0, key.size()) == key && data[key.size()] == 0)
            return std::string(data.substr(key.size() + 1));
        if (type == "IDAT" || type == "IEND")
            return std::nullopt; // text that matters comes before the picture
        at += 12 + length;
    }
    return std::nullopt;
}
} // namespace

Ref<Sprite> ReadSpriteFile(const std::string& bytes, const std::string& fileName)
{
    Ref<Texture> texture = Texture::Decode(bytes, fileName);
    const auto border = PngText(bytes, "border");
    if (!border)
        return Sprite::Of(std::move(texture));
    std::istringstream numbers(*border);
    int left = 0, bottom = 0, right = 0, top = 0;
    std::string rest;
    // Reading a fifth item must fail: "16 16 16 16 5" is refused, while trailing spaces pass.
    if (!(numbers >> left >> bottom >> right >> top) || (numbers >> rest) || left < 0 || bottom < 0 || right < 0 ||
        top < 0)
        throw FormatFailure(fileName + ": the border entry \"" + *border +
                            "\" is not four whole numbers: left, bottom, right, top");
    const glm::vec4 rect{0, 0, texture->width(), texture->height()};
    try
    {
        return std::make_shared<Sprite>(texture, rect, glm::vec2(0.5f), 100.0f, glm::vec4(left, bottom, right, top));
    }
    catch (const ArgumentFailure& failure)
    {
        throw ArgumentFailure(fileName + ": " + failure.what());
    }
}

} // namespace Engine

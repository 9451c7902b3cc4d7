#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine
{

/// What a look at keyed bytes found.
enum class KeyedStatus
{
    Intact,
    Truncated,
    UnknownVersion,
    OtherKey,
    WrongSize,
    Altered,
};

/// The keyed form of module and packaged files: a 20-byte header (magic "\x1bVLK", version, a tag of the key, the
/// body's size and the plain body's checksum, each a little-endian 32-bit number), then the body combined with a
/// keystream drawn from the key and the checksum. It keeps text out of plain sight and tells a wrong key or a damaged
/// file from a good one; anyone with the library and the key reads it, so it protects nothing.
///
/// The magic begins with the byte that also begins precompiled Lua chunks, so no source text can be taken for it.
/// Pure functions, safe on any thread.
class KeyedForm
{
public:
    static constexpr std::size_t HeaderSize = 20;
    static constexpr std::uint32_t Version = 1;

    struct Header
    {
        std::uint32_t version = 0;
        std::uint32_t keyTag = 0;
        std::uint32_t size = 0;
        std::uint32_t checksum = 0;
    };

    /// Whether the bytes begin with the magic, so that they are meant to be keyed.
    static bool HasMagic(std::span<const std::uint8_t> bytes) noexcept;

    /// The keyed form of `plain`, or nothing when it is too large for the header's 32-bit size.
    static std::optional<std::vector<std::uint8_t>> Encode(std::span<const std::uint8_t> plain, std::uint32_t key);

    /// Decodes keyed bytes into `plain`; anything but Intact leaves `plain` empty.
    static KeyedStatus Decode(std::span<const std::uint8_t> keyed, std::uint32_t key, std::vector<std::uint8_t>& plain);

    /// Reads the header at the start of `bytes` and checks it against the key and the body's real size, for callers
    /// that decode the body piece by piece with KeyedBodyDecoder.
    static KeyedStatus ReadHeader(std::span<const std::uint8_t> bytes, std::uint32_t key, std::uint64_t bodySize,
                                  Header& header) noexcept;

    /// A short lower-case phrase for a status, to follow a file or chunk name.
    static const char* Describe(KeyedStatus status) noexcept;
};

/// Decodes a keyed body in place, one piece after another in file order, and checks it once all of it has passed.
class KeyedBodyDecoder
{
public:
    KeyedBodyDecoder(const KeyedForm::Header& header, std::uint32_t key) noexcept;

    void Decode(std::span<std::uint8_t> piece) noexcept;

    /// After the whole body: whether it matches the checksum of the header.
    bool Intact() const noexcept;

private:
    std::uint64_t m_State;
    std::uint64_t m_Word = 0;
    unsigned m_WordBytesLeft = 0;
    std::uint32_t m_Checksum;
    std::uint32_t m_Expected;
};

} // namespace Engine

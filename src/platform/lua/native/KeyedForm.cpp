#include "lua/native/KeyedForm.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

namespace Engine
{
namespace
{
constexpr std::array<std::uint8_t, 4> Magic{0x1b, 'V', 'L', 'K'};
constexpr std::uint32_t ChecksumStart = 2166136261u;

// SplitMix64: cheap, and every seed gives a long stream with no visible pattern.
std::uint64_t NextWord(std::uint64_t& state) noexcept
{
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

std::uint32_t KeyTag(std::uint32_t key) noexcept
{
    std::uint64_t state = key ^ 0x5645'4c4b'0000'0000ull;
    return static_cast<std::uint32_t>(NextWord(state) >> 32);
}

// Seeding with the checksum as well as the key gives two files different streams.
std::uint64_t StreamSeed(std::uint32_t key, std::uint32_t checksum) noexcept
{
    return (std::uint64_t{key} << 32) | checksum;
}

std::uint32_t AddToChecksum(std::uint32_t checksum, std::span<const std::uint8_t> bytes) noexcept
{
    for (const std::uint8_t byte : bytes)
        checksum = (checksum ^ byte) * 16777619u;
    return checksum;
}

void PutWord(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint32_t GetWord(std::span<const std::uint8_t> bytes, std::size_t offset) noexcept
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= std::uint32_t{bytes[offset + i]} << (8 * i);
    return value;
}
} // namespace

bool KeyedForm::HasMagic(std::span<const std::uint8_t> bytes) noexcept
{
    return bytes.size() >= Magic.size() && std::equal(Magic.begin(), Magic.end(), bytes.begin());
}

std::optional<std::vector<std::uint8_t>> KeyedForm::Encode(std::span<const std::uint8_t> plain, std::uint32_t key)
{
    if (plain.size() > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    const Header header{Version, KeyTag(key), static_cast<std::uint32_t>(plain.size()),
                        AddToChecksum(ChecksumStart, plain)};

    std::vector<std::uint8_t> keyed(Magic.begin(), Magic.end());
    keyed.reserve(HeaderSize + plain.size());
    PutWord(keyed, header.version);
    PutWord(keyed, header.keyTag);
    PutWord(keyed, header.size);
    PutWord(keyed, header.checksum);

    std::uint64_t state = StreamSeed(key, header.checksum);
    for (std::size_t i = 0; i < plain.size(); i += 8)
    {
        const std::uint64_t word = NextWord(state);
        const std::size_t end = std::min(plain.size(), i + 8);
        for (std::size_t j = i; j < end; ++j)
            keyed.push_back(static_cast<std::uint8_t>(plain[j] ^ (word >> (8 * (j - i)))));
    }
    return keyed;
}

KeyedStatus KeyedForm::ReadHeader(std::span<const std::uint8_t> bytes, std::uint32_t key, std::uint64_t bodySize,
                                  Header& header) noexcept
{
    if (bytes.size() < HeaderSize)
        return KeyedStatus::Truncated;
    header = {GetWord(bytes, 4), GetWord(bytes, 8), GetWord(bytes, 12), GetWord(bytes, 16)};
    if (header.version != Version)
        return KeyedStatus::UnknownVersion;
    if (header.keyTag != KeyTag(key))
        return KeyedStatus::OtherKey;
    if (header.size != bodySize)
        return KeyedStatus::WrongSize;
    return KeyedStatus::Intact;
}

KeyedStatus KeyedForm::Decode(std::span<const std::uint8_t> keyed, std::uint32_t key, std::vector<std::uint8_t>& plain)
{
    plain.clear();
    Header header;
    const std::uint64_t bodySize = keyed.size() < HeaderSize ? 0 : keyed.size() - HeaderSize;
    if (const KeyedStatus status = ReadHeader(keyed, key, bodySize, header); status != KeyedStatus::Intact)
        return status;

    plain.assign(keyed.begin() + HeaderSize, keyed.end());
    KeyedBodyDecoder decoder(header, key);
    decoder.Decode(plain);
    if (decoder.Intact())
        return KeyedStatus::Intact;
    plain.clear();
    return KeyedStatus::Altered;
}

const char* KeyedForm::Describe(KeyedStatus status) noexcept
{
    switch (status)
    {
    case KeyedStatus::Intact:
        return "keyed form is intact";
    case KeyedStatus::Truncated:
        return "keyed header is cut short";
    case KeyedStatus::UnknownVersion:
        return "keyed form has a version that this build does not read";
    case KeyedStatus::OtherKey:
        return "keyed with another key";
    case KeyedStatus::WrongSize:
        return "keyed body is not as long as its header says";
    case KeyedStatus::Altered:
        return "keyed body is corrupt (checksum mismatch)";
    }
    return "keyed form is unreadable";
}

KeyedBodyDecoder::KeyedBodyDecoder(const KeyedForm::Header& header, std::uint32_t key) noexcept
    : m_State(StreamSeed(key, header.checksum)), m_Checksum(ChecksumStart), m_Expected(header.checksum)
{
}

void KeyedBodyDecoder::Decode(std::span<std::uint8_t> piece) noexcept
{
    std::size_t i = 0;
    // The stream's bytes are each key word's bytes from the lowest up; a piece may end inside a word.
    const auto unkeyByte = [&]
    {
        if (m_WordBytesLeft == 0)
        {
            m_Word = NextWord(m_State);
            m_WordBytesLeft = 8;
        }
        piece[i++] ^= static_cast<std::uint8_t>(m_Word);
        m_Word >>= 8;
        --m_WordBytesLeft;
    };
    while (i < piece.size() && m_WordBytesLeft > 0)
        unkeyByte();
    if constexpr (std::endian::native == std::endian::little)
    {
        // Whole words at once: a little-endian load puts the stream's bytes in the word's order.
        for (; i + 8 <= piece.size(); i += 8)
        {
            std::uint64_t bytes = 0;
            std::memcpy(&bytes, piece.data() + i, sizeof bytes);
            bytes ^= NextWord(m_State);
            std::memcpy(piece.data() + i, &bytes, sizeof bytes);
        }
    }
    while (i < piece.size())
        unkeyByte();
    m_Checksum = AddToChecksum(m_Checksum, piece);
}

bool KeyedBodyDecoder::Intact() const noexcept
{
    return m_Checksum == m_Expected;
}

} // namespace Engine

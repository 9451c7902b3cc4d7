#include "client/net/ProtoReader.h"

#include "base/Failure.h"
#include "client/net/TextEncoding.h"

#include <bit>
#include <cstring>

namespace Velk
{

namespace
{

// Beyond this many bytes no varint can run past the end, so the reader skips the bound checks.
constexpr std::size_t kLongestVarint = 10;

} // namespace

bool ProtoReader::TryReadFieldHeader(std::uint32_t& header)
{
    if (m_Pos >= m_Data.size())
    {
        header = 0;
        return false;
    }
    header = ReadUInt32();
    return true;
}

// Four bytes give seven bits each; a fifth is taken whole, its bits beyond 32 falling away.
std::uint32_t ProtoReader::ReadUInt32()
{
    if (m_Data.size() - m_Pos < kLongestVarint)
        return ReadVarint32Slow();
    const std::uint8_t* p = m_Data.data() + m_Pos;
    std::uint32_t value = p[0];
    if (value < 0x80)
    {
        m_Pos += 1;
        return value;
    }
    value = (value & 0x7F) | (std::uint32_t{p[1]} << 7);
    if (p[1] < 0x80)
    {
        m_Pos += 2;
        return value;
    }
    value = (value & 0x3FFF) | (std::uint32_t{p[2]} << 14);
    if (p[2] < 0x80)
    {
        m_Pos += 3;
        return value;
    }
    value = (value & 0x1FFFFF) | (std::uint32_t{p[3]} << 21);
    if (p[3] < 0x80)
    {
        m_Pos += 4;
        return value;
    }
    m_Pos += 5;
    return (value & 0xFFFFFFF) | (std::uint32_t{p[4]} << 28);
}

std::uint32_t ProtoReader::ReadVarint32Slow()
{
    std::size_t start = m_Pos;
    std::uint32_t value = 0;
    for (int shift = 0; shift < 28; shift += 7)
    {
        if (m_Pos >= m_Data.size())
            FailEnd(start);
        std::uint8_t byte = m_Data[m_Pos++];
        value |= std::uint32_t{byte & 0x7Fu} << shift;
        if (byte < 0x80)
            return value;
    }
    if (m_Pos >= m_Data.size())
        FailEnd(start);
    return value | std::uint32_t{m_Data[m_Pos++]} << 28;
}

std::int32_t ProtoReader::ReadInt32()
{
    std::size_t start = m_Pos;
    std::uint32_t value = ReadUInt32();
    if (m_Pos - start == 5 && (m_Data[m_Pos - 1] & 0xF0) == 0xF0)
        SkipTrailingSignBytes();
    return static_cast<std::int32_t>(value);
}

// The upper bytes of a negative value's ten-byte form carry only sign bits.
void ProtoReader::SkipTrailingSignBytes()
{
    std::size_t start = m_Pos;
    for (int i = 0; i < 4; ++i)
    {
        if (m_Pos >= m_Data.size())
            FailEnd(start);
        if (m_Data[m_Pos++] != 0xFF)
            return;
    }
    if (m_Pos >= m_Data.size())
        FailEnd(start);
    ++m_Pos;
}

std::uint64_t ProtoReader::ReadUInt64()
{
    if (m_Data.size() - m_Pos < kLongestVarint)
        return ReadVarint64Slow();
    const std::uint8_t* p = m_Data.data() + m_Pos;
    if (p[0] < 0x80)
    {
        m_Pos += 1;
        return p[0];
    }
    std::uint64_t value = 0;
    std::size_t i = 0;
    for (; i < kLongestVarint - 1; ++i)
    {
        value |= std::uint64_t{p[i] & 0x7Fu} << (7 * i);
        if (p[i] < 0x80)
        {
            m_Pos += i + 1;
            return value;
        }
    }
    m_Pos += kLongestVarint;
    return value | std::uint64_t{p[i]} << 63;
}

std::uint64_t ProtoReader::ReadVarint64Slow()
{
    std::size_t start = m_Pos;
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7)
    {
        if (m_Pos >= m_Data.size())
            FailEnd(start);
        std::uint8_t byte = m_Data[m_Pos++];
        value |= std::uint64_t{byte & 0x7Fu} << shift;
        if (byte < 0x80)
            break;
    }
    return value;
}

std::int32_t ProtoReader::ReadSInt32()
{
    std::uint32_t n = ReadUInt32();
    return static_cast<std::int32_t>((n >> 1) ^ (~(n & 1) + 1));
}

std::int64_t ProtoReader::ReadInt64()
{
    return static_cast<std::int64_t>(ReadUInt64());
}

std::int64_t ProtoReader::ReadSInt64()
{
    std::uint64_t n = ReadUInt64();
    return static_cast<std::int64_t>((n >> 1) ^ (~(n & 1) + 1));
}

std::int32_t ProtoReader::ReadFixed32()
{
    std::uint32_t value;
    std::memcpy(&value, Take(4), 4);
    return static_cast<std::int32_t>(value);
}

std::int64_t ProtoReader::ReadFixed64()
{
    std::uint64_t value;
    std::memcpy(&value, Take(8), 8);
    return static_cast<std::int64_t>(value);
}

float ProtoReader::ReadFloat()
{
    return std::bit_cast<float>(ReadFixed32());
}

double ProtoReader::ReadDouble()
{
    return std::bit_cast<double>(ReadFixed64());
}

bool ProtoReader::ReadBoolean()
{
    std::size_t start = m_Pos;
    std::uint32_t value = ReadUInt32();
    if (value > 1)
        throw Engine::FormatFailure("Unexpected boolean value " + std::to_string(value) + " at byte " +
                                    std::to_string(start));
    return value == 1;
}

std::vector<std::uint8_t> ProtoReader::ReadBytes()
{
    std::size_t length = ReadLength();
    const std::uint8_t* bytes = Take(length);
    return std::vector<std::uint8_t>(bytes, bytes + length);
}

std::string ProtoReader::ReadString()
{
    std::size_t length = ReadLength();
    return TextEncoding::DecodeUtf8({Take(length), length});
}

void ProtoReader::Skip(WireType type)
{
    switch (type)
    {
    case WireType::Variant:
        ReadUInt64();
        return;
    case WireType::Fixed64:
        Take(8);
        return;
    case WireType::String:
        Take(ReadLength());
        return;
    case WireType::Fixed32:
        Take(4);
        return;
    default:
        throw Engine::FormatFailure("ProtoReader: wire type " + std::to_string(static_cast<int>(type)) + " at byte " +
                                    std::to_string(m_Pos) + " cannot be skipped");
    }
}

// A length is a 32-bit varint that must be neither negative as an int nor longer than the data left.
std::size_t ProtoReader::ReadLength()
{
    std::size_t start = m_Pos;
    auto length = static_cast<std::int32_t>(ReadUInt32());
    if (length < 0 || static_cast<std::size_t>(length) > m_Data.size() - m_Pos)
        throw Engine::FormatFailure("ProtoReader: the length " + std::to_string(length) + " at byte " +
                                    std::to_string(start) + " does not fit the " +
                                    std::to_string(m_Data.size() - m_Pos) + " bytes left");
    return static_cast<std::size_t>(length);
}

const std::uint8_t* ProtoReader::Take(std::size_t count)
{
    if (count > m_Data.size() - m_Pos)
        FailEnd(m_Pos);
    const std::uint8_t* bytes = m_Data.data() + m_Pos;
    m_Pos += count;
    return bytes;
}

void ProtoReader::FailEnd(std::size_t start) const
{
    throw Engine::FormatFailure("ProtoReader: the data ends at byte " + std::to_string(m_Data.size()) +
                                " inside the value at byte " + std::to_string(start));
}

} // namespace Velk

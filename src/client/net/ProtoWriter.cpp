#include "client/net/ProtoWriter.h"

#include "base/Failure.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <string>

namespace Velk
{

// The storage doubles, so that a message of many small fields is written in amortised constant time.
void ProtoWriter::Grow(std::size_t count)
{
    m_Buffer.resize(std::max(2 * m_Buffer.size(), m_Position + count));
}

std::uint8_t* ProtoWriter::Room(std::size_t count)
{
    if (m_Position + count > m_Buffer.size())
        Grow(count);
    return m_Buffer.data() + m_Position;
}

void ProtoWriter::WriteRaw(const void* bytes, std::size_t count)
{
    if (count == 0)
        return;
    std::memcpy(Room(count), bytes, count);
    m_Position += count;
}

// A negative int takes ten bytes: its sign extends through the upper bits as a 64-bit value would.
void ProtoWriter::WriteInt32(std::int32_t value)
{
    WriteVarint(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
}

void ProtoWriter::WriteSInt32(std::int32_t value)
{
    auto n = static_cast<std::uint32_t>(value);
    WriteVarint((n << 1) ^ static_cast<std::uint32_t>(value >> 31));
}

void ProtoWriter::WriteInt64(std::int64_t value)
{
    WriteVarint(static_cast<std::uint64_t>(value));
}

void ProtoWriter::WriteSInt64(std::int64_t value)
{
    auto n = static_cast<std::uint64_t>(value);
    WriteVarint((n << 1) ^ static_cast<std::uint64_t>(value >> 63));
}

void ProtoWriter::WriteFixed32(std::int32_t value)
{
    auto bits = static_cast<std::uint32_t>(value);
    WriteRaw(&bits, 4);
}

void ProtoWriter::WriteFixed64(std::int64_t value)
{
    auto bits = static_cast<std::uint64_t>(value);
    WriteRaw(&bits, 8);
}

void ProtoWriter::WriteFloat(float value)
{
    WriteFixed32(std::bit_cast<std::int32_t>(value));
}

void ProtoWriter::WriteDouble(double value)
{
    WriteFixed64(std::bit_cast<std::int64_t>(value));
}

void ProtoWriter::WriteBoolean(bool value)
{
    WriteVarint(value ? 1 : 0);
}

void ProtoWriter::WriteBytes(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        throw Engine::ArgumentOutOfRangeFailure("bytes: " + std::to_string(bytes.size()) +
                                                " bytes do not fit a length");
    WriteVarint(bytes.size());
    WriteRaw(bytes.data(), bytes.size());
}

void ProtoWriter::WriteString(std::string_view text)
{
    WriteBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::vector<std::uint8_t> ProtoWriter::GetBytes() const
{
    return std::vector<std::uint8_t>(m_Buffer.begin(), m_Buffer.begin() + static_cast<std::ptrdiff_t>(m_Position));
}

} // namespace Velk

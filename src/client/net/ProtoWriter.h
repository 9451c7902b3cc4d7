#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Velk
{

/// Writes protocol-buffer wire data without a schema, byte for byte as the reference encoder does. There is no
/// field-header writer: write (field number × 8 + wire type) with `WriteUInt32`.
class ProtoWriter
{
public:
    void WriteInt32(std::int32_t value);
    void WriteUInt32(std::uint32_t value) { WriteVarint(value); }
    void WriteSInt32(std::int32_t value);
    void WriteInt64(std::int64_t value);
    void WriteUInt64(std::uint64_t value) { WriteVarint(value); }
    void WriteSInt64(std::int64_t value);
    void WriteFixed32(std::int32_t value);
    void WriteFixed64(std::int64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteBoolean(bool value);
    /// A length and the bytes; more than 2^31 - 1 bytes is an ArgumentOutOfRangeFailure.
    void WriteBytes(std::span<const std::uint8_t> bytes);
    void WriteString(std::string_view text);

    /// A copy of what is written so far; writing may go on.
    std::vector<std::uint8_t> GetBytes() const;
    int position() const { return static_cast<int>(m_Position); }

private:
    static constexpr std::size_t kLongestVarint = 10;

    std::uint8_t* Room(std::size_t count);
    void Grow(std::size_t count);

    // Inline, as varints are most of the writing; the room check is one comparison while the storage lasts.
    void WriteVarint(std::uint64_t value)
    {
        if (m_Buffer.size() - m_Position < kLongestVarint)
            Grow(kLongestVarint);
        std::uint8_t* const start = m_Buffer.data() + m_Position;
        std::uint8_t* p = start;
        while (value >= 0x80)
        {
            *p++ = static_cast<std::uint8_t>(value | 0x80);
            value >>= 7;
        }
        *p++ = static_cast<std::uint8_t>(value);
        m_Position += static_cast<std::size_t>(p - start);
    }
    void WriteRaw(const void* bytes, std::size_t count);

    std::vector<std::uint8_t> m_Buffer;
    std::size_t m_Position = 0;
};

} // namespace Velk

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace Velk
{

/// Writing side of a binary message buffer. Multi-byte values go in the buffer's byte order; bad arguments fail
/// before a byte is written.
class IDataOutput
{
public:
    virtual ~IDataOutput() = default;

    virtual void WriteBoolean(bool value) = 0;
    virtual void WriteByte(int value) = 0;
    /// The low 16 bits of `value`.
    virtual void WriteShort(int value) = 0;
    virtual void WriteInt(std::int32_t value) = 0;
    virtual void WriteLong(std::int64_t value) = 0;
    virtual void WriteFloat(float value) = 0;
    virtual void WriteDouble(double value) = 0;
    virtual void WriteMultiByte(std::string_view text, std::string_view encoding) = 0;
    /// A 16-bit byte count, then the UTF-8 bytes; text of more than 65,535 bytes is an ArgumentOutOfRangeFailure.
    virtual void WriteUTF(std::string_view text) = 0;
    virtual void WriteUTFBytes(std::string_view text) = 0;
    virtual void WriteBytes(std::span<const std::uint8_t> source) = 0;
    virtual void WriteBytes(std::span<const std::uint8_t> source, int offset) = 0;
    virtual void WriteBytes(std::span<const std::uint8_t> source, int offset, int length) = 0;
};

} // namespace Velk

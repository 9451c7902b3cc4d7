#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Velk
{

/// Byte order of multi-byte values in a byte buffer.
enum class Endian
{
    Big = 0,
    Little = 1,
};

/// Reading side of a binary message buffer. Every read checks first that enough bytes are left and otherwise
/// raises an InvalidOperationFailure "bytesAvailable" with the position unchanged.
class IDataInput
{
public:
    virtual ~IDataInput() = default;

    virtual int bytesAvailable() const = 0;
    virtual Endian endian() const = 0;
    virtual void setEndian(Endian order) = 0;

    virtual bool ReadBoolean() = 0;
    virtual std::int8_t ReadByte() = 0;
    virtual std::uint8_t ReadUnsignedByte() = 0;
    virtual std::int16_t ReadShort() = 0;
    virtual std::uint16_t ReadUnsignedShort() = 0;
    virtual std::int32_t ReadInt() = 0;
    virtual std::uint32_t ReadUnsignedInt() = 0;
    virtual std::int64_t ReadLong() = 0;
    virtual std::uint64_t ReadUnsignedLong() = 0;
    virtual float ReadFloat() = 0;
    virtual double ReadDouble() = 0;
    /// `length` bytes in the named encoding (see TextEncoding), as UTF-8.
    virtual std::string ReadMultiByte(int length, std::string_view encoding) = 0;
    /// A 16-bit byte count in the buffer's order, then that many bytes of UTF-8.
    virtual std::string ReadUTF() = 0;
    virtual std::string ReadUTFBytes(int length) = 0;
    /// As many bytes as fit the destination, or as are left.
    virtual void ReadBytes(std::span<std::uint8_t> destination) = 0;
    virtual void ReadBytes(std::span<std::uint8_t> destination, int offset) = 0;
    /// Exactly `length` bytes into the destination from `offset`.
    virtual void ReadBytes(std::span<std::uint8_t> destination, int offset, int length) = 0;
};

} // namespace Velk

#pragma once

#include "client/net/IDataInput.h"
#include "client/net/IDataOutput.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Velk
{

/// What `ByteStream` and `ByteArray` share: storage, length, read position and byte order, and the coding of
/// every value. The two differ in where a write goes and how the storage grows, which `Claim` decides.
/// Little-endian by default. One thread at a time.
class ByteBuffer : public IDataInput, public IDataOutput
{
public:
    Endian endian() const override { return m_Endian; }
    void setEndian(Endian order) override { m_Endian = order; }

    /// A copy of the stored bytes, from the start of the storage to the length.
    std::vector<std::uint8_t> ToArray() const;

    bool ReadBoolean() override;
    std::int8_t ReadByte() override;
    std::uint8_t ReadUnsignedByte() override;
    std::int16_t ReadShort() override;
    std::uint16_t ReadUnsignedShort() override;
    std::int32_t ReadInt() override;
    std::uint32_t ReadUnsignedInt() override;
    std::int64_t ReadLong() override;
    std::uint64_t ReadUnsignedLong() override;
    float ReadFloat() override;
    double ReadDouble() override;
    std::string ReadMultiByte(int length, std::string_view encoding) override;
    std::string ReadUTF() override;
    std::string ReadUTFBytes(int length) override;
    void ReadBytes(std::span<std::uint8_t> destination) override;
    void ReadBytes(std::span<std::uint8_t> destination, int offset) override;
    void ReadBytes(std::span<std::uint8_t> destination, int offset, int length) override;

    void WriteBoolean(bool value) override;
    void WriteByte(int value) override;
    void WriteShort(int value) override;
    void WriteInt(std::int32_t value) override;
    void WriteLong(std::int64_t value) override;
    void WriteFloat(float value) override;
    void WriteDouble(double value) override;
    void WriteMultiByte(std::string_view text, std::string_view encoding) override;
    void WriteUTF(std::string_view text) override;
    void WriteUTFBytes(std::string_view text) override;
    void WriteBytes(std::span<const std::uint8_t> source) override;
    void WriteBytes(std::span<const std::uint8_t> source, int offset) override;
    void WriteBytes(std::span<const std::uint8_t> source, int offset, int length) override;

protected:
    /// Room for `count` bytes at the place where the next write goes; moves the length (and for a random-access
    /// buffer the position) past them and answers where to put them.
    virtual std::uint8_t* Claim(int count) = 0;

    /// Fails with "bytesAvailable" unless `count` bytes are left to read.
    void Require(int count) const;
    const std::uint8_t* Consume(int count);
    static int Checked(std::size_t size, const char* what);
    static int Grown(int capacity, int needed);

    template <class T>
    T ReadValue();
    template <class T>
    void WriteValue(T value);
    void WriteRaw(const void* bytes, int count);

    std::vector<std::uint8_t> m_Buffer;
    int m_Length = 0;
    int m_Position = 0;
    int m_Capacity = 0;
    Endian m_Endian = Endian::Little;
};

} // namespace Velk

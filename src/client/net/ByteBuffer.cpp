/*
 * Converts numbers, text and raw bytes to and from a byte store in a selectable byte order. Reads
 * check what is available and then advance through Consume, or do the same in two steps where the
 * position must not move early. Writes pass through the virtual Claim, which lets the derived
 * buffer decide how room is made. Lengths are ints, so larger sizes are refused before they are
 * narrowed.
 */
#include "client/net/ByteBuffer.h"

#include "base/Failure.h"
#include "client/net/TextEncoding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstring>
#include <functional>

namespace Velk
{

namespace
{

constexpr Endian kHostOrder = std::endian::native == std::endian::little ? Endian::Little : Endian::Big;
constexpr int kMaxUtfLength = 65535;

// Reverses the bytes through an array, so floating-point types work as well as integers; a 16-bit
// 0x1234 becomes 0x3412.
template <class T>
T Swapped(T value)
{
    auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
    std::reverse(bytes.begin(), bytes.end());
    return std::bit_cast<T>(bytes);
}

void CheckRange(int offset, int length, std::size_t size)
{
    if (offset < 0)
        throw Engine::ArgumentOutOfRangeFailure("offset: " + std::to_string(offset) + " is negative");
    if (length < 0)
        throw Engine::ArgumentOutOfRangeFailure("length: " + std::to_string(length) + " is negative");
    // Both values are known not to be negative here, so the casts keep their value. An offset
    // equal to the size is accepted with length 0.
    if (static_cast<std::size_t>(offset) + static_cast<std::size_t>(length) > size)
        throw Engine::ArgumentFailure("offset and length: " + std::to_string(offset) + " + " + std::to_string(length) +
                                      " lie outside a buffer of " + std::to_string(size) + " bytes");
}

} // namespace

// Copies the data from its start whatever the position, and leaves out spare capacity.
std::vector<std::uint8_t> ByteBuffer::ToArray() const
{
    return std::vector<std::uint8_t>(m_Buffer.begin(), m_Buffer.begin() + m_Length);
}

void ByteBuffer::Require(int count) const
{
    if (bytesAvailable() < count)
        throw Engine::InvalidOperationFailure("bytesAvailable");
}

// The pointer leads into the storage itself, so callers use it before the next write. A short
// buffer throws before the position moves.
const std::uint8_t* ByteBuffer::Consume(int count)
{
    Require(count);
    const std::uint8_t* bytes = m_Buffer.data() + m_Position;
    m_Position += count;
    return bytes;
}

int ByteBuffer::Checked(std::size_t size, const char* what)
{
    if (size > static_cast<std::size_t>(INT_MAX))
        throw Engine::OverflowFailure(std::string(what) + ": " + std::to_string(size) +
                                      " bytes do not fit a byte buffer");
    return static_cast<int>(size);
}

// Capacities are ints like the lengths they hold; a buffer that would pass that bound fails instead of wrapping.
int ByteBuffer::Grown(int capacity, int needed)
{
    // Added in 64 bits so that the sum cannot wrap before it is tested. A negative second value
    // passes through.
    long long grown = static_cast<long long>(capacity) + needed;
    if (grown > INT_MAX)
        throw Engine::OverflowFailure("a byte buffer cannot grow past " + std::to_string(INT_MAX) + " bytes");
    return static_cast<int>(grown);
}

template <class T>
T ByteBuffer::ReadValue()
{
    T value;
    // Copied bytewise because the position need not be aligned for the type.
    std::memcpy(&value, Consume(sizeof(T)), sizeof(T));
    return m_Endian == kHostOrder ? value : Swapped(value);
}

template <class T>
void ByteBuffer::WriteValue(T value)
{
    if (m_Endian != kHostOrder)
        value = Swapped(value);
    std::memcpy(Claim(sizeof(T)), &value, sizeof(T));
}

// The source may be this buffer's own storage, which claiming room can move, so such bytes are copied first.
void ByteBuffer::WriteRaw(const void* bytes, int count)
{
    // Returning here keeps the possibly null pointer of an empty view away from memcpy, and an
    // empty write past the end does not extend the length.
    if (count <= 0)
        return;
    auto* first = static_cast<const std::uint8_t*>(bytes);
    // Plain comparison of pointers into unrelated arrays has no specified result; std::less_equal
    // guarantees a consistent order.
    std::less_equal<> notAfter;
    if (!m_Buffer.empty() && notAfter(m_Buffer.data(), first) && notAfter(first, m_Buffer.data() + m_Buffer.size()))
    {
        std::vector<std::uint8_t> copy(first, first + count);
        // The bytes were saved before this claim, which may free the storage they came from.
        std::memcpy(Claim(count), copy.data(), copy.size());
        return;
    }
    std::memcpy(Claim(count), first, static_cast<std::size_t>(count));
}

bool ByteBuffer::ReadBoolean()
{
    return *Consume(1) != 0;
}

std::int8_t ByteBuffer::ReadByte()
{
    // The byte is read as signed, so 0xFF gives -1 where ReadUnsignedByte gives 255.
    return static_cast<std::int8_t>(*Consume(1));
}

std::uint8_t ByteBuffer::ReadUnsignedByte()
{
    return *Consume(1);
}

std::int16_t ByteBuffer::ReadShort()
{
    return ReadValue<std::int16_t>();
}

std::uint16_t ByteBuffer::ReadUnsignedShort()
{
    return ReadValue<std::uint16_t>();
}

std::int32_t ByteBuffer::ReadInt()
{
    return ReadValue<std::int32_t>();
}

std::uint32_t ByteBuffer::ReadUnsignedInt()
{
    return ReadValue<std::uint32_t>();
}

std::int64_t ByteBuffer::ReadLong()
{
    return ReadValue<std::int64_t>();
}

std::uint64_t ByteBuffer::ReadUnsignedLong()
{
    return ReadValue<std::uint64_t>();
}

float ByteBuffer::ReadFloat()
{
    return ReadValue<float>();
}

double ByteBuffer::ReadDouble()
{
    return ReadValue<double>();
}

// The length counts encoded bytes, not characters.
std::string ByteBuffer::ReadMultiByte(int length, std::string_view encoding)
{
    // Require alone would let a negative length through, as it only compares it with what is
    // available.
    if (length < 0)
        throw Engine::ArgumentOutOfRangeFailure("length: " + std::to_string(length) + " is negative");
    Require(length);
    std::string text = TextEncoding::Decode({m_Buffer.data() + m_Position, static_cast<std::size_t>(length)}, encoding);
    // Moved after decoding, so an exception from the decoder leaves the position unchanged.
    m_Position += length;
    return text;
}

// The length and the text are checked together, so that a short read leaves the position where it was.
std::string ByteBuffer::ReadUTF()
{
    Require(2);
    std::uint16_t length;
    // Peeks at the prefix without consuming it. In big-endian order the bytes 00 05 mean 5, and 7
    // bytes must then be available.
    std::memcpy(&length, m_Buffer.data() + m_Position, 2);
    if (m_Endian != kHostOrder)
        length = Swapped(length);
    Require(2 + length);
    m_Position += 2;
    return ReadUTFBytes(length);
}

std::string ByteBuffer::ReadUTFBytes(int length)
{
    return ReadMultiByte(length, "utf-8");
}

void ByteBuffer::ReadBytes(std::span<std::uint8_t> destination)
{
    ReadBytes(destination, 0);
}

void ByteBuffer::ReadBytes(std::span<std::uint8_t> destination, int offset)
{
    // Makes sure the offset is within the destination, so the unsigned subtraction below cannot
    // wrap.
    CheckRange(offset, 0, destination.size());
    int room = Checked(destination.size() - static_cast<std::size_t>(offset), "destination");
    // Takes the smaller of room and data, so this form accepts a shortage: 10 bytes of
    // destination, offset 4 and 20 available reads 6.
    ReadBytes(destination, offset, std::min(room, std::max(0, bytesAvailable())));
}

// Here the length is a demand: fewer available bytes throw, and nothing is copied.
void ByteBuffer::ReadBytes(std::span<std::uint8_t> destination, int offset, int length)
{
    CheckRange(offset, length, destination.size());
    if (length > 0)
        std::memcpy(destination.data() + offset, Consume(length), static_cast<std::size_t>(length));
}

void ByteBuffer::WriteBoolean(bool value)
{
    *Claim(1) = value ? 1 : 0;
}

// Keeps the low 8 bits, so 300 is stored as 44 and -1 as 255.
void ByteBuffer::WriteByte(int value)
{
    *Claim(1) = static_cast<std::uint8_t>(value);
}

// Keeps the low 16 bits: 70000 is stored as 4464, and 65535 gives the same bytes as -1.
void ByteBuffer::WriteShort(int value)
{
    WriteValue(static_cast<std::int16_t>(value));
}

void ByteBuffer::WriteInt(std::int32_t value)
{
    WriteValue(value);
}

void ByteBuffer::WriteLong(std::int64_t value)
{
    WriteValue(value);
}

void ByteBuffer::WriteFloat(float value)
{
    WriteValue(value);
}

void ByteBuffer::WriteDouble(double value)
{
    WriteValue(value);
}

void ByteBuffer::WriteMultiByte(std::string_view text, std::string_view encoding)
{
    std::string bytes = TextEncoding::Encode(text, encoding);
    WriteRaw(bytes.data(), Checked(bytes.size(), "text"));
}

// The limit applies to encoded bytes, so text with multi-byte characters reaches it sooner. It is
// tested before the prefix is written, so a refused text leaves the buffer unchanged.
void ByteBuffer::WriteUTF(std::string_view text)
{
    if (text.size() > kMaxUtfLength)
        throw Engine::ArgumentOutOfRangeFailure("text: " + std::to_string(text.size()) +
                                                " bytes of UTF-8 do not fit a 16-bit length");
    WriteValue(static_cast<std::uint16_t>(text.size()));
    WriteRaw(text.data(), static_cast<int>(text.size()));
}

// No length is stored, so a reader has to know the byte count to pass to ReadUTFBytes.
void ByteBuffer::WriteUTFBytes(std::string_view text)
{
    WriteRaw(text.data(), Checked(text.size(), "text"));
}

void ByteBuffer::WriteBytes(std::span<const std::uint8_t> source)
{
    WriteBytes(source, 0);
}

void ByteBuffer::WriteBytes(std::span<const std::uint8_t> source, int offset)
{
    CheckRange(offset, 0, source.size());
    WriteBytes(source, offset, Checked(source.size() - static_cast<std::size_t>(offset), "source"));
}

void ByteBuffer::WriteBytes(std::span<const std::uint8_t> source, int offset, int length)
{
    CheckRange(offset, length, source.size());
    // The source may be a view of this buffer's own storage; WriteRaw detects that and copies it
    // first.
    WriteRaw(source.data() + offset, length);
}

} // namespace Velk

/*
 * Implements a growable byte store with one position shared by reads and writes. Writes from the
 * base class obtain their room through Claim, which grows storage with Reserve and moves position
 * and length. Bytes between length and capacity may be left over from earlier data, so code that
 * extends the length must overwrite or zero them.
 */
#include "client/net/ByteArray.h"

#include "base/Failure.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

namespace Velk
{

namespace
{

void CheckNotNegative(int value, const char* name)
{
    if (value < 0)
        throw Engine::ArgumentOutOfRangeFailure(std::string(name) + ": " + std::to_string(value) + " is negative");
}

} // namespace

ByteArray::ByteArray(int capacity)
{
    m_Capacity = std::max(0, capacity);
    m_Buffer.resize(static_cast<std::size_t>(m_Capacity));
}

// The position is not moved, so after shrinking it may lie past the end, where nothing is
// available to read.
void ByteArray::setLength(int value)
{
    int length = std::max(0, value);
    Reserve(length);
    if (length > m_Length)
        std::fill(m_Buffer.begin() + m_Length, m_Buffer.begin() + length, std::uint8_t{0});
    m_Length = length;
}

void ByteArray::setPosition(int value)
{
    m_Position = std::max(0, value);
}

void ByteArray::Clear()
{
    m_Length = 0;
    m_Position = 0;
    m_Capacity = 0;
    // The storage is dropped too, so the capacity must go to 0 with it.
    m_Buffer = {};
}

void ByteArray::Skip(int count)
{
    // A negative count steps back: from position 3, Skip(-5) ends at 0. A sum past the int range
    // throws.
    setPosition(Grown(m_Position, count));
}

void ByteArray::Move(int srcOffset, int dstOffset, int length)
{
    CheckNotNegative(srcOffset, "srcOffset");
    CheckNotNegative(dstOffset, "dstOffset");
    CheckNotNegative(length, "length");
    if (Grown(srcOffset, length) > m_Length)
        throw Engine::ArgumentFailure("srcOffset and length: " + std::to_string(srcOffset) + " + " +
                                      std::to_string(length) + " lie outside the " + std::to_string(m_Length) +
                                      " stored bytes");
    int end = Grown(dstOffset, length);
    // Growing may move the storage, so the pointers are taken afterwards. With 4 bytes stored,
    // Move(0, 6, 4) makes the length 10 and leaves bytes 4 and 5 zero.
    if (end > m_Length)
        setLength(end);
    std::memmove(m_Buffer.data() + dstOffset, m_Buffer.data() + srcOffset, static_cast<std::size_t>(length));
}

void ByteArray::ReadByteArray(ByteArray& target)
{
    ReadByteArray(target, 0);
}

void ByteArray::ReadByteArray(ByteArray& target, int offset)
{
    ReadByteArray(target, offset, bytesAvailable());
}

void ByteArray::ReadByteArray(ByteArray& target, int offset, int length)
{
    CheckNotNegative(offset, "offset");
    CheckNotNegative(length, "length");
    Require(length);
    // Copied out first: the target may be this very array, whose storage can move when it grows.
    std::vector<std::uint8_t> bytes(m_Buffer.begin() + m_Position, m_Buffer.begin() + m_Position + length);
    m_Position += length;
    int end = Grown(offset, length);
    target.Reserve(end);
    // Zeroes the gap before the offset. A target of 2 bytes given 3 bytes at offset 5 gets zeros
    // at 2 to 4 and length 8.
    if (offset > target.m_Length)
        std::fill(target.m_Buffer.begin() + target.m_Length, target.m_Buffer.begin() + offset, std::uint8_t{0});
    std::copy(bytes.begin(), bytes.end(), target.m_Buffer.begin() + offset);
    // Set, not maximised, so a longer target is cut to the end of the copy. Its position stays.
    target.m_Length = end;
}

void ByteArray::WriteByteArray(const ByteArray& source)
{
    WriteByteArray(source, 0);
}

void ByteArray::WriteByteArray(const ByteArray& source, int offset)
{
    CheckNotNegative(offset, "offset");
    // An offset equal to the source's length writes nothing; one beyond it gives length 0 here and
    // is then rejected by the range check in the full form.
    WriteByteArray(source, offset, std::max(0, source.m_Length - offset));
}

void ByteArray::WriteByteArray(const ByteArray& source, int offset, int length)
{
    CheckNotNegative(offset, "offset");
    CheckNotNegative(length, "length");
    if (Grown(offset, length) > source.m_Length)
        throw Engine::ArgumentFailure("offset and length: " + std::to_string(offset) + " + " + std::to_string(length) +
                                      " lie outside the source's " + std::to_string(source.m_Length) + " bytes");
    WriteRaw(source.m_Buffer.data() + offset, length);
}

// Position and length already cover the claimed bytes on return, so the caller must fill them at
// once, before anything can move the storage. Claiming 2 bytes at position 4 of 10 leaves the
// length at 10.
std::uint8_t* ByteArray::Claim(int count)
{
    int end = Grown(m_Position, count);
    Reserve(end);
    if (m_Position > m_Length)
        std::fill(m_Buffer.begin() + m_Length, m_Buffer.begin() + m_Position, std::uint8_t{0});
    std::uint8_t* place = m_Buffer.data() + m_Position;
    m_Position = end;
    m_Length = std::max(m_Length, end);
    return place;
}

// Grows to at least twice the capacity and at least 256 bytes, so that a run of small writes is amortised.
void ByteArray::Reserve(int size)
{
    if (size <= m_Capacity)
        return;
    long long doubled = 2LL * m_Capacity;
    // From capacity 0, a need of 10 gives 256; from 256, a need of 300 gives 512 and a need of
    // 2000 gives 2000. The sum is done in 64 bits because doubling could overflow an int.
    m_Capacity = static_cast<int>(std::min<long long>(std::max<long long>(doubled, std::max(size, 256)), INT_MAX));
    m_Buffer.resize(static_cast<std::size_t>(m_Capacity));
}

} // namespace Velk

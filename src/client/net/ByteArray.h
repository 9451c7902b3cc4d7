#pragma once

#include "client/net/ByteBuffer.h"

#include <algorithm>
#include <span>

namespace Velk
{

/// A random-access byte buffer: reads and writes both go to the position. A write inside the data keeps the
/// bytes after it; the length only ever grows by writing and moving, and shrinks only when it is set.
class ByteArray : public ByteBuffer
{
public:
    ByteArray() = default;
    /// Empty, with storage for `capacity` bytes made ahead (none when negative).
    explicit ByteArray(int capacity);

    int bytesAvailable() const override { return std::max(0, m_Length - m_Position); }

    int length() const { return m_Length; }
    /// Clamped at 0; growing keeps the stored bytes, and bytes past the old length are zero.
    void setLength(int value);
    int position() const { return m_Position; }
    /// Clamped at 0; a position past the length is allowed, and a write there fills the gap with zeros.
    void setPosition(int value);

    /// The storage itself (its size is the capacity); valid until the next write or length change.
    std::span<std::uint8_t> GetBuffer() { return m_Buffer; }

    void Clear();
    /// Moves the position by `count`, not below 0.
    void Skip(int count);
    /// Copies `length` stored bytes from `srcOffset` to `dstOffset` (the ranges may overlap); the length grows to
    /// cover the copy and is never shortened.
    void Move(int srcOffset, int dstOffset, int length);

    /// Reads `length` bytes at the position into `target` at `offset`; the target's length becomes
    /// offset + length. The shorter forms read everything available to offset 0.
    void ReadByteArray(ByteArray& target);
    void ReadByteArray(ByteArray& target, int offset);
    void ReadByteArray(ByteArray& target, int offset, int length);
    /// Writes `length` bytes of the source's data from `offset` at the position; the shorter forms take the rest
    /// of the source's data.
    void WriteByteArray(const ByteArray& source);
    void WriteByteArray(const ByteArray& source, int offset);
    void WriteByteArray(const ByteArray& source, int offset, int length);

protected:
    std::uint8_t* Claim(int count) override;

private:
    void Reserve(int size);
};

} // namespace Velk

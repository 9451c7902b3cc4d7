#pragma once

#include "client/net/ByteBuffer.h"

namespace Velk
{

/// A first-in first-out byte buffer: writes append at the end, reads consume from the read position. When the
/// storage must grow, the bytes already read are dropped first, so a stream that is read as fast as it is
/// written keeps its size.
class ByteStream : public ByteBuffer
{
public:
    /// A negative capacity counts as none.
    explicit ByteStream(int capacity = 0);

    int bytesAvailable() const override { return m_Length - m_Position; }
    int capacity() const { return m_Capacity; }

    /// Empties the stream; with `cleanup` the storage goes at once, otherwise at the next growth.
    void Clear(bool cleanup);
    /// Moves the read position by `count`, staying within the stored bytes.
    void Skip(int count);
    /// How far past the read position the first unread `value` lies, or -1.
    int Find(std::uint8_t value) const;

protected:
    std::uint8_t* Claim(int count) override;

private:
    void MakeRoom(int count);
};

} // namespace Velk

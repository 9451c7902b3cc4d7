#include "client/net/ByteStream.h"

#include <algorithm>
#include <cstring>

namespace Velk
{

ByteStream::ByteStream(int capacity)
{
    m_Capacity = std::max(0, capacity);
    m_Buffer.resize(static_cast<std::size_t>(m_Capacity));
}

void ByteStream::Clear(bool cleanup)
{
    m_Length = 0;
    m_Position = 0;
    m_Capacity = 0;
    if (cleanup)
        m_Buffer = {};
}

void ByteStream::Skip(int count)
{
    long long position = static_cast<long long>(m_Position) + count;
    m_Position = static_cast<int>(std::clamp<long long>(position, 0, m_Length));
}

int ByteStream::Find(std::uint8_t value) const
{
    auto first = m_Buffer.begin() + m_Position;
    auto found = std::find(first, m_Buffer.begin() + m_Length, value);
    return found == m_Buffer.begin() + m_Length ? -1 : static_cast<int>(found - first);
}

std::uint8_t* ByteStream::Claim(int count)
{
    MakeRoom(count);
    std::uint8_t* place = m_Buffer.data() + m_Length;
    m_Length += count;
    return place;
}

// Read bytes are dropped before the storage grows, and it grows in steps of 256 bytes.
void ByteStream::MakeRoom(int count)
{
    if (m_Capacity >= Grown(m_Length, count))
        return;
    int unread = m_Length - m_Position;
    if (m_Position > 0)
    {
        std::memmove(m_Buffer.data(), m_Buffer.data() + m_Position, static_cast<std::size_t>(unread));
        m_Length = unread;
        m_Position = 0;
        if (m_Capacity >= Grown(unread, count))
            return;
    }
    m_Capacity = Grown(m_Capacity, (count + 255) / 256 * 256);
    std::vector<std::uint8_t> storage(static_cast<std::size_t>(m_Capacity));
    std::copy_n(m_Buffer.begin(), unread, storage.begin());
    m_Buffer = std::move(storage);
}

} // namespace Velk

#pragma once

#include "client/net/WireType.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Velk
{

/// Reads protocol-buffer wire data without a schema: the caller reads field headers and values in the order it
/// expects. The reader does not copy the message, which must outlive it. Reading past the end, a length that is
/// negative or beyond the data, a boolean other than 0 or 1 and skipping a group are FormatFailures that name the
/// position; nothing is allocated or skipped before the check.
class ProtoReader
{
public:
    explicit ProtoReader(std::span<const std::uint8_t> data) : m_Data(data) {}

    int position() const { return static_cast<int>(m_Pos); }

    /// The next field header, whole (number × 8 + wire type); false and 0 at the end of the data.
    bool TryReadFieldHeader(std::uint32_t& header);

    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    std::int32_t ReadSInt32();
    std::int64_t ReadInt64();
    std::uint64_t ReadUInt64();
    std::int64_t ReadSInt64();
    std::int32_t ReadFixed32();
    std::int64_t ReadFixed64();
    float ReadFloat();
    double ReadDouble();
    bool ReadBoolean();
    std::vector<std::uint8_t> ReadBytes();
    /// UTF-8 text; byte sequences that are not UTF-8 become U+FFFD.
    std::string ReadString();
    void Skip(WireType type);

private:
    std::uint32_t ReadVarint32Slow();
    std::uint64_t ReadVarint64Slow();
    void SkipTrailingSignBytes();
    std::size_t ReadLength();
    const std::uint8_t* Take(std::size_t count);
    [[noreturn]] void FailEnd(std::size_t start) const;

    std::span<const std::uint8_t> m_Data;
    std::size_t m_Pos = 0;
};

} // namespace Velk

/*
 * Encodes values with the protobuf library's own WireFormatLite calls and with ProtoWriter,
 * compares the bytes, then has ProtoReader decode the library's bytes. Edges supplies the numbers,
 * chosen around the points where a varint grows by a byte, and Reference collects the library's
 * output. The remaining tests work on hand-written bytes: known encodings, truncated values,
 * skipping by wire type, and lengths or booleans that must be refused with FormatFailure. A reader
 * moves forward through its data, so the order of reads in a test has to follow the order of the
 * bytes.
 */
#include "base/Failure.h"
#include "client/net/ProtoReader.h"
#include "client/net/ProtoWriter.h"

#include <cstdint>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/wire_format_lite.h>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

using Velk::ProtoReader;
using Velk::ProtoWriter;
using Velk::WireType;
using Bytes = std::vector<std::uint8_t>;
using Lite = google::protobuf::internal::WireFormatLite;

namespace
{

// Values around every varint length boundary and the extremes, in both signs.
std::vector<std::int64_t> Edges()
{
    std::vector<std::int64_t> values{0,
                                     1,
                                     -1,
                                     127,
                                     128,
                                     300,
                                     std::numeric_limits<std::int32_t>::max(),
                                     std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int64_t>::max(),
                                     std::numeric_limits<std::int64_t>::min()};
    // A varint carries seven payload bits a byte, so the encoded length changes at 2^7, 2^14 and
    // so on up to 2^56. For bits = 7 this adds 127, 128, -128 and -129. The loop stops before 63,
    // where the shift would no longer fit a positive int64.
    for (int bits = 7; bits < 63; bits += 7)
    {
        std::int64_t edge = std::int64_t{1} << bits;
        values.insert(values.end(), {edge - 1, edge, -edge, -edge - 1});
    }
    // The fixed seed yields the same numbers on every run, so a failing value can be reproduced.
    std::mt19937_64 random(42);
    // Shifting by 0 to 63 bits spreads the magnitudes over all varint lengths; unshifted 64-bit
    // draws would nearly all need nine or ten bytes. Odd rounds flip the sign.
    for (int i = 0; i < 200; ++i)
        values.push_back(static_cast<std::int64_t>(random() >> (random() % 64)) * (i % 2 ? -1 : 1));
    return values;
}

// Writes one field of every kind with the reference library's message encoder.
template <class Write>
Bytes Reference(Write write)
{
    std::string out;
    {
        // The inner scope matters: the coded stream hands back its unused buffer space when it is
        // destroyed, and it goes before the stream below it. Reading `out` earlier could show
        // bytes that were never written.
        google::protobuf::io::StringOutputStream stream(&out);
        google::protobuf::io::CodedOutputStream coded(&stream);
        write(coded);
    }
    return Bytes(out.begin(), out.end());
}

// Writes a field header, which is the field number times 8 plus the wire type, as a varint. Field
// 1 as a varint (type 0) gives 8, and field 13 as length-delimited data (type 2) gives 106.
void WriteOurs(ProtoWriter& writer, int field, WireType type)
{
    writer.WriteUInt32(static_cast<std::uint32_t>(field * 8 + static_cast<int>(type)));
}

TEST(ProtoWire, EveryValueKindMatchesTheReferenceEncoding)
{
    for (std::int64_t value : Edges())
    {
        // The casts keep the low 32 bits, so the 64-bit edges also produce useful 32-bit values:
        // the largest int64 becomes -1 as an int32 and 4294967295 as a uint32.
        auto i32 = static_cast<std::int32_t>(value);
        auto u32 = static_cast<std::uint32_t>(value);
        auto u64 = static_cast<std::uint64_t>(value);
        auto f = static_cast<float>(value);
        // Dividing by 3 gives most values a fraction that fills the mantissa, which whole numbers
        // would leave largely zero.
        double d = static_cast<double>(value) / 3;
        // The suffix is one character that takes two bytes in UTF-8. For 0 the text is two
        // characters but three bytes, and the length prefix has to count bytes.
        std::string text = std::to_string(value) + "\xC3\xA9";

        Bytes expected = Reference(
            [&](google::protobuf::io::CodedOutputStream& out)
            {
                Lite::WriteInt32(1, i32, &out);
                Lite::WriteUInt32(2, u32, &out);
                Lite::WriteSInt32(3, i32, &out);
                Lite::WriteInt64(4, value, &out);
                Lite::WriteUInt64(5, u64, &out);
                Lite::WriteSInt64(6, value, &out);
                Lite::WriteSFixed32(7, i32, &out);
                Lite::WriteSFixed64(8, value, &out);
                Lite::WriteFloat(9, f, &out);
                Lite::WriteDouble(10, d, &out);
                Lite::WriteBool(11, value % 2 != 0, &out);
                Lite::WriteString(12, text, &out);
                // The explicit length is needed because the data begins with a zero byte; built
                // from the pointer alone, the string would be empty.
                Lite::WriteBytes(13, std::string("\0\xFF", 2), &out);
            });

        // The library calls above write header and value together, while ProtoWriter takes them
        // apart. Each header here must therefore be followed by the value of its own field, in the
        // same field order.
        ProtoWriter writer;
        WriteOurs(writer, 1, WireType::Variant);
        writer.WriteInt32(i32);
        WriteOurs(writer, 2, WireType::Variant);
        writer.WriteUInt32(u32);
        WriteOurs(writer, 3, WireType::Variant);
        writer.WriteSInt32(i32);
        WriteOurs(writer, 4, WireType::Variant);
        writer.WriteInt64(value);
        WriteOurs(writer, 5, WireType::Variant);
        writer.WriteUInt64(u64);
        WriteOurs(writer, 6, WireType::Variant);
        writer.WriteSInt64(value);
        WriteOurs(writer, 7, WireType::Fixed32);
        writer.WriteFixed32(i32);
        WriteOurs(writer, 8, WireType::Fixed64);
        writer.WriteFixed64(value);
        WriteOurs(writer, 9, WireType::Fixed32);
        writer.WriteFloat(f);
        WriteOurs(writer, 10, WireType::Fixed64);
        writer.WriteDouble(d);
        WriteOurs(writer, 11, WireType::Variant);
        writer.WriteBoolean(value % 2 != 0);
        WriteOurs(writer, 12, WireType::String);
        writer.WriteString(text);
        WriteOurs(writer, 13, WireType::String);
        writer.WriteBytes(Bytes{0, 0xFF});
        ASSERT_EQ(writer.GetBytes(), expected) << value;

        // The reader gets the library's bytes and not the writer's, so a mistake shared by writer
        // and reader cannot cancel itself out.
        ProtoReader reader(expected);
        std::uint32_t header = 0;
        // An ASSERT inside a lambda leaves the lambda alone, so after a missing header the test
        // still runs on to the value reads below.
        auto field = [&](int number, WireType type)
        {
            ASSERT_TRUE(reader.TryReadFieldHeader(header));
            EXPECT_EQ(header, static_cast<std::uint32_t>(number * 8 + static_cast<int>(type)));
        };
        field(1, WireType::Variant);
        EXPECT_EQ(reader.ReadInt32(), i32);
        field(2, WireType::Variant);
        EXPECT_EQ(reader.ReadUInt32(), u32);
        field(3, WireType::Variant);
        EXPECT_EQ(reader.ReadSInt32(), i32);
        field(4, WireType::Variant);
        EXPECT_EQ(reader.ReadInt64(), value);
        field(5, WireType::Variant);
        EXPECT_EQ(reader.ReadUInt64(), u64);
        field(6, WireType::Variant);
        EXPECT_EQ(reader.ReadSInt64(), value);
        field(7, WireType::Fixed32);
        EXPECT_EQ(reader.ReadFixed32(), i32);
        field(8, WireType::Fixed64);
        EXPECT_EQ(reader.ReadFixed64(), value);
        field(9, WireType::Fixed32);
        EXPECT_EQ(reader.ReadFloat(), f);
        field(10, WireType::Fixed64);
        EXPECT_EQ(reader.ReadDouble(), d);
        field(11, WireType::Variant);
        EXPECT_EQ(reader.ReadBoolean(), value % 2 != 0);
        field(12, WireType::String);
        EXPECT_EQ(reader.ReadString(), text);
        field(13, WireType::String);
        EXPECT_EQ(reader.ReadBytes(), (Bytes{0, 0xFF}));
        // At the end of the data the call returns false and also sets the header to 0, rather than
        // leaving the 106 of field 13 in it.
        EXPECT_FALSE(reader.TryReadFieldHeader(header));
        EXPECT_EQ(header, 0u);
        EXPECT_EQ(reader.position(), static_cast<int>(expected.size()));
    }
}

TEST(ProtoWire, KnownEncodings)
{
    // 300 is 10 0101100 in binary: the low seven bits with the continuation bit give 0xAC, the
    // rest gives 0x02. A plain -1 is sign-extended to 64 bits and takes ten bytes. Zigzag maps -1
    // to 1 and 1 to 2, a single byte each.
    ProtoWriter writer;
    writer.WriteUInt32(300);
    writer.WriteInt32(-1);
    writer.WriteSInt32(-1);
    writer.WriteSInt32(1);
    writer.WriteUInt32(0);
    EXPECT_EQ(writer.GetBytes(),
              (Bytes{0xAC, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x01, 0x02, 0x00}));
    writer.WriteBoolean(true);
    EXPECT_EQ(writer.GetBytes().size(), 16u) << "the writer goes on after GetBytes";

    Bytes data = writer.GetBytes();
    ProtoReader reader(data);
    EXPECT_EQ(reader.ReadUInt32(), 300u);
    EXPECT_EQ(reader.position(), 2);
    EXPECT_EQ(reader.ReadInt32(), -1);
    // All ten bytes of the -1 must be consumed, 2 + 10 = 12. Stopping once 32 bits are full would
    // leave the reader in the middle of the value.
    EXPECT_EQ(reader.position(), 12);

    // Nine bytes with empty payloads account for bits 0 to 62, so the 1 in the tenth byte lands on
    // bit 63.
    Bytes top{0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01};
    EXPECT_EQ(ProtoReader(top).ReadUInt64(), std::uint64_t{1} << 63);
}

TEST(ProtoWire, ShortDataAndTheTailOfTheBufferUseTheCheckedPath)
{
    // Every value placed so that it ends exactly at the end of the data, where the fast path cannot be used.
    for (std::int64_t value : Edges())
    {
        ProtoWriter writer;
        writer.WriteInt64(value);
        Bytes data = writer.GetBytes();
        EXPECT_EQ(ProtoReader(data).ReadInt64(), value);
        // Each proper prefix has to throw, including the empty one at cut 0. The last byte of a
        // varint is the one without a continuation bit, so a prefix always ends in mid-value.
        for (std::size_t cut = 0; cut < data.size(); ++cut)
        {
            Bytes shorter(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(cut));
            EXPECT_THROW(ProtoReader(shorter).ReadInt64(), Engine::FormatFailure) << value << " cut at " << cut;
        }
    }
}

TEST(ProtoWire, SkipsEveryWireTypeAndRefusesGroups)
{
    // The pieces are a two-byte varint, eight fixed bytes, a length of 3 with its three
    // characters, four fixed bytes and a final 0x2A. That gives the positions 2, 10, 14 and 18
    // checked below.
    Bytes data{0x96, 0x01, 1, 2, 3, 4, 5, 6, 7, 8, 3, 'a', 'b', 'c', 1, 2, 3, 4, 0x2A};
    ProtoReader reader(data);
    reader.Skip(WireType::Variant);
    EXPECT_EQ(reader.position(), 2);
    reader.Skip(WireType::Fixed64);
    EXPECT_EQ(reader.position(), 10);
    reader.Skip(WireType::String);
    EXPECT_EQ(reader.position(), 14);
    reader.Skip(WireType::Fixed32);
    EXPECT_EQ(reader.position(), 18);
    EXPECT_THROW(reader.Skip(WireType::StartGroup), Engine::FormatFailure);
    EXPECT_THROW(reader.Skip(WireType::EndGroup), Engine::FormatFailure);
    EXPECT_THROW(reader.Skip(static_cast<WireType>(7)), Engine::FormatFailure);
    // The refused skips must not move the reader: it is still at 18, where 0x2A reads as 42.
    EXPECT_EQ(reader.ReadUInt32(), 42u);
}

TEST(ProtoWire, BadLengthsAndBooleansFailBeforeAnythingMoves)
{
    struct Case
    {
        Bytes data;
        const char* what;
    };
    // The first length asks for four bytes where three follow. The second sets all 32 bits, which
    // is -1 as an int32. The third is 2147483647, to which a position of 5 cannot be added in an
    // int without overflow, so a bounds check written as a sum would go wrong.
    const Case lengths[] = {
        {{0x04, 'a', 'b', 'c'}, "beyond the data"},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, "negative"},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x07}, "huge"},
        {{0x80}, "cut inside the length"},
    };
    for (const Case& c : lengths)
    {
        EXPECT_THROW(ProtoReader(c.data).ReadBytes(), Engine::FormatFailure) << c.what;
        EXPECT_THROW(ProtoReader(c.data).ReadString(), Engine::FormatFailure) << c.what;
        EXPECT_THROW(ProtoReader(c.data).Skip(WireType::String), Engine::FormatFailure) << c.what;
    }
    // Three and seven bytes are both too few for a fixed64; seven is the closest miss.
    for (Bytes data : {Bytes{1, 2, 3}, Bytes{1, 2, 3, 4, 5, 6, 7}})
    {
        EXPECT_THROW(ProtoReader(data).ReadFixed64(), Engine::FormatFailure);
        EXPECT_THROW(ProtoReader(data).Skip(WireType::Fixed64), Engine::FormatFailure);
    }
    EXPECT_THROW(ProtoReader(Bytes{1, 2, 3}).ReadFixed32(), Engine::FormatFailure);

    Bytes two{2};
    // EXPECT_THROW would not give access to the message, hence the explicit try with a failure
    // recorded if nothing is thrown.
    try
    {
        ProtoReader(two).ReadBoolean();
        ADD_FAILURE() << "a boolean of 2 was accepted";
    }
    catch (const Engine::FormatFailure& failure)
    {
        // rfind with position 0 can match at the start alone, so this is a prefix test and the
        // rest of the message is free to change.
        EXPECT_EQ(failure.Message().rfind("Unexpected boolean value", 0), 0u);
    }
}

} // namespace

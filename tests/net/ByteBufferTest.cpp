/*
 * Exercises two byte containers and the text encodings they share. The stream is a queue: writes
 * go to the end, reads take from the front, and capacity is reused or grown as needed. The array
 * has one position for reading and writing, so a write can replace bytes in the middle. For both,
 * the tests compare exact bytes and check that a refused call leaves the content or position as it
 * was.
 */
#include "base/Failure.h"
#include "client/net/ByteArray.h"
#include "client/net/ByteStream.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using Velk::ByteArray;
using Velk::ByteStream;
using Velk::Endian;
using Bytes = std::vector<std::uint8_t>;

namespace
{

// Passes only if the read throws the invalid-operation failure with exactly this message. A read
// that returns normally is recorded as a test failure, and another exception type is not caught
// here.
void ExpectBytesAvailableFailure(const std::function<void()>& read)
{
    try
    {
        read();
        ADD_FAILURE() << "the read did not fail";
    }
    catch (const Engine::InvalidOperationFailure& failure)
    {
        EXPECT_EQ(failure.Message(), "bytesAvailable");
    }
}

TEST(ByteStream, WritesInTheChosenByteOrder)
{
    ByteStream stream;
    EXPECT_EQ(stream.endian(), Endian::Little);
    stream.WriteInt(1);
    stream.setEndian(Endian::Big);
    stream.WriteInt(1);
    // The short keeps the low 16 bits: 0x12345 becomes 0x2345, written as 0x23, 0x45. Changing the
    // order affects later writes only; the first 1 stays low byte first.
    stream.WriteShort(0x12345);
    EXPECT_EQ(stream.ToArray(), (Bytes{1, 0, 0, 0, 0, 0, 0, 1, 0x23, 0x45}));
}

// The reads have to follow the writes in the same order, since the stream stores no types. Edge
// values such as 250 and 65535 separate the signed reads from the unsigned ones.
TEST(ByteStream, EveryValueReadsBackInBothOrders)
{
    for (Endian order : {Endian::Little, Endian::Big})
    {
        ByteStream stream;
        stream.setEndian(order);
        stream.WriteBoolean(true);
        stream.WriteByte(-3);
        stream.WriteByte(250);
        stream.WriteShort(-2);
        stream.WriteShort(65535);
        stream.WriteInt(-2);
        stream.WriteInt(-1);
        stream.WriteLong(std::numeric_limits<std::int64_t>::min());
        stream.WriteLong(-1);
        stream.WriteFloat(1.5f);
        stream.WriteDouble(-0.25);
        // The literal is split because a hex escape takes as many hex digits as follow, and the
        // letter a is one.
        stream.WriteUTF("\xC3\xA9"
                        "a");
        stream.WriteUTFBytes("xy");
        // The encoding's name fixes the byte order here, whatever the stream's own order is. The
        // read below also shows that the name's case does not matter.
        stream.WriteMultiByte("\xC3\xA9", "utf-16be");

        EXPECT_TRUE(stream.ReadBoolean());
        EXPECT_EQ(stream.ReadByte(), -3);
        EXPECT_EQ(stream.ReadUnsignedByte(), 250);
        EXPECT_EQ(stream.ReadShort(), -2);
        EXPECT_EQ(stream.ReadUnsignedShort(), 65535);
        EXPECT_EQ(stream.ReadInt(), -2);
        EXPECT_EQ(stream.ReadUnsignedInt(), 0xFFFFFFFFu);
        EXPECT_EQ(stream.ReadLong(), std::numeric_limits<std::int64_t>::min());
        EXPECT_EQ(stream.ReadUnsignedLong(), std::numeric_limits<std::uint64_t>::max());
        EXPECT_EQ(stream.ReadFloat(), 1.5f);
        EXPECT_EQ(stream.ReadDouble(), -0.25);
        EXPECT_EQ(stream.ReadUTF(), "\xC3\xA9"
                                    "a");
        EXPECT_EQ(stream.ReadUTFBytes(2), "xy");
        EXPECT_EQ(stream.ReadMultiByte(2, "UTF-16BE"), "\xC3\xA9");
        EXPECT_EQ(stream.bytesAvailable(), 0);
    }
}

TEST(ByteStream, WriteUtfCountsBytesAndRefusesTooLongText)
{
    ByteStream stream;
    stream.WriteUTF("\xC3\xA9"
                    "a");
    EXPECT_EQ(stream.ToArray(), (Bytes{3, 0, 0xC3, 0xA9, 'a'}));
    // 65535 is the largest count that the two-byte length prefix can hold, so one byte more has to
    // be refused.
    std::string longest(65535, 'x');
    EXPECT_NO_THROW(stream.WriteUTF(longest));
    int before = stream.bytesAvailable();
    EXPECT_THROW(stream.WriteUTF(longest + "x"), Engine::ArgumentOutOfRangeFailure);
    EXPECT_EQ(stream.bytesAvailable(), before) << "nothing is written";
}

TEST(ByteStream, ShortReadsFailAndKeepThePosition)
{
    ByteStream stream;
    stream.WriteByte(1);
    stream.WriteByte(2);
    stream.WriteByte(3);
    ExpectBytesAvailableFailure([&] { stream.ReadInt(); });
    EXPECT_EQ(stream.bytesAvailable(), 3);

    // The prefix promises 5 bytes but 3 are there. The failed read has to give back the two prefix
    // bytes, so 2 + 3 remain and the same read succeeds once the rest arrives.
    ByteStream utf;
    utf.WriteShort(5);
    utf.WriteUTFBytes("abc");
    ExpectBytesAvailableFailure([&] { utf.ReadUTF(); });
    EXPECT_EQ(utf.bytesAvailable(), 5) << "the length prefix stays unread";
    utf.WriteUTFBytes("de");
    EXPECT_EQ(utf.ReadUTF(), "abcde");
}

TEST(ByteStream, GrowthDropsReadBytesFirst)
{
    ByteStream stream(512);
    stream.WriteBytes(Bytes(300, 7));
    Bytes sink(200);
    stream.ReadBytes(sink);
    // Of 300 bytes 200 were read, so 100 are kept and 1000 come in: 1100 bytes, within the
    // expected capacity of 1536.
    stream.WriteBytes(Bytes(1000, 8));
    EXPECT_EQ(stream.capacity(), 1536);
    EXPECT_EQ(stream.bytesAvailable(), 1100);
    Bytes all = stream.ToArray();
    ASSERT_EQ(all.size(), 1100u) << "the 100 unread bytes moved to the front";
    EXPECT_EQ(all[99], 7);
    EXPECT_EQ(all[100], 8);

    ByteStream compacts(512);
    compacts.WriteBytes(Bytes(500, 1));
    compacts.ReadBytes(sink);
    // 300 unread and 200 new bytes fit in 512 only because the 200 already read are dropped; with
    // them 700 would be needed.
    compacts.WriteBytes(Bytes(200, 2));
    EXPECT_EQ(compacts.capacity(), 512) << "room was made without growing";
}

TEST(ByteStream, SkipFindClearAndPartialReads)
{
    // A negative capacity counts as zero.
    ByteStream stream(-5);
    EXPECT_EQ(stream.capacity(), 0);
    // The second argument is the offset into the source, so the stream receives 2, 3, 4, 5.
    stream.WriteBytes(Bytes{1, 2, 3, 4, 5}, 1);
    // The result is counted from the read position: 4 lies at 2 now and at 1 after one byte is
    // skipped.
    EXPECT_EQ(stream.Find(4), 2);
    EXPECT_EQ(stream.Find(9), -1);
    stream.Skip(1);
    EXPECT_EQ(stream.Find(4), 1);
    // A negative skip goes back, but stops at the start of the data, so the skipped byte can be
    // read again.
    stream.Skip(-10);
    EXPECT_EQ(stream.bytesAvailable(), 4);

    Bytes destination(6, 0);
    // Without a length the read fills the destination from the offset to its end, here three
    // bytes, and leaves 5 in the stream.
    stream.ReadBytes(destination, 3);
    EXPECT_EQ(destination, (Bytes{0, 0, 0, 2, 3, 4}));
    stream.Skip(100);
    EXPECT_EQ(stream.bytesAvailable(), 0);

    stream.Clear(true);
    EXPECT_EQ(stream.capacity(), 0);
    EXPECT_TRUE(stream.ToArray().empty());
    stream.WriteByte(9);
    EXPECT_EQ(stream.ReadByte(), 9);
}

// A negative offset or length gives the out-of-range failure; a range that does not fit its array,
// such as offset 1 with length 2 in two bytes, gives the argument failure. The count of 3 at the
// end shows that none of these calls used up or added a byte.
TEST(ByteStream, BadRangesFailBeforeAnythingMoves)
{
    ByteStream stream;
    stream.WriteBytes(Bytes{1, 2, 3});
    Bytes destination(2);
    EXPECT_THROW(stream.ReadBytes(destination, -1, 1), Engine::ArgumentOutOfRangeFailure);
    EXPECT_THROW(stream.ReadBytes(destination, 0, -1), Engine::ArgumentOutOfRangeFailure);
    EXPECT_THROW(stream.ReadBytes(destination, 1, 2), Engine::ArgumentFailure);
    EXPECT_THROW(stream.ReadBytes(destination, 3), Engine::ArgumentFailure);
    ExpectBytesAvailableFailure(
        [&]
        {
            // This destination is large enough, so the failure can only come from the stream's 3
            // bytes.
            Bytes big(4);
            stream.ReadBytes(big, 0, 4);
        });
    EXPECT_THROW(stream.WriteBytes(Bytes{1}, 0, -1), Engine::ArgumentOutOfRangeFailure);
    EXPECT_THROW(stream.WriteBytes(Bytes{1}, 1, 1), Engine::ArgumentFailure);
    EXPECT_THROW(stream.ReadMultiByte(1, "klingon"), Engine::ArgumentFailure);
    EXPECT_EQ(stream.bytesAvailable(), 3);
    stream.WriteBytes(Bytes{1}, 0, 0);
    EXPECT_EQ(stream.bytesAvailable(), 3);
}

// Writing a short at position 1 replaces two bytes, moves the position to 3 and leaves the length
// at 5, so the next read returns 4.
TEST(ByteArray, WritesGoToThePositionAndKeepTheRest)
{
    ByteArray array;
    array.WriteBytes(Bytes{1, 2, 3, 4, 5});
    array.setPosition(1);
    array.WriteShort(0x0909);
    EXPECT_EQ(array.length(), 5);
    EXPECT_EQ(array.position(), 3);
    EXPECT_EQ(array.ToArray(), (Bytes{1, 9, 9, 4, 5}));
    EXPECT_EQ(array.ReadByte(), 4);

    // A position past the end is allowed. The write at 8 then extends the length from 5 to 9, with
    // zeros at 5 to 7.
    array.setPosition(8);
    array.WriteByte(7);
    EXPECT_EQ(array.ToArray(), (Bytes{1, 9, 9, 4, 5, 0, 0, 0, 7})) << "a gap is zero";
    array.setPosition(-4);
    EXPECT_EQ(array.position(), 0);
    array.Skip(-4);
    EXPECT_EQ(array.position(), 0);
    // Past the end, the available count is 0 rather than negative.
    array.Skip(20);
    EXPECT_EQ(array.bytesAvailable(), 0);
    ExpectBytesAvailableFailure([&] { array.ReadByte(); });
}

TEST(ByteArray, LengthGrowsTheStorageAndShrinksTheData)
{
    ByteArray array;
    array.setLength(10);
    // The buffer spans the whole storage, not just the length: 10 bytes of data sit in 256.
    EXPECT_EQ(array.GetBuffer().size(), 256u);
    array.GetBuffer()[9] = 5;
    array.setLength(300);
    EXPECT_EQ(array.GetBuffer().size(), 512u);
    EXPECT_EQ(array.GetBuffer()[9], 5);
    // Shortening to 2 and growing to 12 stays within the same storage, so the old 5 at index 9
    // would reappear if the bytes were not zeroed.
    array.setLength(2);
    array.setLength(12);
    EXPECT_EQ(array.ToArray()[9], 0) << "bytes past a shortened length do not come back";
    array.setLength(-1);
    EXPECT_EQ(array.length(), 0);
    array.Clear();
    EXPECT_TRUE(array.GetBuffer().empty());

    ByteArray made(300);
    EXPECT_EQ(made.length(), 0);
    EXPECT_EQ(made.GetBuffer().size(), 300u);
    made.setLength(301);
    EXPECT_EQ(made.GetBuffer().size(), 600u) << "grows by doubling from the capacity it was made with";
    EXPECT_TRUE(ByteArray(-4).GetBuffer().empty());
}

// The arguments are source, destination and count. The first move overlaps itself: a plain forward
// copy would spread the 1 and give 1, 1, 1, 1. The third move writes 3 bytes at 5 and so extends
// the length from 6 to 8.
TEST(ByteArray, MoveCopiesWithinAndNeverShortens)
{
    ByteArray array;
    array.WriteBytes(Bytes{1, 2, 3, 4, 5, 6});
    array.Move(0, 1, 3);
    EXPECT_EQ(array.ToArray(), (Bytes{1, 1, 2, 3, 5, 6}));
    array.Move(4, 0, 2);
    EXPECT_EQ(array.length(), 6);
    EXPECT_EQ(array.ToArray(), (Bytes{5, 6, 2, 3, 5, 6}));
    array.Move(0, 5, 3);
    EXPECT_EQ(array.ToArray(), (Bytes{5, 6, 2, 3, 5, 5, 6, 2}));
    // The source range has to lie inside the length: 6 + 3 is 9, past the 8 bytes there.
    EXPECT_THROW(array.Move(6, 0, 3), Engine::ArgumentFailure);
    EXPECT_THROW(array.Move(-1, 0, 1), Engine::ArgumentOutOfRangeFailure);
    EXPECT_THROW(array.Move(0, 0, -1), Engine::ArgumentOutOfRangeFailure);
}

TEST(ByteArray, CopiesBetweenArraysAndWithinOne)
{
    ByteArray source;
    source.WriteBytes(Bytes{1, 2, 3, 4});
    source.setPosition(1);
    ByteArray target;
    target.WriteBytes(Bytes{9, 9, 9, 9, 9});
    // Reads two bytes from the source's position into the target at offset 1 and cuts off what the
    // target held beyond them. Without arguments, the next call takes the remaining byte and
    // replaces the whole content.
    source.ReadByteArray(target, 1, 2);
    EXPECT_EQ(target.ToArray(), (Bytes{9, 2, 3})) << "the target's length becomes offset + length";
    EXPECT_EQ(source.position(), 3);
    source.ReadByteArray(target);
    EXPECT_EQ(target.ToArray(), (Bytes{4}));
    ExpectBytesAvailableFailure([&] { source.ReadByteArray(target, 0, 1); });

    target.setPosition(1);
    // This direction starts at the given offset of the source and ignores its position, which is
    // already at the end. It copies 3 and 4 to the target's position 1.
    target.WriteByteArray(source, 2);
    EXPECT_EQ(target.ToArray(), (Bytes{4, 3, 4}));
    EXPECT_THROW(target.WriteByteArray(source, 3, 2), Engine::ArgumentFailure);

    // Source and target are the same object, so the range to copy has to be settled before the
    // length changes.
    ByteArray self;
    self.WriteBytes(Bytes{1, 2, 3});
    self.WriteByteArray(self);
    EXPECT_EQ(self.ToArray(), (Bytes{1, 2, 3, 1, 2, 3}));
    self.setPosition(0);
    self.ReadByteArray(self, 6, 3);
    EXPECT_EQ(self.ToArray(), (Bytes{1, 2, 3, 1, 2, 3, 1, 2, 3}));
    // The span passed in points into the storage that the write may have to replace. The content
    // stays a repeat of 1, 2, 3, so index 9 has to hold 1.
    for (int i = 0; i < 8; ++i)
        self.WriteBytes(self.GetBuffer().first(static_cast<std::size_t>(self.length())));
    EXPECT_EQ(self.ToArray()[9], 1) << "writing from the array's own storage survives its growth";
}

} // namespace

namespace
{

TEST(TextEncoding, NamedEncodingsReadAndWriteBack)
{
    struct Case
    {
        const char* encoding;
        std::string text;
        Bytes bytes;
    };
    // Plain "utf-16" means low byte first without a byte order mark; the character beyond U+FFFF
    // becomes the pair D83D, DE00.
    const Case cases[] = {
        {"utf-8", "\xC3\xA9", {0xC3, 0xA9}},
        {"ISO-8859-1", "\xC3\xA9", {0xE9}},
        {"us-ascii", "a", {'a'}},
        {"utf-16", "a\xF0\x9F\x98\x80", {'a', 0, 0x3D, 0xD8, 0x00, 0xDE}},
        {"utf-16be", "\xC3\xA9", {0x00, 0xE9}},
    };
    for (const Case& c : cases)
    {
        ByteStream stream;
        stream.WriteMultiByte(c.text, c.encoding);
        EXPECT_EQ(stream.ToArray(), c.bytes) << c.encoding;
        // The length passed for reading counts encoded bytes, not characters.
        EXPECT_EQ(stream.ReadMultiByte(static_cast<int>(c.bytes.size()), c.encoding), c.text) << c.encoding;
    }
    ByteStream damaged;
    // 0xFF cannot start a character and 0xC3 lacks its second byte; each becomes one replacement
    // character.
    damaged.WriteBytes(Bytes{'a', 0xFF, 0xC3});
    EXPECT_EQ(damaged.ReadUTFBytes(3), "a\xEF\xBF\xBD\xEF\xBF\xBD") << "bytes that are no UTF-8 read as U+FFFD";
    EXPECT_THROW(damaged.WriteMultiByte("x", "ebcdic"), Engine::ArgumentFailure);
}

} // namespace

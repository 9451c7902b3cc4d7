/*
 * Turns a checked slice of a byte vector into a gzip member, a zlib stream or an LZMA-alone file,
 * and back. The overloads taking a vector by reference forward to the pointer forms, which
 * validate the range through Slice and then pick a helper by algorithm. Deflate writes straight
 * into an output sized in advance, while Inflate and both LZMA directions loop over the shared
 * g_TempBuffer and append piece by piece. Library streams live for one call, so the buffer is the
 * one thing that calls share.
 */
#include "client/assets/Compression.h"

#include "base/Failure.h"

#include <array>
#include <cstring>
#include <lzma.h>
#include <span>
#include <zlib.h>

namespace
{
using Bytes = Compression::Bytes;

// Decompression reads through one buffer of this size, so output grows only as real data arrives.
constexpr std::size_t PieceSize = 4096;
// RunLzma fills it when compressing as well, so LZMA compression falls under the same one-thread
// rule as decompression. Its contents mean nothing between calls: both loops copy a piece out
// before the next one overwrites it.
std::array<std::uint8_t, PieceSize> g_TempBuffer;

// Window bits of zlib: 15 for a zlib stream, plus 16 for a gzip member.
constexpr int ZlibWindow = 15;
constexpr int GzipWindow = 15 + 16;

// LZMA-alone header: lc 3, lp 0, pb 2, dictionary 4 MiB.
constexpr std::size_t LzmaHeaderSize = 13;
constexpr std::uint32_t LzmaDictionary = 1u << 22;

// Gives a view into the caller's vector, not a copy, so the vector must stay unchanged until the
// helper has returned.
std::span<const std::uint8_t> Slice(const Bytes* buffer, int index, int length)
{
    if (!buffer)
        throw Engine::ArgumentFailure("ArgumentNull_Buffer (buffer)");
    if (index < 0 || length < 0)
        throw Engine::ArgumentOutOfRangeFailure(std::string("ArgumentOutOfRange_NeedNonNegNum (") +
                                                (index < 0 ? "index" : "length") + ")");
    // Subtracting in 64 bits avoids the overflow that index + length could cause in int. With 10
    // bytes, index 8 and length 3, 10 - 8 = 2 is less than 3 and fails; index 10 with length 0
    // passes as an empty slice.
    if (static_cast<std::int64_t>(buffer->size()) - index < length)
        throw Engine::ArgumentFailure("Argument_InvalidOffLen");
    return {buffer->data() + index, static_cast<std::size_t>(length)};
}

Bytes Deflate(std::span<const std::uint8_t> input, int windowBits)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Engine::InvalidOperationFailure("the zlib compressor cannot start");
    // deflateBound gives the worst-case size for the settings chosen in deflateInit2, so it has to
    // come after it. Incompressible input can grow, and the bound leaves room for that, which lets
    // a single Z_FINISH call complete the stream.
    Bytes output(deflateBound(&stream, static_cast<uLong>(input.size())));
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    const int status = deflate(&stream, Z_FINISH);
    output.resize(stream.total_out);
    deflateEnd(&stream);
    // Tested after deflateEnd, so that the stream's memory is released on this failure path too.
    if (status != Z_STREAM_END)
        throw Engine::InvalidOperationFailure("the zlib compressor did not finish");
    return output;
}

// Decodes piece by piece because neither format lets the output size be known before decoding.
// `windowBits` must match the form, since a gzip header is rejected by the plain zlib setting and
// the reverse; `form` serves the error message alone.
Bytes Inflate(std::span<const std::uint8_t> input, int windowBits, const char* form)
{
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK)
        throw Engine::InvalidOperationFailure("the zlib decompressor cannot start");
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    Bytes output;
    int status = Z_OK;
    while (status == Z_OK)
    {
        stream.next_out = g_TempBuffer.data();
        stream.avail_out = PieceSize;
        status = inflate(&stream, Z_NO_FLUSH);
        // next_out has moved past the last byte produced, so a partly filled piece adds just its
        // real bytes. An output of 10,000 bytes arrives as 4096, 4096 and 1808.
        output.insert(output.end(), g_TempBuffer.data(), stream.next_out);
        // When truncated input runs out, inflate can make no progress and reports Z_BUF_ERROR with
        // room left in the piece. Leaving here prevents an endless loop, and the status then fails
        // the end-of-stream test below.
        if (status == Z_BUF_ERROR && stream.avail_out != 0)
            break;
        if (status == Z_BUF_ERROR)
            status = Z_OK;
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        throw Engine::FormatFailure(std::string(form) + " data is truncated or corrupt");
    return output;
}

// The preset fills the fields not set here. lc, lp and pb also determine the first header byte,
// (pb * 5 + lp) * 9 + lc = (2 * 5 + 0) * 9 + 3 = 93, and the dictionary size fills the next four,
// so changing them changes the written header.
lzma_options_lzma LzmaOptions()
{
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
    options.dict_size = LzmaDictionary;
    options.lc = 3;
    options.lp = 0;
    options.pb = 2;
    options.nice_len = 32;
    options.mf = LZMA_MF_BT4;
    options.mode = LZMA_MODE_NORMAL;
    return options;
}

// Runs a stream to its end, reading all of `input`; false when the stream stops short or fails.
bool RunLzma(lzma_stream& stream, std::span<const std::uint8_t> input, Bytes& output, std::uint64_t limit)
{
    stream.next_in = input.data();
    stream.avail_in = input.size();
    for (;;)
    {
        stream.next_out = g_TempBuffer.data();
        stream.avail_out = PieceSize;
        // LZMA_FINISH is right from the first call because the whole input is already supplied. On
        // truncated input liblzma ends with a status other than LZMA_OK once it can make no more
        // progress, so the loop terminates.
        const lzma_ret status = lzma_code(&stream, LZMA_FINISH);
        output.insert(output.end(), g_TempBuffer.data(), stream.next_out);
        if (output.size() > limit)
            return false;
        if (status == LZMA_STREAM_END)
            return true;
        if (status != LZMA_OK)
            return false;
    }
}

Bytes LzmaCompress(std::span<const std::uint8_t> input)
{
    lzma_options_lzma options = LzmaOptions();
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&stream, &options) != LZMA_OK)
        throw Engine::InvalidOperationFailure("the LZMA compressor cannot start");
    Bytes output;
    const bool finished = RunLzma(stream, input, output, UINT64_MAX);
    lzma_end(&stream);
    if (!finished || output.size() < LzmaHeaderSize)
        throw Engine::InvalidOperationFailure("the LZMA compressor did not finish");
    // The encoder writes "unknown size" (all ones); the header carries the real length instead.
    std::uint64_t size = input.size();
    // The length sits after the property byte and the four dictionary bytes, lowest byte first.
    // For 300 bytes (0x12C), output[5] becomes 0x2C, output[6] becomes 0x01 and the other six
    // become 0.
    for (std::size_t i = 0; i < 8; ++i)
        output[5 + i] = static_cast<std::uint8_t>(size >> (8 * i));
    return output;
}

Bytes LzmaUncompress(std::span<const std::uint8_t> input)
{
    if (input.size() < LzmaHeaderSize)
        throw Engine::FormatFailure("LZMA data is shorter than its header");
    std::uint64_t size = 0;
    // Each byte is widened to 64 bits before the shift, as shifting a promoted int by 32 or more
    // would be undefined.
    for (std::size_t i = 0; i < 8; ++i)
        size |= std::uint64_t{input[5 + i]} << (8 * i);
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_decoder(&stream, UINT64_MAX) != LZMA_OK)
        throw Engine::InvalidOperationFailure("the LZMA decompressor cannot start");
    // The declared size bounds the output but is never allocated up front: the output grows with real data.
    // All ones (-1) means the length is unknown and the stream carries an end marker, as the xz program writes.
    const bool sized = size != UINT64_MAX;
    Bytes output;
    const bool finished = RunLzma(stream, input, output, size);
    lzma_end(&stream);
    // For a declared length the output must match it exactly: a header saying 300 with 299 bytes
    // decoded is a failure.
    if (!finished || (sized && output.size() != size))
        throw Engine::FormatFailure("LZMA data is truncated or corrupt");
    return output;
}
} // namespace

Compression::Bytes Compression::Compress(const Bytes* buffer, int index, int length, Algorithm algorithm)
{
    const auto input = Slice(buffer, index, length);
    switch (algorithm)
    {
    case Algorithm::ZLIB:
        return Deflate(input, ZlibWindow);
    case Algorithm::GZIP:
        return Deflate(input, GzipWindow);
    case Algorithm::LZMA:
        return LzmaCompress(input);
    }
    return *buffer;
}

Compression::Bytes Compression::Compress(const Bytes& buffer, Algorithm algorithm)
{
    return Compress(&buffer, 0, static_cast<int>(buffer.size()), algorithm);
}

Compression::Bytes Compression::Uncompress(const Bytes* buffer, int index, int length, Algorithm algorithm)
{
    const auto input = Slice(buffer, index, length);
    switch (algorithm)
    {
    case Algorithm::ZLIB:
        return Inflate(input, ZlibWindow, "zlib");
    case Algorithm::GZIP:
        return Inflate(input, GzipWindow, "gzip");
    case Algorithm::LZMA:
        return LzmaUncompress(input);
    }
    return *buffer;
}

Compression::Bytes Compression::Uncompress(const Bytes& buffer, Algorithm algorithm)
{
    return Uncompress(&buffer, 0, static_cast<int>(buffer.size()), algorithm);
}

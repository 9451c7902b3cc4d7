#pragma once

#include <cstdint>
#include <vector>

/// Whole-buffer compression in three standard forms: gzip members, zlib streams and LZMA-alone files (5 property
/// bytes, the uncompressed length as 8 little-endian bytes, the raw stream), readable by `gzip` and
/// `xz --format=lzma`. Decompression accepts only complete input: truncated or corrupt data is a failure and no
/// partial result is ever returned. One thread at a time (the decompressors share one work buffer).
class Compression
{
public:
    using Bytes = std::vector<std::uint8_t>;

    enum class Algorithm
    {
        GZIP = 0,
        LZMA = 1,
        ZLIB = 2,
    };

    /// Compresses bytes [index, index + length) of `buffer`; a null buffer or a slice outside it is an argument
    /// failure. An unknown algorithm gives the input unchanged.
    static Bytes Compress(const Bytes* buffer, int index, int length, Algorithm algorithm = Algorithm::GZIP);
    static Bytes Compress(const Bytes& buffer, Algorithm algorithm = Algorithm::GZIP);

    /// Decompresses bytes [index, index + length) of `buffer`, with the same checks; bad data is a format failure.
    static Bytes Uncompress(const Bytes* buffer, int index, int length, Algorithm algorithm = Algorithm::GZIP);
    static Bytes Uncompress(const Bytes& buffer, Algorithm algorithm = Algorithm::GZIP);
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Whole-file reads and writes, single-file copy and move, and copy or move of a folder's matching files, for
/// scripts' own files under the storage paths. A missing source is nothing to do (reads give nothing); any other
/// file-system fault is an IO failure naming the path. Copying or moving a file onto itself does nothing, and a
/// failed move leaves the old destination in place. Blocks the calling thread.
class FileHelper
{
public:
    using Bytes = std::vector<std::uint8_t>;

    static std::optional<Bytes> ReadBytes(const std::string& path);
    /// The file as UTF-8 text, without a leading byte-order mark.
    static std::optional<std::string> ReadString(const std::string& path);
    /// Creates the missing parent folders, then replaces the file.
    static void WriteBytes(const std::string& path, const Bytes& bytes);
    /// The same, writing the text after a UTF-8 byte-order mark.
    static void WriteString(const std::string& path, const std::string& text);

    static void Copy(const std::string& source, const std::string& destination);
    static void Move(const std::string& source, const std::string& destination);

    /// Copies every file of `source` whose name matches `pattern` ("*" and "?"), with `recursive` also those of
    /// its sub-folders, to the same relative place under `destination`. Trailing slashes and backslashes of both
    /// folders are ignored. A missing source does nothing; a missing destination is created, its sub-folders are
    /// not (a file whose folder is missing there fails).
    static void PathCopy(const std::string& source, const std::string& destination, const std::string& pattern,
                         bool recursive);
    /// The same walk, moving the files.
    static void PathMove(const std::string& source, const std::string& destination, const std::string& pattern,
                         bool recursive);
};

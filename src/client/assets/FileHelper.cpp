/*
 * Reads, writes, copies and moves files for callers that treat a missing source as nothing to do.
 * The public methods test the source and hand over to file-local helpers; the folder operations
 * share Walk, which lists the matching files and passes each source and target pair to CopyOne or
 * MoveOne. Helpers use the error-code forms of std::filesystem for their main steps and turn a
 * reported error into an IOFailure through Fail. No state is kept between calls.
 */
#include "client/assets/FileHelper.h"

#include "base/Failure.h"

#include <filesystem>
#include <fnmatch.h>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace
{
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

[[noreturn]] void Fail(const std::string& what, const std::string& path, const std::error_code& error)
{
    throw Engine::IOFailure(what + " '" + path + "': " + error.message());
}

// A missing path, a folder and a path that cannot be examined all give false, which is why the
// public methods treat them alike. A symbolic link to a regular file counts as a file.
bool IsFile(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// True when both names lead to the same existing file, so that replacing one would destroy the other.
bool SameFile(const std::string& a, const std::string& b)
{
    // Comparing the files instead of the strings catches different spellings such as "a/x" and
    // "a/./x", and links. If the destination does not exist yet the result is false, so the copy
    // or move goes ahead.
    std::error_code error;
    return fs::equivalent(a, b, error);
}

void Write(const std::string& path, std::string_view head, const void* data, std::size_t size)
{
    const fs::path file(path);
    std::error_code error;
    // A bare file name such as "save.txt" has no parent, and asking for an empty folder path would
    // be an error. Folders that already exist are not an error.
    if (file.has_parent_path())
        fs::create_directories(file.parent_path(), error);
    if (error)
        Fail("cannot create the folder of", path, error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(head.data(), static_cast<std::streamsize>(head.size()));
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out)
        throw Engine::IOFailure("cannot write '" + path + "'");
}

void CopyOne(const std::string& source, const std::string& destination)
{
    // copy_file reports an error when both paths are the same file, so this test is what makes a
    // self-copy do nothing.
    if (SameFile(source, destination))
        return;
    std::error_code error;
    fs::copy_file(source, destination, fs::copy_options::overwrite_existing, error);
    if (error)
        Fail("cannot copy to", destination, error);
}

// A rename cannot cross file systems: the file is copied beside the destination and renamed over it, and only
// then is the source removed, so that a move that fails still leaves the old destination and the source.
void MoveAcross(const std::string& source, const std::string& destination)
{
    const std::string part = destination + ".moving";
    std::error_code error;
    fs::copy_file(source, part, fs::copy_options::overwrite_existing, error);
    if (!error)
        fs::rename(part, destination, error);
    if (error)
    {
        // The clean-up gets its own error code so that removing the partial file cannot overwrite
        // the reason reported by Fail.
        std::error_code ignored;
        fs::remove(part, ignored);
        Fail("cannot move to", destination, error);
    }
    // By now the destination is complete. If the removal fails, both files exist and the failure
    // names the source.
    fs::remove(source, error);
    if (error)
        Fail("cannot remove the moved file", source, error);
}

// rename() replaces the destination in one step, so the old destination survives a move that fails.
void MoveOne(const std::string& source, const std::string& destination)
{
    if (SameFile(source, destination))
        return;
    std::error_code error;
    fs::rename(source, destination, error);
    // This is the one rename error with a fallback; others, such as a missing destination folder,
    // are reported at once.
    if (error == std::errc::cross_device_link)
        MoveAcross(source, destination);
    else if (error)
        Fail("cannot move to", destination, error);
}

// Turns "data/maps//" into "data/maps". The backslash needs handling by hand because a POSIX path
// takes it as an ordinary character of the name.
std::string TrimSeparators(std::string path)
{
    while (!path.empty() && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    return path;
}

// Pairs each matching file with its place under `destination` and calls `visit(source, target)`. A
// failure thrown by `visit` ends the walk, and files handled before it stay copied or moved.
template <class Visit>
void Walk(const std::string& source, const std::string& destination, const std::string& pattern, bool recursive,
          Visit visit)
{
    std::error_code error;
    if (!fs::is_directory(source, error))
        return;
    fs::create_directories(destination, error);
    if (error)
        Fail("cannot create", destination, error);
    std::vector<fs::path> files;
    auto take = [&](const fs::directory_entry& entry)
    {
        // The pattern is matched against the file name alone, not its folder. With flags 0, "*"
        // also matches names that begin with a dot, and a result of 0 means a match.
        if (entry.is_regular_file() && fnmatch(pattern.c_str(), entry.path().filename().c_str(), 0) == 0)
            files.push_back(entry.path());
    };
    // Listed before any file is touched, so that a move into the source folder is not walked again.
    if (recursive)
        for (const auto& entry : fs::recursive_directory_iterator(source, error))
            take(entry);
    else
        for (const auto& entry : fs::directory_iterator(source, error))
            take(entry);
    if (error)
        Fail("cannot list", source, error);
    for (const fs::path& file : files)
    {
        // With source "in" and destination "out", "in/a/x.txt" has the relative folder "a" and
        // goes to "out/a/x.txt". A file directly in "in" gives ".", which is left out so that the
        // target is "out/x.txt".
        const fs::path relative = fs::relative(file.parent_path(), source);
        const fs::path target = relative == "." ? fs::path(destination) / file.filename()
                                                : fs::path(destination) / relative / file.filename();
        visit(file.string(), target.string());
    }
}
} // namespace

std::optional<FileHelper::Bytes> FileHelper::ReadBytes(const std::string& path)
{
    // Callers can tell the two cases apart: a missing file gives no value, an empty file gives an
    // empty vector.
    if (!IsFile(path))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw Engine::IOFailure("cannot read '" + path + "'");
    return bytes;
}

std::optional<std::string> FileHelper::ReadString(const std::string& path)
{
    auto bytes = ReadBytes(path);
    if (!bytes)
        return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    // Undoes what WriteString adds, so text written there reads back unchanged: "hi" takes five
    // bytes on disk and returns as two. A file holding just the mark gives an empty string, not a
    // missing value.
    if (text.starts_with(ByteOrderMark))
        text.erase(0, ByteOrderMark.size());
    return text;
}

void FileHelper::WriteBytes(const std::string& path, const Bytes& bytes)
{
    Write(path, {}, bytes.data(), bytes.size());
}

void FileHelper::WriteString(const std::string& path, const std::string& text)
{
    Write(path, ByteOrderMark, text.data(), text.size());
}

void FileHelper::Copy(const std::string& source, const std::string& destination)
{
    if (IsFile(source))
        CopyOne(source, destination);
}

// The destination's folder must already exist, unlike with the write methods; if it is missing the
// rename fails and the source stays where it was.
void FileHelper::Move(const std::string& source, const std::string& destination)
{
    if (IsFile(source))
        MoveOne(source, destination);
}

void FileHelper::PathCopy(const std::string& source, const std::string& destination, const std::string& pattern,
                          bool recursive)
{
    Walk(TrimSeparators(source), TrimSeparators(destination), pattern, recursive, &CopyOne);
}

void FileHelper::PathMove(const std::string& source, const std::string& destination, const std::string& pattern,
                          bool recursive)
{
    // Moves files only, so the source folder and its sub-folders remain, even when emptied.
    Walk(source, destination, pattern, recursive, &MoveOne);
}

/*
 * Builds a ZIP file through libzip: open, add each entry with a fixed time and compression, then
 * close, which does the actual writing. Every failure ends in an IOFailure that names the path,
 * after the libzip handle is released.
 */
#include "content/ArchiveWriter.h"

#include "base/Failure.h"

#include <zip.h>

namespace Engine
{
namespace
{
// 2020-01-01 00:00 local time in DOS terms: any fixed value keeps the output reproducible.
constexpr time_t FixedTime = 1577836800;

[[noreturn]] void Fail(const std::string& path, zip_t* zip)
{
    // The text belongs to the archive handle, so it is copied before zip_discard frees that
    // handle.
    const std::string reason = zip_strerror(zip);
    zip_discard(zip);
    throw IOFailure(path + ": cannot write the archive (" + reason + ")");
}
} // namespace

void ArchiveWriter::Write(const std::string& path, const std::map<std::string, std::string>& entries)
{
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
    {
        zip_error_t reason;
        zip_error_init_with_code(&reason, error);
        const std::string text = zip_error_strerror(&reason);
        zip_error_fini(&reason);
        throw IOFailure(path + ": cannot create the archive (" + text + ")");
    }
    for (const auto& [name, bytes] : entries)
    {
        // The last argument, 0, leaves the bytes with the caller: libzip reads them only in
        // zip_close, so `entries` must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        if (!source)
            Fail(path, zip);
        const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0)
        {
            // The archive owns the source only once the add succeeds; until then it must be freed
            // here.
            zip_source_free(source);
            Fail(path, zip);
        }
        const auto entry = static_cast<zip_uint64_t>(index);
        if (zip_file_set_mtime(zip, entry, FixedTime, 0) != 0 ||
            zip_set_file_compression(zip, entry, ZIP_CM_DEFLATE, 9) != 0)
            Fail(path, zip);
    }
    // A failed close leaves the handle alive, so Fail can still read its error and discard it.
    if (zip_close(zip) != 0)
        Fail(path, zip);
}

} // namespace Engine

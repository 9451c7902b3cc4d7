// The library's file copy, which also turns keyed packaged files into plain ones on the way.

#include "lua/native/KeyedForm.h"
#include "lua/native/LibrarySettings.h"
#include "lua/native/NativeFile.h"
#include "lua/native/VelkScript.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <new>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
using Engine::KeyedForm;

/// A new file written beside its final place and moved there in one step when complete, so that a reader never
/// sees half a file and a failed copy leaves the old destination as it was.
class ReplacingFile
{
public:
    explicit ReplacingFile(std::string destination)
        : m_Destination(std::move(destination)), m_Temporary(m_Destination + ".XXXXXX")
    {
        m_Descriptor = ::mkostemp(m_Temporary.data(), O_CLOEXEC);
        if (m_Descriptor >= 0)
            ::fchmod(m_Descriptor, 0644);
    }
    ~ReplacingFile()
    {
        if (m_Descriptor < 0)
            return;
        ::close(m_Descriptor);
        ::unlink(m_Temporary.c_str());
    }
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    bool IsOpen() const noexcept { return m_Descriptor >= 0; }

    bool Write(std::span<const std::uint8_t> bytes) noexcept
    {
        while (!bytes.empty())
        {
            const ssize_t count = ::write(m_Descriptor, bytes.data(), bytes.size());
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                return false;
            bytes = bytes.subspan(static_cast<std::size_t>(count));
        }
        return true;
    }

    /// Moves the rest of the file behind `source` into this one inside the kernel, without passing the bytes
    /// through this process. False when the kernel cannot do that here; the caller then goes on piece by piece
    /// from wherever this stopped, since both positions have moved with what was copied.
    bool CopyRestOf(int source) noexcept
    {
        for (;;)
        {
            const ssize_t count = ::copy_file_range(source, nullptr, m_Descriptor, nullptr, std::size_t{1} << 30, 0);
            if (count == 0)
                return true;
            if (count < 0 && errno != EINTR)
                return false;
        }
    }

    bool Commit() noexcept
    {
        const int descriptor = m_Descriptor;
        m_Descriptor = -1;
        if (::close(descriptor) == 0 && ::rename(m_Temporary.c_str(), m_Destination.c_str()) == 0)
            return true;
        ::unlink(m_Temporary.c_str());
        return false;
    }

private:
    std::string m_Destination;
    std::string m_Temporary;
    int m_Descriptor = -1;
};

constexpr std::size_t PieceSize = std::size_t{64} * 1024;

// Checks the header of a keyed source against the key; nothing when the source cannot be decoded.
std::optional<Engine::KeyedBodyDecoder> StartDecoding(std::span<const std::uint8_t> header, std::uint64_t fileSize)
{
    const auto key = Engine::LibrarySettings::ScriptKey();
    KeyedForm::Header fields;
    if (!key || KeyedForm::ReadHeader(header, *key, fileSize - header.size(), fields) != Engine::KeyedStatus::Intact)
        return std::nullopt;
    return Engine::KeyedBodyDecoder(fields, *key);
}

int Copy(const char* sourcePath, const char* destinationPath, int kind)
{
    Engine::NativeFile source(Engine::LibrarySettings::Resolve(sourcePath));
    if (!source.IsOpen())
        return LUAX_COPY_NO_SOURCE;

    // The first bytes tell whether the source is keyed; a keyed header is checked before anything is written.
    std::vector<std::uint8_t> piece(PieceSize);
    std::span<std::uint8_t> prefix(piece.data(), std::min<std::uint64_t>(source.Size(), KeyedForm::HeaderSize));
    if (!source.ReadExactly(prefix))
        return LUAX_COPY_NO_SOURCE;
    std::optional<Engine::KeyedBodyDecoder> decoder;
    if (kind == LUAX_FILE_DECODED && KeyedForm::HasMagic(prefix))
    {
        decoder = StartDecoding(prefix, source.Size());
        if (!decoder)
            return LUAX_COPY_UNDECODABLE;
        prefix = {};
    }

    ReplacingFile destination(destinationPath);
    if (!destination.IsOpen() || !destination.Write(prefix))
        return LUAX_COPY_NO_DESTINATION;
    if (!decoder && destination.CopyRestOf(source.descriptor()))
        return destination.Commit() ? LUAX_COPY_OK : LUAX_COPY_NO_DESTINATION;
    for (;;)
    {
        const std::ptrdiff_t count = source.ReadSome(piece);
        if (count < 0)
            return LUAX_COPY_NO_SOURCE;
        if (count == 0)
            break;
        const std::span<std::uint8_t> chunk(piece.data(), static_cast<std::size_t>(count));
        if (decoder)
            decoder->Decode(chunk);
        if (!destination.Write(chunk))
            return LUAX_COPY_NO_DESTINATION;
    }
    if (decoder && !decoder->Intact())
        return LUAX_COPY_UNDECODABLE;
    return destination.Commit() ? LUAX_COPY_OK : LUAX_COPY_NO_DESTINATION;
}
} // namespace

LUAX_API int luaX_copyFile(const char* source, const char* destination, int kind)
{
    if (kind != LUAX_FILE_STORED && kind != LUAX_FILE_DECODED)
        return LUAX_COPY_BAD_KIND;
    if (!source)
        return LUAX_COPY_NO_SOURCE;
    if (!destination || !*destination)
        return LUAX_COPY_NO_DESTINATION;
    try
    {
        return Copy(source, destination, kind);
    }
    catch (const std::bad_alloc&)
    {
        return LUAX_COPY_NO_DESTINATION;
    }
}

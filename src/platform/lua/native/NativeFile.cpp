#include "lua/native/NativeFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine
{

NativeFile::NativeFile(const std::string& path)
{
    m_Descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_Descriptor < 0)
        return;
    struct stat status
    {
    };
    if (::fstat(m_Descriptor, &status) != 0 || !S_ISREG(status.st_mode))
    {
        ::close(m_Descriptor);
        m_Descriptor = -1;
        return;
    }
    m_Size = static_cast<std::uint64_t>(status.st_size);
}

NativeFile::~NativeFile()
{
    if (m_Descriptor >= 0)
        ::close(m_Descriptor);
}

bool NativeFile::ReadExactly(std::span<std::uint8_t> bytes) noexcept
{
    while (!bytes.empty())
    {
        const std::ptrdiff_t count = ReadSome(bytes);
        if (count <= 0)
            return false;
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
    return true;
}

std::ptrdiff_t NativeFile::ReadSome(std::span<std::uint8_t> bytes) noexcept
{
    if (m_Descriptor < 0)
        return -1;
    for (;;)
    {
        const ssize_t count = ::read(m_Descriptor, bytes.data(), bytes.size());
        if (count >= 0 || errno != EINTR)
            return count;
    }
}

} // namespace Engine

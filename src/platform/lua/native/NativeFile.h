#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace Engine
{

/// A regular file opened for reading by the library's readers, closed with the object. A folder, a device or a
/// missing file does not open. Each object belongs to one thread; any thread may make one.
class NativeFile
{
public:
    explicit NativeFile(const std::string& path);
    ~NativeFile();
    NativeFile(const NativeFile&) = delete;
    NativeFile& operator=(const NativeFile&) = delete;

    bool IsOpen() const noexcept { return m_Descriptor >= 0; }
    /// The open file's descriptor, for calls that take one; owned by this object.
    int descriptor() const noexcept { return m_Descriptor; }
    /// The size when the file was opened.
    std::uint64_t Size() const noexcept { return m_Size; }

    /// Fills all of `bytes` from the current position; false on a read error or when the file ends first.
    bool ReadExactly(std::span<std::uint8_t> bytes) noexcept;
    /// Reads at most `bytes.size()` bytes: the count, 0 at the end, -1 on a read error.
    std::ptrdiff_t ReadSome(std::span<std::uint8_t> bytes) noexcept;

private:
    int m_Descriptor = -1;
    std::uint64_t m_Size = 0;
};

} // namespace Engine

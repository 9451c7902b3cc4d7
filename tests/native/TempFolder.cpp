/*
 * Makes a uniquely named folder under the system's temporary directory, reads and writes files in
 * it by relative name, and deletes the tree on destruction. The byte and text forms of writing
 * share one path.
 */
#include "native/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Testing
{

TempFolder::TempFolder()
{
    // mkdtemp replaces the six X characters inside this buffer, so it has to be a writable string,
    // and the path is taken from it only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "velk-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_Path = pattern;
}

TempFolder::~TempFolder()
{
    // With an error code, remove_all reports a failed deletion there instead of throwing out of
    // the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

std::string TempFolder::operator/(std::string_view name) const
{
    return (m_Path / name).string();
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const
{
    const std::filesystem::path path = m_Path / name;
    std::filesystem::create_directories(path.parent_path());
    // The stream closes when the method returns, so the caller finds the complete file on disk.
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

std::string TempFolder::Write(std::string_view name, const std::vector<std::uint8_t>& bytes) const
{
    return Write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<std::uint8_t>> TempFolder::Read(std::string_view name) const
{
    std::ifstream in(m_Path / name, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> TempFolder::Names() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_Path))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order; sorting lets tests compare the result with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::uint8_t> Bytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

} // namespace Testing

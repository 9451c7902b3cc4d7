#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Testing
{

/// A fresh folder for one test, removed with everything in it when the test ends.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    /// The full path of `name` inside the folder, as text.
    std::string operator/(std::string_view name) const;

    /// Writes a file (making its folders) and returns its full path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    std::string Write(std::string_view name, const std::vector<std::uint8_t>& bytes) const;
    /// The file's bytes, or nothing when it does not exist.
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name) const;
    /// The names of the files directly inside the folder, sorted.
    std::vector<std::string> Names() const;

private:
    std::filesystem::path m_Path;
};

std::vector<std::uint8_t> Bytes(std::string_view text);

} // namespace Testing

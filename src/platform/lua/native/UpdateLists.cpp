// The stored-file lists of the two update modes: text files in the data folder, one entry a line, the key and the
// stored path separated by a tab. A line is handed over as it stands, so that a line without a tab gives the key
// alone; what an odd count means is the caller's concern.

#include "lua/native/LibrarySettings.h"
#include "lua/native/NativeFile.h"
#include "lua/native/VelkScript.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

namespace
{
std::vector<std::string_view> SplitEntries(std::string_view text)
{
    std::vector<std::string_view> items;
    while (!text.empty())
    {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        const std::size_t tab = line.find('\t');
        items.push_back(line.substr(0, tab));
        if (tab != std::string_view::npos)
            items.push_back(line.substr(tab + 1));
    }
    return items;
}

char* CopyText(std::string_view text)
{
    auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (!copy)
        throw std::bad_alloc();
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
}

// Hands the items over as the C caller frees them: each text, then the array.
char** CopyList(const std::vector<std::string_view>& items)
{
    auto** list = static_cast<char**>(std::calloc(items.size() + 1, sizeof(char*)));
    if (!list)
        throw std::bad_alloc();
    try
    {
        for (std::size_t i = 0; i < items.size(); ++i)
            list[i] = CopyText(items[i]);
    }
    catch (const std::bad_alloc&)
    {
        for (std::size_t i = 0; i < items.size(); ++i)
            std::free(list[i]);
        std::free(list);
        throw;
    }
    return list;
}

char** ReadList(const char* fileName, int* count)
{
    if (!count)
        return nullptr;
    *count = 0;
    const std::string folder = Engine::LibrarySettings::DataDirectory();
    if (folder.empty())
        return nullptr;
    Engine::NativeFile file(folder + "/" + fileName);
    if (!file.IsOpen() || file.Size() > INT_MAX)
        return nullptr;
    std::string text(file.Size(), '\0');
    if (!file.ReadExactly({reinterpret_cast<std::uint8_t*>(text.data()), text.size()}))
        return nullptr;
    const std::vector<std::string_view> items = SplitEntries(text);
    if (items.size() > INT_MAX)
        return nullptr;
    char** list = CopyList(items);
    *count = static_cast<int>(items.size());
    return list;
}

char** ReadListSafely(const char* fileName, int* count)
{
    try
    {
        return ReadList(fileName, count);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}
} // namespace

LUAX_API char** luaX_getUpdateData(int* count)
{
    return ReadListSafely("HotUpdate.list", count);
}

LUAX_API char** luaX_getPkgUpdateData(int* count)
{
    return ReadListSafely("PkgUpdate.list", count);
}

LUAX_API void luaX_setDataDirectory(const char* directory)
{
    Engine::LibrarySettings::SetDataDirectory(directory ? directory : "");
}

// Text look-up and the reading of text tables.
#include "base/Log.h"
#include "client/assets/Assets.h"
#include "client/ui/locale/LocaleState.h"
#include "client/ui/locale/Localizable.h"
#include "content/DataAsset.h"
#include "content/TextAsset.h"

namespace Velk
{
namespace
{
using LocaleStore::Unescape;

// Tells whether a white-space character starts at `at`, which must lie inside the text. `length`
// gets its size in bytes and is written only on success.
bool IsSpaceAt(std::string_view text, std::size_t at, std::size_t& length)
{
    static constexpr std::string_view kWide[] = {"\xC2\xA0", "\xE3\x80\x80"}; // no-break space, ideographic space
    const char c = text[at];
    if (c == ' ' || (c >= '\t' && c <= '\r'))
    {
        length = 1;
        return true;
    }
    // `substr` shortens itself near the end, so a cut-off sequence compares unequal instead of
    // reading past the text.
    for (std::string_view wide : kWide)
        if (text.substr(at, wide.size()) == wide)
        {
            length = wide.size();
            return true;
        }
    return false;
}

std::string Trimmed(std::string_view text)
{
    std::size_t length = 0;
    while (!text.empty() && IsSpaceAt(text, 0, length))
        text.remove_prefix(length);
    for (bool trimmed = true; trimmed && !text.empty();)
    {
        trimmed = false;
        // Going backwards, the start of the last UTF-8 character is unknown, so widths of 1 to 3
        // bytes are tried. The space found must fill the width exactly: in "a b" the width 2
        // starts at a space of length 1, so nothing is cut. "OK" plus an ideographic space matches
        // at width 3 and leaves "OK".
        for (std::size_t width = 1; width <= 3 && width <= text.size(); ++width)
            if (IsSpaceAt(text, text.size() - width, length) && length == width)
            {
                text.remove_suffix(width);
                trimmed = true;
                break;
            }
    }
    return std::string(text);
}

// The pointer goes into the table and holds only while that entry stays there.
const std::string* Find(const Locale::TextTable& table, const std::string& key)
{
    auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

// The reverse of `Unescape` for line feeds, used to match keys that files hold with a written
// "\n".
std::string Escaped(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + 8);
    for (const char c : text)
        out += c == '\n' ? std::string_view("\\n") : std::string_view(&c, 1);
    return out;
}

std::string Finish(const std::string& text, const std::vector<FormatArgument>& arguments)
{
    // Without arguments the text skips the formatter, so "{0}" and "{{" appear as written.
    return arguments.empty() ? text : CompositeFormat::Format(text, arguments);
}

void ReadRecords(const std::string& path, Locale::TextTable& table)
{
    auto data = Assets::LoadAsset<Engine::DataAsset>(path);
    if (!data)
        return;
    if (auto records = data->Get<Localizable>())
        for (const Localizable::KeyValue& record : records->strings)
            table[record.key] = record.value;
    else
        Engine::Log::Warning("'" + path + "' holds no Localizable record");
}

// Lines of "key=text"; the key ends at the first "=", and nothing is trimmed.
void ReadLines(const std::string& path, Locale::TextTable& table)
{
    auto asset = Assets::LoadAsset<Engine::TextAsset>(path);
    if (!asset)
        return;
    const std::string_view text = asset->text();
    std::size_t start = 0;
    // `<=` lets an empty last line through, which has no "=" and is ignored. `start` then becomes
    // size + 1 and ends the loop.
    while (start <= text.size())
    {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        if (const std::size_t equals = line.find('='); equals != std::string_view::npos)
            table[std::string(line.substr(0, equals))] = Unescape(std::string(line.substr(equals + 1)));
        start = end + 1;
    }
}
} // namespace

void Locale::Load(const std::string& language, const std::vector<std::string>& files)
{
    // Filled aside and handed over whole, so no handler sees a half-read table.
    TextTable table;
    for (const std::string& path : files)
    {
        if (path.ends_with(".lang.asset"))
            ReadRecords(path, table);
        else
            ReadLines(path, table);
    }
    Set(language, std::move(table));
}

std::string Locale::GetText(const std::string& key, const std::vector<FormatArgument>& arguments)
{
    const TextTable& table = LocaleStore::Get().current;
    const std::string* value = Find(table, key);
    // The exact key has priority; surrounding white space is dropped only after a miss.
    if (!value)
        value = Find(table, Trimmed(key));
    // Tests for an entry, not for content: a line "key=" gives an empty text, not the key.
    if (value)
        return Finish(Unescape(*value), arguments);
    // A key with a real line feed is tried once more in its written form, as table files cannot
    // hold a line feed inside a "key=text" line.
    if (key.find('\n') != std::string::npos)
        if (const std::string* stored = Find(table, Escaped(key)))
            return Finish(Unescape(*stored), arguments);
    return Finish(key, arguments);
}

} // namespace Velk

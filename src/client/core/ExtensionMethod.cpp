#include "client/core/ExtensionMethod.h"

#include <utf8proc.h>

namespace
{
// Re-cases the first code point; a text that does not start with valid UTF-8 is left as it is.
std::string MapFirst(std::string text, utf8proc_int32_t (*map)(utf8proc_int32_t))
{
    utf8proc_int32_t first = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         static_cast<utf8proc_ssize_t>(text.size()), &first);
    if (length <= 0)
        return text;
    utf8proc_uint8_t encoded[4];
    const auto written = utf8proc_encode_char(map(first), encoded);
    text.replace(0, static_cast<std::size_t>(length), reinterpret_cast<const char*>(encoded),
                 static_cast<std::size_t>(written));
    return text;
}
} // namespace

std::string ExtensionMethod::ToUpperFirst(std::string text)
{
    return MapFirst(std::move(text), &utf8proc_toupper);
}

std::string ExtensionMethod::ToLowerFirst(std::string text)
{
    return MapFirst(std::move(text), &utf8proc_tolower);
}

#pragma once

#include <string>
#include <string_view>

namespace Engine
{

/// The conversions of text between the client's UTF-8 and Java's UTF-16. JNI's own "modified UTF-8" writes a
/// character beyond U+FFFF as two three-byte halves and cannot carry a zero byte, so the bridge always crosses
/// with UTF-16 code units. Malformed input becomes U+FFFD rather than failing.
class JavaText
{
public:
    static std::u16string ToUtf16(std::string_view text);
    static std::string ToUtf8(std::u16string_view text);
};

} // namespace Engine

#pragma once

#include <string>

/// Case changes of a text's first character, for turning stored names into member names and back.
class ExtensionMethod
{
public:
    /// The text with its first character upper-cased (the rest kept); the empty text as is.
    static std::string ToUpperFirst(std::string text);
    static std::string ToLowerFirst(std::string text);
};

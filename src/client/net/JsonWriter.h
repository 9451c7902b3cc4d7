#pragma once

#include "client/net/JSON.h"

#include <string>
#include <string_view>

namespace Velk
{

/// One pass of `JSON::Stringify`: applies the replacer and the key filter and lays out the text with the
/// (already normalised) indentation.
class JsonWriter
{
public:
    JsonWriter(const JSON::Replacer* replacer, const JSON::KeyFilter* filter, std::string indent)
        : m_Replacer(replacer), m_Filter(filter), m_Indent(std::move(indent))
    {
    }

    std::string Write(const JsonValue& value);

private:
    JsonValue Replace(const std::string& key, const JsonValue& value) const;
    void WriteValue(const JsonValue& value, const std::string& gap, int depth);
    void WriteTable(const JsonTable& table, const std::string& gap, int depth);
    void WriteList(const JsonList& list, const std::string& gap, int depth);
    void WriteMember(const std::string& key, const JsonValue& value, const std::string& innerGap, int depth,
                     bool& first);
    void OpenItem(const std::string& innerGap, bool& first);
    void WriteText(std::string_view text);
    void WriteUnit(unsigned unit);
    template <class T>
    void WriteInteger(T value);
    void WriteReal(double value, int digits);

    const JSON::Replacer* m_Replacer;
    const JSON::KeyFilter* m_Filter;
    std::string m_Indent;
    std::string m_Out;
};

} // namespace Velk

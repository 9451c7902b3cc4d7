#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velk
{

/// A collection of HTTP headers: names compare without regard to case and keep their insertion order; adding
/// a name again joins the values with ",".
class HttpHeaders
{
public:
    void Add(std::string_view name, std::string_view value);
    void Clear() { m_Entries.clear(); }

    std::size_t Count() const { return m_Entries.size(); }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    /// The value of `name`, or null when it is missing.
    const std::string* Find(std::string_view name) const;

    /// Each header as "Name: value" and CR LF, then one more CR LF.
    std::string ToText() const;

    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

    static bool SameName(std::string_view a, std::string_view b);

private:
    std::vector<std::pair<std::string, std::string>> m_Entries;
};

} // namespace Velk

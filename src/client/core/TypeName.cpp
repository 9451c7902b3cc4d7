/*
 * Turns a type's runtime name into readable text through the C++ ABI's demangler, either in full
 * or with the leading qualifiers cut off.
 */
#include "client/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Velk
{
namespace
{
std::string Demangle(const char* mangled)
{
    int status = 0;
    // The demangler allocates the buffer with malloc, hence `std::free`. If it fails, the mangled
    // name is returned instead.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

// The qualifiers end at the last "::" outside template arguments and parentheses.
std::size_t NameStart(const std::string& name)
{
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i)
    {
        const char c = name[i];
        if (c == '<' || c == '(')
            ++depth;
        else if (c == '>' || c == ')')
            --depth;
        else if (depth == 0 && c == ':' && name[i + 1] == ':')
            start = i + 2;
    }
    // For "Velk::Box<Velk::Item>" this is 6, giving "Box<Velk::Item>"; an unqualified name gives 0
    // and stays whole.
    return start;
}
} // namespace

std::string ShortTypeName(const std::type_info& type)
{
    return ShortTypeName(std::type_index(type));
}

std::string ShortTypeName(std::type_index type)
{
    const std::string name = Demangle(type.name());
    return name.substr(NameStart(name));
}

std::string FullTypeName(const std::type_info& type)
{
    return Demangle(type.name());
}

} // namespace Velk

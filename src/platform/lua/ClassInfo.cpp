/*
 * Numbers C++ types from one process-wide counter and makes their names readable, falling back to
 * the raw name when demangling fails.
 */
#include "lua/ClassInfo.h"

#include <atomic>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Engine::Lua
{

std::size_t NextTypeIndex() noexcept
{
    static std::atomic<std::size_t> next{0};
    return next++;
}

std::string ReadableTypeName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace Engine::Lua

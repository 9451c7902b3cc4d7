/*
 * Rethrows the stored failure so that the catch clauses can sort it by type, the engine's own kind
 * before other standard exceptions.
 */
#include "client/core/FailureText.h"

#include "base/Failure.h"

namespace Velk
{

std::string FailureText(const std::exception_ptr& failure)
{
    try
    {
        std::rethrow_exception(failure);
    }
    catch (const Engine::Failure& known)
    {
        return known.FullText();
    }
    catch (const std::exception& other)
    {
        return other.what();
    }
    catch (...)
    {
        return "unknown failure";
    }
}

} // namespace Velk

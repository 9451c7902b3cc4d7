#pragma once

#include <map>
#include <string>

namespace Engine
{

/// Writes an archive file (ZIP, deflated) from entry names and bytes. The same entries always give the same
/// bytes: entries go in name order and carry one fixed time stamp. Replaces the file; a failure names it.
class ArchiveWriter
{
public:
    static void Write(const std::string& path, const std::map<std::string, std::string>& entries);
};

} // namespace Engine

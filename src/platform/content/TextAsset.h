#pragma once

#include "scene/Asset.h"

#include <string>
#include <string_view>

namespace Engine
{

/// The bytes of a file, shared as an asset: script modules, configuration, tables. A built-in text asset at
/// path P is the file P + ".bytes", or else the file P itself.
class TextAsset final : public Asset
{
public:
    TextAsset(std::string name, std::string bytes) : Asset(std::move(name)), m_Bytes(std::move(bytes)) {}

    /// Exactly the bytes of the file.
    const std::string& bytes() const noexcept { return m_Bytes; }
    /// The bytes read as UTF-8 text, without a leading byte-order mark.
    std::string_view text() const noexcept;

private:
    std::string m_Bytes;
};

} // namespace Engine

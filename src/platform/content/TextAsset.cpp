/*
 * Gives an asset's text as a view into its own bytes, valid only while the asset lives.
 */
#include "content/TextAsset.h"

namespace Engine
{

std::string_view TextAsset::text() const noexcept
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string_view text = m_Bytes;
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    return text;
}

} // namespace Engine

#pragma once

#include "scene/FieldSource.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace Engine
{

/// A JSON text read strictly, as templates, scenes and data assets are stored: no comments, no trailing commas,
/// no duplicate keys, nesting at most `kMaxDepth` deep. A text that breaks a rule is a format failure whose
/// message starts with the file name and gives the line and column or the place in the document.
class JsonDocument
{
public:
    static constexpr std::size_t kMaxDepth = 200;

    static JsonDocument Parse(std::string_view text, std::string fileName);

    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    ~JsonDocument();

    /// A cursor at the top value; it and every cursor taken from it live no longer than the document.
    FieldSource root() const;
    const std::string& fileName() const;

private:
    struct Data;
    explicit JsonDocument(std::unique_ptr<Data> data);
    std::unique_ptr<Data> m_Data;
};

} // namespace Engine

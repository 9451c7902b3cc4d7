#pragma once

#include "base/Handle.h"
#include "scene/Component.h"
#include "scene/Fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{
class SceneObject;
}

/// A string drawn as a row of icons, one `UIClip` of type `numType` a character (digit pictures, for a coin
/// count). Each icon is a copy of the template "UI/Components/Clip.prefab" (a plain object when there is none),
/// placed `spacing` pixels after the one before and aligned as `align` says; a space leaves a gap. Icons are
/// children of the widget and are reused by the next layout, which runs at once on every change of
/// `NumValue`, `NumType` or `Align`, and at start for a value set in a template. Main thread only.
class NumText : public Engine::Component
{
public:
    enum class AlignType
    {
        centre = 0,
        left = 1,
        right = 2,
    };

    static constexpr const char* kIconTemplate = "UI/Components/Clip.prefab";

    std::string numType;
    AlignType align = AlignType::centre;
    std::string numValue;
    int spacing = 0;
    /// The idle icon objects, taken from the end.
    std::vector<Engine::Handle<Engine::SceneObject>> pool;

    const std::string& NumValue() const noexcept { return numValue; }
    void SetNumValue(std::string value);
    const std::string& NumType() const noexcept { return numType; }
    void SetNumType(std::string value);
    AlignType Align() const noexcept { return align; }
    void SetAlign(AlignType value);

    /// Lays the icons out again from the current fields.
    void Layout();

    void Start() override;
    /// Destroys the idle icons.
    void OnDestroy() override;

    static void Describe(Engine::Fields<NumText>& fields);

private:
    Engine::SceneObject* TakeIcon();
    std::int64_t Offset(std::int64_t position, std::int64_t count, std::int64_t width) const;
};

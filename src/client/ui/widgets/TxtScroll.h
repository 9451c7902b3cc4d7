#pragma once

#include "base/Handle.h"
#include "scene/Component.h"
#include "scene/Fields.h"

#include <string>

namespace Engine
{
class Text;
}

namespace Velk
{

/// Counts the number shown by the text on its object from one value to another at an even rate, in game time:
/// whole numbers, or with `isRatio` one decimal and a percent sign. It stops on the target. Main thread only.
class TxtScroll : public Engine::Component
{
public:
    float initValue = 0;
    float maxValue = 100;
    float scrollTime = 2;
    Engine::Handle<Engine::Text> mText;
    float curValue = 0;
    /// Units a second, signed; set by `StartScroll`.
    float interval = 1;
    bool isRatio = false;
    bool started = false;

    /// Shows `from` and counts to `to` over `seconds`; no time (or less) shows `to` at once.
    void StartScroll(float from, float to, float seconds, bool ratio);

    /// The text shown for `value`: "0" or "0.0%", halves away from zero.
    static std::string Format(float value, bool ratio);

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Update() override;

    static void Describe(Engine::Fields<TxtScroll>& fields);

private:
    void Show();
};

} // namespace Velk

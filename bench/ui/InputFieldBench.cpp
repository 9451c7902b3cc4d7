// Typing into a single-line field measures its whole text to keep the caret in view, so a keystroke costs more in
// a long text than in a short one. BM_InputFieldTyping types one character a frame into a field of 20 characters
// and into one of 2,000 (mixed Latin and Chinese) in one run and reports "ratio" (long / short) and the time of one
// keystroke in each; the frame around it is the same for both.
#include "device/DeviceEvents.h"
#include "device/Pointers.h"
#include "scene/Player.h"
#include "scene/SceneObject.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/InputField.h"
#include "ui/Text.h"
#include "ui/UiTypes.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace
{
using Clock = std::chrono::steady_clock;

Engine::InputField& MakeField(Engine::SceneObject& canvas, const std::string& name, const std::string& text)
{
    auto& object = Engine::SceneObject::Create(name, &canvas.transform());
    object.UseRectTransform().SetSizeDelta({300, 30});
    auto& label = Engine::SceneObject::Create("Text", &object.transform());
    label.UseRectTransform().SetSizeDelta({300, 30});
    auto& field = object.AddComponent<Engine::InputField>();
    field.SetTextComponent(&label.AddComponent<Engine::Text>());
    field.SetText(text);
    return field;
}

/// Seconds a frame takes that types one character into the focused field.
double TypeOne(Engine::Player& player, Engine::InputField& field)
{
    field.ActivateInputField();
    field.MoveTextEnd(false);
    Engine::Pointers::QueueText("字");
    const auto start = Clock::now();
    player.Step();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    field.DeactivateInputField();
    return seconds;
}

void BM_InputFieldTyping(benchmark::State& state)
{
    Engine::RegisterUiTypes();
    Engine::Player player;
    Engine::DeviceEvents device(player);
    auto& canvas = Engine::SceneObject::Create("Canvas");
    canvas.UseRectTransform();
    canvas.AddComponent<Engine::Canvas>();
    Engine::EventSystem::Ensure();
    std::string longText;
    while (longText.size() < 4000)
        longText += "score 金币 ";
    auto& shortField = MakeField(canvas, "Short", "a short name 金币");
    auto& longField = MakeField(canvas, "Long", longText.substr(0, 2000));
    player.Step();
    double shortTime = 0, longTime = 0;
    long rounds = 0;
    for (auto _ : state)
    {
        ++rounds;
        shortTime += TypeOne(player, shortField);
        longTime += TypeOne(player, longField);
        shortField.SetTextWithoutNotify("a short name 金币");
        longField.SetTextWithoutNotify(longText.substr(0, 2000));
    }
    state.counters["short_us"] = shortTime * 1e6 / static_cast<double>(rounds);
    state.counters["long_us"] = longTime * 1e6 / static_cast<double>(rounds);
    state.counters["ratio"] = longTime / shortTime;
}
BENCHMARK(BM_InputFieldTyping)->Unit(benchmark::kMillisecond)->Iterations(50);
} // namespace

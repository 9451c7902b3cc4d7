/*
 * Turns key changes that arrive at any moment into a state that holds still for a whole frame.
 * Changes wait in a queue until BeginFrame folds them into three bit sets, and the queries read
 * only those sets. A change queued during a frame therefore shows up after the next BeginFrame.
 */
#include "scene/Input.h"

#include "base/Services.h"

#include <bitset>
#include <charconv>
#include <utility>
#include <vector>

namespace Engine
{
namespace
{
constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);

struct Keys
{
    std::bitset<kKeys> held, pressed, released;
    std::vector<std::pair<KeyCode, bool>> queued;
};

Keys& State()
{
    return Service<Keys>();
}

std::size_t Index(KeyCode key)
{
    const auto index = static_cast<std::size_t>(key);
    // Values past the table, such as 600, share slot 0 with None. QueueKey keeps that slot from
    // being set, so asking about such a key answers false instead of making test throw.
    return index < kKeys ? index : 0;
}
} // namespace

KeyCode KeyFromName(std::string_view name)
{
    struct Named
    {
        std::string_view name;
        KeyCode key;
    };
    static constexpr Named named[] = {
        {"Backspace", KeyCode::Backspace},
        {"Tab", KeyCode::Tab},
        {"Return", KeyCode::Return},
        {"Escape", KeyCode::Escape},
        {"Space", KeyCode::Space},
        {"Delete", KeyCode::Delete},
        {"UpArrow", KeyCode::UpArrow},
        {"DownArrow", KeyCode::DownArrow},
        {"RightArrow", KeyCode::RightArrow},
        {"LeftArrow", KeyCode::LeftArrow},
        {"Home", KeyCode::Home},
        {"End", KeyCode::End},
        {"LeftShift", KeyCode::LeftShift},
        {"RightShift", KeyCode::RightShift},
        {"LeftControl", KeyCode::LeftControl},
        {"RightControl", KeyCode::RightControl},
    };
    for (const auto& entry : named)
        if (entry.name == name)
            return entry.key;
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
    if (name.size() == 6 && name.starts_with("Alpha") && name[5] >= '0' && name[5] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[5] - '0'));
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F')
    {
        int number = 0;
        const auto digits = name.substr(1);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The whole rest of the name must be digits: "F12" gives 12 and so F1 + 11, while "F1x"
        // stops before its end and "F13" is out of range, and both give None.
        if (error == std::errc() && end == digits.data() + digits.size() && number >= 1 && number <= 12)
            return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + number - 1);
    }
    return KeyCode::None;
}

bool Input::GetKey(KeyCode key)
{
    return State().held.test(Index(key));
}

bool Input::GetKeyDown(KeyCode key)
{
    return State().pressed.test(Index(key));
}

bool Input::GetKeyUp(KeyCode key)
{
    return State().released.test(Index(key));
}

bool Input::anyKey()
{
    return State().held.any();
}

void Input::QueueKey(KeyCode key, bool down)
{
    if (key != KeyCode::None && Index(key) != 0)
        State().queued.emplace_back(key, down);
}

void Input::BeginFrame()
{
    Keys& keys = State();
    keys.pressed.reset();
    keys.released.reset();
    for (const auto& [key, down] : keys.queued)
    {
        // Only a real change of the held state counts, so a repeated press of a held key sets
        // nothing. A press and release queued together set both pressed and released in this frame
        // and leave the key not held.
        const std::size_t index = Index(key);
        if (down && !keys.held.test(index))
        {
            keys.held.set(index);
            keys.pressed.set(index);
        }
        else if (!down && keys.held.test(index))
        {
            keys.held.reset(index);
            keys.released.set(index);
        }
    }
    keys.queued.clear();
}

} // namespace Engine

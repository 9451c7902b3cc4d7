/*
 * Gathers pointer, scroll and text input between frames and publishes it in one step, so readers
 * see the same values for a whole frame. The Queue functions fill the waiting half of the shared
 * state, and BeginFrame ages the pointers, applies the waiting changes in order and swaps in the
 * rest. The mouse position is the exception: it changes as soon as it is queued. A change that
 * comes too early for its pointer stays queued for the next frame.
 */
#include "device/Pointers.h"

#include "base/Services.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine
{
namespace
{
enum class Change
{
    Down,
    Move,
    Up,
    Cancel,
};

struct Queued
{
    Change change;
    int id;
    glm::vec2 position;
};

struct PointerState
{
    // Includes pointers that ended in this frame; they are removed at the start of the next.
    std::vector<Pointer> pointers;
    std::vector<Queued> queued;
    glm::vec2 mouse{0, 0};
    glm::vec2 scroll{0, 0}, queuedScroll{0, 0};
    std::string typed, queuedTyped;
    std::string composition, queuedComposition;
};

PointerState& State()
{
    return Service<PointerState>();
}

// The result points into the vector, so it holds only until pointers are added or removed, which
// BeginFrame does.
Pointer* FindIn(std::vector<Pointer>& pointers, int id)
{
    const auto found = std::find_if(pointers.begin(), pointers.end(), [id](const Pointer& p) { return p.id == id; });
    return found == pointers.end() ? nullptr : &*found;
}

void StartFrame(std::vector<Pointer>& pointers)
{
    // Must come before the loop, which would overwrite the very phases that mark a pointer for
    // removal.
    std::erase_if(pointers,
                  [](const Pointer& p) { return p.phase == PointerPhase::Ended || p.phase == PointerPhase::Canceled; });
    for (Pointer& pointer : pointers)
    {
        pointer.phase = PointerPhase::Stationary;
        pointer.deltaPosition = {0, 0};
    }
}

/// Applies one change; false when it has to wait for the next frame, which is the case for the end of a press
/// that began in this one, so that even the quickest tap is seen going down before it goes up.
bool Apply(std::vector<Pointer>& pointers, const Queued& queued)
{
    Pointer* pointer = FindIn(pointers, queued.id);
    switch (queued.change)
    {
    case Change::Down:
        if (!pointer)
        {
            pointers.push_back(Pointer{queued.id, queued.position, {0, 0}, PointerPhase::Began});
            return true;
        }
        // A second down of a pointer that is still held counts as a move.
        [[fallthrough]];
    case Change::Move:
        if (pointer && pointer->phase != PointerPhase::Ended && pointer->phase != PointerPhase::Canceled)
        {
            // Several moves in one frame add up: from (10, 10) to (12, 10) and then (15, 10) gives
            // a delta of (5, 0).
            pointer->deltaPosition += queued.position - pointer->position;
            pointer->position = queued.position;
            // A press that began in this frame keeps Began even when it moves, so its start is not
            // hidden.
            if (pointer->phase == PointerPhase::Stationary)
                pointer->phase = PointerPhase::Moved;
        }
        return true;
    case Change::Up:
    case Change::Cancel:
        // An end without a press has nothing to change and is treated as done, or it would wait in
        // the queue forever.
        if (!pointer)
            return true;
        if (pointer->phase == PointerPhase::Began)
            return false;
        pointer->deltaPosition += queued.position - pointer->position;
        pointer->position = queued.position;
        pointer->phase = queued.change == Change::Up ? PointerPhase::Ended : PointerPhase::Canceled;
        return true;
    }
    return true;
}

void Queue(Change change, int id, glm::vec2 position)
{
    PointerState& state = State();
    state.queued.push_back({change, id, position});
    if (id == Pointers::kMouse)
        state.mouse = position;
}
} // namespace

std::span<const Pointer> Pointers::All()
{
    return State().pointers;
}

const Pointer* Pointers::Find(int id)
{
    return FindIn(State().pointers, id);
}

std::size_t Pointers::Count()
{
    return State().pointers.size();
}

glm::vec2 Pointers::mousePosition()
{
    return State().mouse;
}

glm::vec2 Pointers::scrollDelta()
{
    return State().scroll;
}

const std::string& Pointers::typedText()
{
    return State().typed;
}

const std::string& Pointers::compositionText()
{
    return State().composition;
}

bool Pointers::IsTaken(int id)
{
    PointerState& state = State();
    const Pointer* pointer = FindIn(state.pointers, id);
    // An ended pointer does not hold its number, because BeginFrame removes it before applying a
    // new down. A queued change does hold it, even for a pointer not yet in the list.
    if (pointer && pointer->phase != PointerPhase::Ended && pointer->phase != PointerPhase::Canceled)
        return true;
    return std::any_of(state.queued.begin(), state.queued.end(), [id](const Queued& q) { return q.id == id; });
}

void Pointers::QueueDown(int id, glm::vec2 position)
{
    Queue(Change::Down, id, position);
}

void Pointers::QueueMove(int id, glm::vec2 position)
{
    Queue(Change::Move, id, position);
}

void Pointers::QueueUp(int id, glm::vec2 position, bool canceled)
{
    Queue(canceled ? Change::Cancel : Change::Up, id, position);
}

void Pointers::QueueHover(glm::vec2 position)
{
    // Creates no pointer and queues nothing; a hovering mouse shows only in mousePosition.
    State().mouse = position;
}

void Pointers::QueueScroll(glm::vec2 delta)
{
    State().queuedScroll += delta;
}

void Pointers::QueueText(std::string_view text)
{
    State().queuedTyped += text;
}

void Pointers::QueueComposition(std::string_view text)
{
    // Replaces the earlier text, since each composition event brings the current state, whereas
    // typed text and scrolling add up.
    State().queuedComposition = text;
}

void Pointers::BeginFrame()
{
    PointerState& state = State();
    // Comes before the queued changes, or their new phases and deltas would be reset at once.
    StartFrame(state.pointers);
    std::vector<Queued> later;
    for (const Queued& queued : state.queued)
    {
        // Once one change of a pointer waits, its later changes wait behind it.
        const bool blocked =
            std::any_of(later.begin(), later.end(), [&](const Queued& q) { return q.id == queued.id; });
        // A tap queued whole, down and up, shows Began in the first frame while the up waits here.
        // In the second the pointer turns Stationary and then Ended, and in the third it is gone.
        if (blocked || !Apply(state.pointers, queued))
            later.push_back(queued);
    }
    // The waiting changes keep their order and are tried first next time, ahead of newly queued
    // ones.
    state.queued = std::move(later);
    // Scroll and typed text last one frame: taking them empties the waiting values.
    state.scroll = std::exchange(state.queuedScroll, {0, 0});
    state.typed = std::exchange(state.queuedTyped, {});
    // Copied, not taken: an unfinished composition stays visible each frame until another event
    // changes it, with empty text to clear it.
    state.composition = state.queuedComposition;
}

} // namespace Engine

/*
 * Gathers device reports between frames and turns them into a snapshot that the game reads.
 * InputFeed writes contacts, hover and coming; InputState::Run, in the input phase, moves each
 * contact on by at most one step and rebuilds touches, pointer and now, which Input reads. Held
 * keys are the exception: both sides share one set, so a change shows at once.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Facility.h"

namespace engine {
namespace {

constexpr float kWheelPerNotch = 0.1f;

/// One contact, from the device's first report until the game has seen its end.
struct Contact {
    std::int64_t finger;
    // Kept apart from latest, so that a touch begins where it went down even if it has moved
    // since.
    Vec2 start;
    Vec2 latest;
    std::optional<TouchPhase> ending;
    /// Unset until the game has seen it begin.
    std::optional<Touch> seen;
};

struct Typing {
    std::set<std::string, std::less<>> pressed;
    std::string text;
    float wheel = 0;
};

class InputState : public Facility {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Input) return;
        // Emptying coming makes a key press, a text or a wheel turn last one frame.
        now = std::exchange(coming, {});
        // Goes first, so that an ended touch, shown for one frame, frees its id and its finger for
        // a waiting tap.
        std::erase_if(contacts, [](const Contact& each) { return each.seen && !each.seen->IsHeld(); });
        touches.clear();
        for (Contact& contact : contacts) {
            contact.seen ? Advance(contact) : TryBegin(contact);
            if (contact.seen) touches.push_back(*contact.seen);
        }
        std::ranges::sort(touches, {}, &Touch::id);

        // The sort puts touch 0 in front if it exists.
        if (!touches.empty() && touches.front().id == Input::kPointerId) {
            pointer = touches.front().position;
        } else if (hover) {
            pointer = *std::exchange(hover, std::nullopt);
        }
    }

    // Skips ended contacts, so a finger has at most one here, as Down ends the former first.
    // Adding or erasing contacts can leave the pointer dangling.
    Contact* Held(std::int64_t finger) {
        const auto found =
            std::ranges::find_if(contacts, [&](const Contact& c) { return c.finger == finger && !c.ending; });
        return found == contacts.end() ? nullptr : &*found;
    }

    std::vector<Contact> contacts;
    std::vector<Touch> touches;
    Vec2 pointer;
    std::optional<Vec2> hover;
    Typing now;
    Typing coming;
    std::set<std::string, std::less<>> heldKeys;
    bool (*isOverUi)(Vec2) = nullptr;

private:
    /// One change a frame, so that even the quickest flick is seen to begin, to move and to end.
    static void Advance(Contact& contact) {
        // Down at 10, a move to 50 and Up within one frame show as Began at 10, then Moved by 40,
        // then Ended.
        Touch& touch = *contact.seen;
        touch.delta = contact.latest - touch.position;
        touch.position = contact.latest;
        const bool moved = touch.delta != Vec2();
        touch.phase = moved ? TouchPhase::Moved : contact.ending.value_or(TouchPhase::Stationary);
    }

    /// A finger's next tap waits for its last one to end, so that a quick double click is touch 0 twice.
    void TryBegin(Contact& contact) {
        // Contacts stand in order of arrival, so this finds the finger's oldest.
        const auto earlier = std::ranges::find(contacts, contact.finger, &Contact::finger);
        if (&*earlier != &contact) return;
        int id = 0;
        while (std::ranges::any_of(contacts, [id](const Contact& each) { return each.seen && each.seen->id == id; }))
            ++id;
        contact.seen = Touch{id, TouchPhase::Began, contact.start};
    }
};

InputState& State() { return Use<InputState>(); }

}  // namespace

ENGINE_FACILITY(InputState);

// The span views the live snapshot, which the next input phase rewrites.
std::span<const Touch> Input::Touches() { return State().touches; }

std::optional<Touch> Input::FindTouch(int id) {
    const auto found = std::ranges::find(State().touches, id, &Touch::id);
    return found == State().touches.end() ? std::nullopt : std::optional(*found);
}

Vec2 Input::PointerPosition() { return State().pointer; }

bool Input::PointerPressed() {
    const auto touch = FindTouch(kPointerId);
    return touch && touch->phase == TouchPhase::Began;
}

bool Input::PointerHeld() {
    const auto touch = FindTouch(kPointerId);
    return touch && touch->IsHeld();
}

bool Input::PointerReleased() {
    const auto touch = FindTouch(kPointerId);
    // Canceled counts as released too.
    return touch && !touch->IsHeld();
}

bool Input::AnyHeld() { return std::ranges::any_of(State().touches, &Touch::IsHeld); }

float Input::Wheel() { return State().now.wheel; }
bool Input::KeyPressed(std::string_view key) { return State().now.pressed.contains(key); }
bool Input::KeyHeld(std::string_view key) { return State().heldKeys.contains(key); }
const std::string& Input::TypedText() { return State().now.text; }

bool Input::IsOverUi(int touchId) {
    const auto touch = FindTouch(touchId);
    return touch && IsPointOverUi(touch->position);
}

bool Input::IsPointOverUi(Vec2 screenPoint) { return State().isOverUi && State().isOverUi(screenPoint); }
void Input::SetUiTest(bool (*isOverUi)(Vec2)) { State().isOverUi = isOverUi; }

void InputFeed::Down(std::int64_t finger, Vec2 position) {
    // Closes a contact whose Up never came; otherwise the finger would have two open ones.
    Up(finger);
    State().contacts.push_back({finger, position, position});
    // An older hover would otherwise pull the pointer back once the touch is gone.
    State().hover.reset();
}

void InputFeed::Move(std::int64_t finger, Vec2 position) {
    if (Contact* contact = State().Held(finger)) contact->latest = position;
}

void InputFeed::Up(std::int64_t finger) {
    if (Contact* contact = State().Held(finger)) contact->ending = TouchPhase::Ended;
}

bool InputFeed::IsDown(std::int64_t finger) { return State().Held(finger) != nullptr; }

void InputFeed::CancelAll() {
    // An end already reported stays Ended. The contacts remain until Run has shown their end.
    for (Contact& contact : State().contacts) contact.ending = contact.ending.value_or(TouchPhase::Canceled);
    State().heldKeys.clear();
}

void InputFeed::Hover(Vec2 position) { State().hover = position; }
void InputFeed::Wheel(float notches) { State().coming.wheel += notches * kWheelPerNotch; }
void InputFeed::Text(std::string_view text) { State().coming.text += text; }

void InputFeed::Key(std::string name, bool isDown) {
    if (!isDown) return static_cast<void>(State().heldKeys.erase(name));
    State().heldKeys.insert(name);
    // Pressed and held are apart: a key struck and let go between two frames is pressed but not
    // held.
    State().coming.pressed.insert(std::move(name));
}

}  // namespace engine

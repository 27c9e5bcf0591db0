/*
 * Plays random touches on the game. In each frame Play moves every finger's stroke on by one and
 * then steps the player, and the slot of a stroke decides its finger's number. An empty slot is an
 * idle finger. All choices come from one random stream, so adding, dropping or reordering a draw
 * changes what a given seed plays.
 */
#include "drive/Masher.h"

#include <algorithm>

#include "app/scenes/BackButton.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"

namespace drive {

using namespace engine;

namespace {

/// Clear of the numbers that scripts give their fingers.
constexpr int kFirstFinger = 2000;
// Drawn per frame for each idle finger, which so waits about 12 frames on average.
constexpr float kChanceToTouch = 0.08f;
constexpr float kShareAimed = 0.75f;
constexpr int kLongestFlick = 3;
constexpr int kLongestDrag = 40;
constexpr int kLongestRest = 20;

enum Kind { kTap, kFlick, kDrag, kKindCount };

bool IsOnBackButton(Vec2 pixel) {
    return std::ranges::any_of(Scenes::FindAll<mimsy::BackButton>(), [pixel](const auto& button) {
        constexpr float kRoomToSwell = 30;
        return Locate(button->GetObject()).Grown(kRoomToSwell).Contains(pixel);
    });
}

}  // namespace

void Masher::Play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        for (int finger = kFirstFinger; auto& stroke : _strokes) Advance(finger++, stroke);
        _player.Step();
    }
    // Ends the strokes that the last frame cut short and empties the slots, so a further Play
    // starts with idle fingers.
    for (int finger = kFirstFinger; auto& stroke : _strokes) {
        _player.Up(finger++);
        stroke.reset();
    }
}

void Masher::Advance(int finger, std::optional<Stroke>& stroke) {
    if (!stroke) {
        if (_random.Value() > kChanceToTouch) return;
        const Stroke next = NewStroke();
        // The stroke is dropped and the finger stays idle until a later frame draws another.
        if (IsOnBackButton(next.from)) return;
        stroke = next;
        _player.Down(finger, stroke->from);
    } else if (++stroke->frame > stroke->framesInAll) {
        _player.Up(finger);
        stroke.reset();
    } else if (stroke->frame <= stroke->framesMoving) {
        const float progress = static_cast<float>(stroke->frame) / static_cast<float>(stroke->framesMoving);
        _player.Move(finger, Lerp(stroke->from, stroke->to, progress));
    }
}

Masher::Stroke Masher::NewStroke() {
    Stroke stroke{Somewhere(), Somewhere()};
    const int kind = _random.Range(0, int{kKindCount});
    // The upper end of Range is left out, so a flick moves for 1 to 3 frames and a drag for 1 to
    // 40. A flick gets no rest and lifts right after its last move.
    if (kind != kTap) stroke.framesMoving = 1 + _random.Range(0, kind == kFlick ? kLongestFlick : kLongestDrag);
    stroke.framesInAll = stroke.framesMoving + (kind == kFlick ? 0 : _random.Range(0, kLongestRest));
    return stroke;
}

Vec2 Masher::Anywhere() {
    const Rect view = Camera::Main()->View();
    return WorldToPixel({_random.Range(view.min.x, view.max.x), _random.Range(view.min.y, view.max.y)});
}

Vec2 Masher::Somewhere() {
    const Rect view = Camera::Main()->View();
    const auto things = physics::InBox(view, {.triggers = false});
    if (things.empty() || _random.Value() > kShareAimed) return Anywhere();
    const auto& thing = things[static_cast<std::size_t>(_random.Range(0, static_cast<int>(things.size())))];
    // A thing may reach into the view while its centre lies outside, so the centre is pulled to
    // the nearest point in view.
    return WorldToPixel(view.ClosestPoint(thing->Bounds().Center()));
}

}  // namespace drive

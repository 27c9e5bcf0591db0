#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Screen.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
ENGINE_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);

/// A finger in this frame, in screen points (see Screen).
struct Touch {
    /// The lowest that was free when it began. The mouse is a finger too.
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;

    /// False in the frame of its release, when its position is still valid.
    bool IsHeld() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// This frame's snapshot of the input. It takes no notice of the UI, except for IsOverUi.
class Input {
public:
    static constexpr int kPointerId = 0;

    /// In order of id, those that were released in this frame included.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    static std::optional<Touch> FindTouch(int id);

    /// The primary pointer is touch 0. Its position stays where it was last seen.
    static Vec2 PointerPosition();
    static bool PointerPressed();
    static bool PointerHeld();
    static bool PointerReleased();
    /// Whether any finger is on the screen, the pointer's or another: a game held by the whole hand.
    static bool AnyHeld();
    /// Positive away from the user, 0.1 for a notch.
    static float Wheel();

    /// Keys go by their printed names: "S", "Space", "Backspace", "Return", "Escape", "Left".
    static bool KeyPressed(std::string_view key);
    static bool KeyHeld(std::string_view key);
    /// UTF-8.
    static const std::string& TypedText();

    /// Right from the frame in which the touch begins. False for a finger that is not there.
    static bool IsOverUi(int touchId = kPointerId);
    static bool IsPointOverUi(Vec2 screenPoint);
    /// How the UI answers those two.
    static void SetUiTest(bool (*isOverUi)(Vec2 screenPoint));
};

/// Where a window or a script delivers input, for the next frame's snapshot. `finger` is any number that tells the
/// fingers apart, and positions are in screen points.
class InputFeed {
public:
    static void Down(std::int64_t finger, Vec2 position);
    static void Move(std::int64_t finger, Vec2 position);
    static void Up(std::int64_t finger);
    static bool IsDown(std::int64_t finger);
    static void CancelAll();
    /// The mouse, while no button is down.
    static void Hover(Vec2 position);
    static void Wheel(float notches);
    static void Key(std::string name, bool isDown);
    static void Text(std::string_view text);
};

}  // namespace engine

#pragma once

#include "engine/core/Enum.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioClip;
class Collider;
class Skeleton;
}  // namespace engine

namespace mimsy {

class CountSheepsControl;

/// One sheep on its way to the fence. It walks a fixed step each frame, jumps when it is tapped (or by itself once the
/// song is over), and crashes when it walks into the fence. Its collider takes the taps and meets the fence.
class CountSheepsSheep : public engine::Component, public engine::TriggerListener, public engine::PressListener {
public:
    enum class State { NOTHING = 0, WALKING = 1, CRASH = 2, JUMPING = 3, SAVED = 4, AUTOPILOT = 5 };

    /// The tag of the fence's object: nothing else stops a sheep, not even another sheep.
    static constexpr std::string_view kFenceTag = "CountSheepsFence";

    static void Describe(engine::Schema<CountSheepsSheep>& schema);

    /// Sends the sheep walking. `speed` is in world units a frame; only the x of `jumpDistance` is used. It is safe
    /// once it has landed beyond `savedPoint`.
    void Init(float speed, engine::Vec2 jumpDistance, engine::Ref<engine::Object> savedPoint,
              engine::Ref<CountSheepsControl> control);
    /// Whether a finger, and the fence, can meet it.
    void SetClickable(bool clickable);
    /// It stands still where it is. A jump under way comes down, so that no sheep hangs in the air.
    void Pause();
    void Resume();
    /// It can no longer be tapped, and walks up to the fence and jumps over it by itself, unless it is safe already. A
    /// sheep in the air lands on autopilot.
    void ActiveAutopilot();
    engine::Routine Jump();

    State CurrentState() const { return _currentState; }
    bool IsPaused() const { return _paused; }
    bool IsClickable() const;

protected:
    void OnTriggerBegin(engine::Collider& other) override;
    void OnColliderClick() override;

private:
    void OnUpdate() override;
    void WalkOn();
    void Land();
    void Crash();
    /// Walks, or stands while the game is paused.
    void PlayOwnPace();

    engine::Ref<engine::Skeleton> _skeleton;
    std::string _walkingAnimation;
    std::string _jumpAnimation;
    std::string _crashAnimation;
    std::string _standAnimation;
    engine::Ref<engine::AudioClip> _SFXJump;
    engine::Ref<engine::Collider> _collider;
    bool _paused = false;
    State _currentState = State::NOTHING;
    float _speed = 0;
    engine::Vec2 _jumpDistance;
    engine::Ref<CountSheepsControl> _control;
    engine::Ref<engine::Object> _savedPoint;
    /// Set at the song's end: a sheep that lands short goes on by itself.
    bool _autopilot = false;
    engine::RoutineSlot _jump;
    engine::Tween _move;
};
ENGINE_ENUM(CountSheepsSheep::State, NOTHING, WALKING, CRASH, JUMPING, SAVED, AUTOPILOT);

}  // namespace mimsy

#pragma once

#include <deque>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Body;
class Collider;
}  // namespace engine

namespace mimsy {

class DrawPathControl;

/// The truck. Allowed to move, it pushes itself forward up to a top speed; held back, friction alone stops it. It
/// reports a stall, a tumble and a fall out of the play band, and the platform that it reaches. Its colliders are on
/// children, which is how platforms and pick-ups know it.
class CharacterMovement : public engine::Component {
public:
    static void Describe(engine::Schema<CharacterMovement>& schema);

    /// The truck that the collider belongs to, or empty: its colliders are on its children.
    static engine::Ref<CharacterMovement> Of(const engine::Collider& collider);

    void SetCanMove(bool canMove);
    bool CanMove() const { return _canMove; }
    /// Stops it and tells the game, with the platform's checkpoint.
    void OnReachedGoal(engine::Vec2 checkPointPosition);
    /// Puts it on the spot upright and at rest, as if it had never moved.
    void PlaceAt(engine::Vec2 position);
    void PlayExpression();
    engine::Body& Body() const { return *_rBody; }
    /// Empty until the truck first moves, and while effects are muted.
    engine::Ref<engine::AudioSource> MotorSound() const { return _motorAudioSource; }

    /// The checkpoint of the platform that it reached.
    engine::Event<engine::Vec2> OnCharacterReachGoal;
    engine::Event<> OnCharacterStuck;
    engine::Event<> OnPickReward;

protected:
    void OnValidate() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

private:
    /// A stall, a tumble or a fall, each told with a cry from the driver.
    void Trouble(std::string_view what);
    void Drive();
    void WatchForStall(float step);
    bool IsUpsideDown() const;
    bool IsOutOfBand() const;

    float _moveSpeed = 15;
    float _maxSpeed = 2;
    float _maxStuckTime = 1;
    float _currentStuckTime = 0;
    engine::Ref<engine::Body> _rBody;
    bool _canMove = false;
    engine::Ref<engine::AudioSource> _motorAudioSource;
    engine::Ref<DrawPathControl> _drawPathControl;
    engine::Ref<engine::AudioClip> _wheelsSFX;
    std::vector<engine::Ref<engine::AudioClip>> _expressions;
    /// When each extra push, given at a slow step, wears off. They add up while they last.
    std::deque<float> _boostsEnd;
    float _clock = 0;
};

}  // namespace mimsy

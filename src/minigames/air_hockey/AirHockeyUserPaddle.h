#pragma once

#include "minigames/air_hockey/AirHockeyPaddle.h"

namespace mimsy {

class AirHockeyControl;

/// The child's paddle: a press on it picks it up, and it follows the finger, by the same offset, as far as its half
/// allows, until the finger lifts. Its body is moved in the physics steps, so that it pushes the puck on its way.
class AirHockeyUserPaddle : public AirHockeyPaddle {
public:
    static void Describe(engine::Schema<AirHockeyUserPaddle>& schema);

    /// The drag, from this frame's pointer in the world.
    void MakeUpdate() override;
    /// The same from a pointer that the caller reads.
    void Drag(engine::Vec2 pointer, bool pressed, bool held);

    /// Drops a drag that is under way: the paddle stays where it is until a new press picks it up.
    void CancelDrag();
    /// Stops any glide, and takes the body, the aim of the drag and the last step from where the paddle now stands.
    void KillTweensAndSync();

    bool IsDragging() const { return _isDragging; }
    engine::Vec2 TargetPosition() const { return _targetPos; }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    /// Where the last step left the body.
    engine::Vec2 BodyPosition() const;

    engine::Ref<AirHockeyControl> _control;
    engine::Ref<engine::Body> _rb;
    bool _isDragging = false;
    engine::Vec2 _offsetWorld{}, _targetPos{};
};

}  // namespace mimsy

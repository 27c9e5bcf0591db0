#pragma once

#include "minigames/air_hockey/AirHockeyPaddle.h"

namespace mimsy {

/// The computer's paddle. It keeps level with the puck, rushes at it while it is in its own half, and after each
/// blow glides slowly home before it follows the puck again: the child's chance to score.
class AIPaddle : public AirHockeyPaddle {
public:
    static void Describe(engine::Schema<AIPaddle>& schema);

    /// One frame of following: level with the puck at `speed`, and towards it along x three times as fast while it
    /// is nearer the computer's goal than `fieldLimitX`; otherwise x stays.
    static engine::Vec2 FollowStep(engine::Vec2 paddle, engine::Vec2 puck, float fieldLimitX, float speed,
                                   float seconds);

    void MakeUpdate() override;

    bool IsReturning() const { return _returning; }
    float ReturnSpeed() const { return _returnSpeed; }

protected:
    void OnCreate() override;
    void OnContactBegin(const engine::Contact& contact) override;

private:
    engine::Ref<engine::Object> _ball;
    float _returnSpeed = 2.2f;
    bool _returning = false;
    float _fieldLimitX = 0;
};

}  // namespace mimsy

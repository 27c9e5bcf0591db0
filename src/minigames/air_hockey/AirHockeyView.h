#pragma once

#include <vector>

#include "minigames/air_hockey/AirHockeyTurn.h"
#include "minigames/framework/GameView.h"

namespace engine {
class AudioClip;
class Puppet;
}  // namespace engine

namespace mimsy {

class AIPaddle;
class AirHockeyUserPaddle;

/// The table: both paddles, the puck and its throw-in points, the friend who pops up after each goal, and Vexie, who
/// plays the computer's side. While a point is in play it moves the paddles every frame, the computer's first.
class AirHockeyView : public GameView {
public:
    static void Describe(engine::Schema<AirHockeyView>& schema);

    /// Both paddles glide home and the puck to the throw-in of the side that `turn` names, held still; then the puck
    /// glides free again.
    engine::Routine SetToInitialPosition(AirHockeyTurn turn);
    /// The cheer or the lament for a goal, and the friend popping up and down. `scorer` COMPUTER means that the goal
    /// the computer defends was hit: the child scored.
    engine::Routine Goal(AirHockeyTurn scorer);
    /// The whistle, and the point is in play.
    void StartPoint();
    /// The point is over: the paddles stop, and a drag under way is dropped, or it would hold the child's paddle
    /// where the finger was while it glides home.
    void StopPoint();

    engine::Vec2 GetPlayerPosition() const;
    bool IsPlaying() const { return _isPlaying; }
    engine::Ref<AIPaddle> ComputerPaddle() const { return _computerPaddle; }
    engine::Ref<AirHockeyUserPaddle> UserPaddle() const { return _userPaddle; }
    engine::Ref<engine::Object> Puck() const { return _ball; }
    engine::Vec2 ThrowInPosition(AirHockeyTurn turn) const;

    /// The glides of a throw-in, and how long a goal's friend stays up.
    static constexpr float kThrowInSeconds = 0.7f, kCheerSeconds = 1, kAfterCheerSeconds = 0.5f;

protected:
    void OnUpdate() override;

private:
    engine::Ref<AIPaddle> _computerPaddle;
    engine::Ref<AirHockeyUserPaddle> _userPaddle;
    engine::Ref<engine::Object> _ball;
    engine::Ref<engine::Object> _userThrowInPosition, _computerThrowInPosition;
    engine::Ref<engine::Object> _userScoreTransform;
    engine::Ref<engine::AudioClip> _SFXWhistle;
    /// The puck dropping into a pocket.
    engine::Ref<engine::AudioClip> _SFXGoal;
    bool _isPlaying = false;
    engine::Ref<engine::Object> characterTransform;
    float characterDistanceToMove = 3;
    float characterTimeToGoIn = 0.2f;
    float characterTimeToGoOut = 0.5f;
    /// The friend who pops up, and Vexie with whoever else watches: they cheer one side's goals and are sorry for
    /// the other's.
    engine::Ref<engine::Puppet> _characterPicture;
    std::vector<engine::Ref<engine::Puppet>> _rivals;
};

}  // namespace mimsy

#pragma once

#include <string>

#include "minigames/air_hockey/AirHockeyModel.h"
#include "minigames/air_hockey/AirHockeyTurn.h"
#include "minigames/air_hockey/AirHockeyView.h"
#include "minigames/framework/GameControl.h"

namespace mimsy {

class AirHockeyScore;

/// Air hockey against the computer. The child drags the right-hand paddle; each goal is cheered or lamented, both
/// paddles glide home and the puck is thrown in for the side that conceded. The first to `PointsToWin` goals ends
/// the match. Play begins as soon as the child can see the table.
class AirHockeyControl : public GameControl<AirHockeyModel, AirHockeyView> {
public:
    using Turn = AirHockeyTurn;

    static void Describe(engine::Schema<AirHockeyControl>& schema);

    /// The puck entered the trigger of this name. The goal that the computer defends counts for the child; any other
    /// counts for the computer. Nothing while no point is in play.
    void Goal(const std::string& side);
    /// Each frame of a drag of the child's paddle.
    void UserDrag() { Hand().Dismiss(); }

    bool IsPlaying() const { return _view->IsPlaying(); }

protected:
    void OnGameInitialized() override;
    void OnGameStart() override;

private:
    engine::Routine PrepareThrowIn(Turn turn);
    engine::Routine GoalRoutine(Turn turn);

    engine::Ref<engine::Object> _computerGoal;
    /// The child's goal: every trigger but the computer's is one, so nothing needs to name it.
    engine::Ref<engine::Object> _userGoal;
    engine::Ref<AirHockeyScore> _score;
    /// The first throw-in's hint has been shown.
    bool _hinted = false;
};

}  // namespace mimsy

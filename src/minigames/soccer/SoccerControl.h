#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "minigames/framework/GameControl.h"
#include "minigames/soccer/SoccerModel.h"
#include "minigames/soccer/SoccerView.h"

namespace engine {
class AudioClip;
class AudioSource;
class Particles;
class Puppet;
class SpriteRenderer;
}  // namespace engine

namespace mimsy {

class ArrowController;
class BigPlayOverlay;
class GoalkeeperController;
class ScoreboardController;
class SoccerBall;

/// A penalty shoot-out against Pupcake in goal. For each kick the ball grows on its spot and the arrow swings; a tap
/// anywhere kicks the ball the way that the arrow points, and the first area that the ball reaches decides the kick: a
/// goal, a save, the post or a miss. After the last kick the framework grades the share of goals. Play begins when
/// the start overlay's button is pressed.
class SoccerControl : public GameControl<SoccerModel, SoccerView> {
public:
    /// Beyond these, a goal is in a corner: the ball stops there, in the side netting.
    static constexpr float kLeftCorner = -1.9f, kRightCorner = 2.1f;

    static void Describe(engine::Schema<SoccerControl>& schema);

    using GameControlBase::StartGame;
    /// Content binds it to the start overlay's play button.
    void StartGame();

    void KickBall();
    void OnGoalHit();
    void OnGoalKeeperHit();
    void OnGoalPostHit();
    void OnOutsideAreaHit();

    /// The net's animation for a goal that went in at this x: "goal_1" on the far left to "goal_4" on the far right.
    static const char* NetAnimationAt(float x);

    /// A kick may be taken now.
    bool IsWaitingForKick() const { return !_gameFinished && !_inPauseBetweenRounds; }
    /// This kick is decided.
    bool BallReachedTarget() const { return _ballReachedTarget; }
    int CurrentRound() const { return _currentRound; }
    float DistanceToGoal() const { return _distanceToGoal; }
    engine::Vec2 InitialBallPosition() const { return _initialBallPosition; }
    /// These two are hidden between kicks.
    engine::Ref<ArrowController> Arrow() const { return _arrowController; }
    engine::Ref<SoccerBall> SoccerBallOf() const { return _soccerBall; }

protected:
    void OnGameInitialized() override;
    void OnGameUpdate() override;

private:
    engine::Routine DelayedStart();
    engine::Routine DelayedNextRound();
    void OnNextRound();
    void NextRound();
    void BallReachTarget(bool isOnGoalCorners, bool isSave);
    void OnWrongHit();
    /// The ball flies off to the side that it is on, as from a save or the post, growing to its deflected size.
    void Deflect(float scaleSeconds);
    /// The kick's whoosh ends with a ball that is stopped.
    void SilenceKick();
    void StopBall();
    engine::Object& Ball() const;

    engine::Ref<BigPlayOverlay> _bigPlayOverlay;
    engine::Ref<ScoreboardController> _scoreBoardController;
    engine::Ref<ArrowController> _arrowController;
    engine::Ref<GoalkeeperController> _goalkeeperController;
    engine::Ref<engine::Object> _goal;
    engine::Ref<engine::Puppet> _goalSkeleton;
    engine::Ref<engine::SpriteRenderer> _mainBall;
    engine::Ref<engine::Particles> _onKickParticles, _onGoalParticles;
    engine::Ref<engine::AudioClip> _SFXKickBall, _SFXBallRespawn, _SFXBallBounce, _SFXWhistle;
    float _distanceToGoal = 3;
    float _ballTimeToReachGoal = 1.25f;
    float _timeBeforeStart = 4;
    std::vector<engine::Ref<engine::Puppet>> _sideCharacters;
    engine::Ref<SoccerBall> _soccerBall;
    engine::Ref<engine::SpriteRenderer> _goalPost;

    bool _inPauseBetweenRounds = true;
    engine::Vec2 _initialBallPosition{};
    bool _ballReachedTarget = false;
    int _currentRound = 0;
    bool _gameFinished = false;
    engine::Tween _ballMovement, _ballScale, _ballSpin;
    engine::Ref<engine::AudioSource> _kickSound;
};

}  // namespace mimsy

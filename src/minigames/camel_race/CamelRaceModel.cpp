/*
 * Sets up, scores and grades a race. OnGameInitialize fills the hand and clears both racers,
 * OnScoreBall turns a hole's type into points for the child, and EvaluateGameResult compares the
 * two totals at the end.
 */
#include "minigames/camel_race/CamelRaceModel.h"

#include "engine/core/Log.h"

namespace mimsy {

using namespace engine;

namespace {

/// A greater lead than this is perfect, however long the race.
constexpr int kPerfectLead = 1000;

}  // namespace

void CamelRaceModel::Describe(Schema<CamelRaceModel>& schema) {
    schema.Extends<GameModel>()
        .Field("MAX_BALLS", &CamelRaceModel::_maxBalls)
        .Field("GOAL_POINTS", &CamelRaceModel::_goalPoints)
        .Field("INCREMENT_RIVAL_POINTS", &CamelRaceModel::_incrementRivalPoints)
        .Field("reloadBallRate", &CamelRaceModel::_reloadBallRate)
        .Field("rivalScoreRate", &CamelRaceModel::_rivalScoreRate)
        .Field("scoreValues", &CamelRaceModel::_scoreValues)
        .Shown("player", &CamelRaceModel::_player)
        .Shown("rival", &CamelRaceModel::_rival)
        .Shown("BallsAvailable", &CamelRaceModel::_ballsAvailable);
}

CamelRaceModel::Scored CamelRaceModel::OnScoreBall(ScoreHole_Control::Type type) {
    const int score = GetScoreByType(type);
    _player.points += score;
    return {score, _player.points};
}

int CamelRaceModel::GetScoreByType(ScoreHole_Control::Type type) const {
    // The list comes from content, and at() throws if it has no entry for the type.
    return _scoreValues.at(ScoreHole_Control::IndexOf(type));
}

void CamelRaceModel::OnGameInitialize() {
    // The hand starts full, which matches the control's _maxBalls flag starting as true.
    _ballsAvailable = _maxBalls;
    _player = {};
    _rival = {};
}

void CamelRaceModel::OnGameEnd() { Log::Info("Final score: {}", _player.points); }

GameResult CamelRaceModel::EvaluateGameResult() const {
    // The finish shows a tie as the child's win, so it is graded as one.
    const int lead = _player.points - _rival.points;
    if (lead < 0) return GameResult::BAD;
    // With the limit at 1000, a lead of 0 or 1000 is GOOD and 1001 is PERFECT.
    return lead > kPerfectLead ? GameResult::PERFECT : GameResult::GOOD;
}

}  // namespace mimsy

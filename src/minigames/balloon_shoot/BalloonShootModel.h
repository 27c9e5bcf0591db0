#pragma once

#include <array>
#include <vector>

#include "minigames/balloon_shoot/BalloonModel.h"
#include "minigames/framework/GameModel.h"

namespace mimsy {

/// Which balloons are in the air, and the score. The game cannot be lost.
class BalloonShootModel : public GameModel {
public:
    static void Describe(engine::Schema<BalloonShootModel>& schema);

    /// The next wave: as many as there is room for, so perhaps none.
    std::vector<SharedBalloon> SpawnBalloon();
    SharedBalloon CreateBalloon(BalloonType type) const;
    /// These two ignore a balloon that is not in the air.
    void OnBalloonPopped(const SharedBalloon& balloon);
    void RemoveBalloon(const SharedBalloon& balloon) { std::erase(_activeBalloons, balloon); }

    void AddScore(int scoreAdded) { _score += scoreAdded; }
    void HitBomb() { _score = std::max(0, _score - _bombPenalty); }

    bool CheckWinCondition() const override { return _score >= _endGoal; }
    int Score() const { return _score; }
    /// 1 at the goal, and more beyond it.
    float Progress() const { return static_cast<float>(_score) / static_cast<float>(_endGoal); }
    int EndGoal() const { return _endGoal; }
    /// The seconds between waves.
    float SpawnRate() const { return _spawnRate; }

    const std::vector<SharedBalloon>& ActiveBalloons() const { return _activeBalloons; }
    int ActiveCount(BalloonType type) const;
    int Pops(BalloonType type) const { return _pops[static_cast<std::size_t>(type)]; }
    int NormalPops() const { return Pops(BalloonType::NORMAL); }
    int SpecialPops() const { return Pops(BalloonType::SPECIAL); }
    int BombPops() const { return Pops(BalloonType::BOMB); }

protected:
    void OnGameInitialize() override;
    void OnGameEnd() override;
    GameResult EvaluateGameResult() const override { return GameResult::PERFECT; }

private:
    SharedBalloon CreateRandomBalloon() const;

    int _bombPenalty = 100;
    int _scoreValue = 100;
    int _endGoal = 1000;
    int _maxBalloonInstances = 8;
    int _instancesPerSpawn = 2;
    float _minDuration = 15;
    float _maxDuration = 20;
    int _maxSpecial = 2;
    float _spawnRate = 4;

    std::vector<SharedBalloon> _activeBalloons;
    /// By type.
    std::array<int, 3> _pops{};
    int _score = 0;
};

}  // namespace mimsy

/*
 * Keeps the list of balloons in the air, and turns pops into a score and a count for each type. A
 * balloon joins the list when its wave is made and must still be there when its pop is reported,
 * or the pop counts for nothing. The size of that list also limits later waves, so a balloon that
 * is never removed keeps its place taken.
 */
#include "minigames/balloon_shoot/BalloonShootModel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace mimsy {

using namespace engine;

namespace {

// A special balloon is harder to hit, and worth more.
constexpr float kSpecialScale = 0.5f;
constexpr int kSpecialWorth = 2;
// Matches the slingshot's damage of 1, so one ball pops a balloon.
constexpr int kHealth = 1;

}  // namespace

void BalloonShootModel::Describe(Schema<BalloonShootModel>& schema) {
    schema.Extends<GameModel>()
        .Field("BOMB_PENALTY", &BalloonShootModel::_bombPenalty)
        .Field("SCORE_VALUE", &BalloonShootModel::_scoreValue)
        .Field("END_GOAL", &BalloonShootModel::_endGoal)
        .Field("MAX_BALLOON_INSTANCES", &BalloonShootModel::_maxBalloonInstances)
        .Field("INSTANCES_PER_SPAWN", &BalloonShootModel::_instancesPerSpawn)
        .Field("MIN_DURATION", &BalloonShootModel::_minDuration)
        .Field("MAX_DURATION", &BalloonShootModel::_maxDuration)
        .Field("MAX_SPECIAL", &BalloonShootModel::_maxSpecial)
        .Field("SpawnRate", &BalloonShootModel::_spawnRate)
        .Shown("Score", &BalloonShootModel::_score);
}

void BalloonShootModel::OnGameInitialize() {
    _activeBalloons.clear();
    _pops = {};
    _score = 0;
}

void BalloonShootModel::OnGameEnd() { Log::Info("Final score: {}", _score); }

std::vector<SharedBalloon> BalloonShootModel::SpawnBalloon() {
    std::vector<SharedBalloon> wave;
    // Both limits are tested before each balloon: with 7 in the air, a maximum of 8 and 2 to a
    // wave, one is made.
    while (std::ssize(wave) < _instancesPerSpawn && std::ssize(_activeBalloons) < _maxBalloonInstances) {
        wave.push_back(CreateRandomBalloon());
        // Added straight away, so that the next turn of the loop counts it towards the maximum and
        // the special limit.
        _activeBalloons.push_back(wave.back());
    }
    return wave;
}

SharedBalloon BalloonShootModel::CreateRandomBalloon() const {
    // At the limit the draw is skipped and the balloon is a normal one.
    const bool isSpecial = ActiveCount(BalloonType::SPECIAL) < _maxSpecial && Random::Range(0, 2) == 1;
    return CreateBalloon(isSpecial ? BalloonType::SPECIAL : BalloonType::NORMAL);
}

SharedBalloon BalloonShootModel::CreateBalloon(BalloonType type) const {
    const float scale = type == BalloonType::SPECIAL ? kSpecialScale : 1;
    return std::make_shared<BalloonModel>(Random::Range(_minDuration, _maxDuration), kHealth, scale, type);
}

void BalloonShootModel::OnBalloonPopped(const SharedBalloon& balloon) {
    // Keeps a balloon that has already been removed from scoring again.
    if (std::ranges::find(_activeBalloons, balloon) == _activeBalloons.end()) return;
    // The type's enum value is the index, so a new type needs a larger array.
    ++_pops[static_cast<std::size_t>(balloon->Type())];
    switch (balloon->Type()) {
        case BalloonType::NORMAL: return AddScore(_scoreValue);
        // With a score value of 100, a special balloon adds 200.
        case BalloonType::SPECIAL: return AddScore(kSpecialWorth * _scoreValue);
        case BalloonType::BOMB: return HitBomb();
    }
}

int BalloonShootModel::ActiveCount(BalloonType type) const {
    return static_cast<int>(std::ranges::count(_activeBalloons, type, &BalloonModel::Type));
}

}  // namespace mimsy

#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class SpriteRenderer;
}  // namespace engine

namespace mimsy {

class GameSO;

/// Flicks through the games in a shuffled order, ever more slowly, and picks the one that it shows last.
class ArcadeGamesRouletteController : public engine::Component {
public:
    static void Describe(engine::Schema<ArcadeGamesRouletteController>& schema);

    void Show(const engine::Entity& owner, std::function<void(engine::Ref<GameSO>)> callback);

private:
    engine::Routine ShowAndPlay();
    /// Seconds from the first tick to the end of this one.
    float EndOfTick(int tick) const;
    void Celebrate();

    /// Left empty, it means all games.
    std::vector<engine::Ref<GameSO>> _gameSOs;
    engine::Ref<engine::Object> _rouletteTransform;
    engine::Ref<engine::SpriteRenderer> _gameImage;
    engine::Event<engine::Ref<GameSO>> _onFinishRoulete;
    int _numIterations = 20;
    float _totalRouletteTime = 5;
    /// The share of the time that has passed, by the share of the ticks. Flat first and steep last slows it down.
    engine::Curve _curve;
    engine::Ref<engine::AudioClip> _ticSFX;
    engine::Ref<engine::AudioClip> _completeSFX;
};

}  // namespace mimsy

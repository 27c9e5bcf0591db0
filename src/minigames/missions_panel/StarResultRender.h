#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace mimsy {

/// One star of a result: it appears ("Create"), then may light up ("Score").
class StarResultRender : public engine::Component {
public:
    static void Describe(engine::Schema<StarResultRender>& schema);

    void Initialize();
    /// The length of the animation it was in when told to appear.
    float ShowStar();
    void ActivateScore();

protected:
    void OnValidate() override;

private:
    engine::Ref<engine::Animator> _animator;
};

/// The row of stars: all appear together, then as many light up, one after another, as the game earned.
class StarsResultRender : public engine::Component {
public:
    static void Describe(engine::Schema<StarsResultRender>& schema);

    void Initialize();
    /// How long the last star takes to appear; 1 without stars.
    float ShowStars();
    void ShowScore(int number);

private:
    engine::Routine Scoring(int number);

    std::vector<engine::Ref<StarResultRender>> _stars;
    float _delayBetweenScores = 0.1f;
    engine::RoutineHandle _coroutine;
};

}  // namespace mimsy

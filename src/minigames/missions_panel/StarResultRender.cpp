/*
 * Shows a row of stars in two steps: ShowStars makes them all appear and returns a length that the
 * caller can wait for, and ShowScore then lights some of them in turn. Each star only sets
 * triggers on its own animator, while the row holds the routine that spaces them out.
 */
#include "minigames/missions_panel/StarResultRender.h"

#include "WickFramework/utilities/CodeExtensions.h"
#include "engine/animator/Animator.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(StarResultRender);
ENGINE_REGISTER(StarsResultRender);

void StarResultRender::Describe(Schema<StarResultRender>& schema) {
    schema.Extends<Component>().Field("animator", &StarResultRender::_animator);
}

void StarResultRender::OnValidate() {
    if (!_animator) _animator = GetComponent<Animator>();
}

void StarResultRender::Initialize() {
    if (_animator) _animator->Rebind();
}

float StarResultRender::ShowStar() { return wick::SetTriggerAndGetDuration(_animator, "Create"); }

void StarResultRender::ActivateScore() { _animator->SetTrigger("Score"); }

void StarsResultRender::Describe(Schema<StarsResultRender>& schema) {
    schema.Extends<Component>()
        .Field("stars", &StarsResultRender::_stars)
        .Field("delayBetweenScores", &StarsResultRender::_delayBetweenScores);
}

void StarsResultRender::Initialize() {
    for (const Ref<StarResultRender>& star : _stars) star->Initialize();
}

float StarsResultRender::ShowStars() {
    float length = 1;
    // There is no wait between the stars, so they appear together, and the length of the last one
    // stands for the row.
    for (const Ref<StarResultRender>& star : _stars) length = star->ShowStar();
    return length;
}

void StarsResultRender::ShowScore(int number) {
    // Stops an earlier count so that two don't light stars at once. Stars that are already lit are
    // not put out here.
    _coroutine.Stop();
    _coroutine = StartRoutine(Scoring(number));
}

Routine StarsResultRender::Scoring(int number) {
    // Keeps the index inside the row: with three stars, a score of 5 lights three and -1 lights
    // none.
    const int lit = std::min(std::max(number, 0), static_cast<int>(_stars.size()));
    for (int index = 0; index < lit; ++index) {
        _stars[static_cast<std::size_t>(index)]->ActivateScore();
        co_await Seconds(_delayBetweenScores);
    }
}

}  // namespace mimsy

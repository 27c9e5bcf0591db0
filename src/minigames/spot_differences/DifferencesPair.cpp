/*
 * Joins two marks into one difference and keeps its found and hint states. A tap on either mark
 * ends a running hint, rings both and reports to the control through the puzzle. The hint is a
 * timed routine that lights the rings, loops a sound and then undoes both, so a find has to stop
 * it first.
 */
#include "minigames/spot_differences/DifferencesPair.h"

#include "app/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Node.h"
#include "minigames/spot_differences/Difference.h"
#include "minigames/spot_differences/DifferencesControl.h"
#include "minigames/spot_differences/DifferencesPuzzle.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(DifferencesPair);

namespace {
constexpr float kHintSeconds = 1;
constexpr float kTwinkleFadeSeconds = 0.2f;
}  // namespace

void DifferencesPair::Describe(Schema<DifferencesPair>& schema) {
    schema.Extends<Component>()
        .Required("_puzzle", &DifferencesPair::_puzzle)
        .Required("_leftDifference", &DifferencesPair::_leftDifference)
        .Required("_rightDifference", &DifferencesPair::_rightDifference)
        .Field("_SFXHint", &DifferencesPair::_SFXHint)
        .Operation("OnTapDifference", &DifferencesPair::OnTapDifference)
        .Operation("ShowAsHint", &DifferencesPair::ShowAsHint);
}

void DifferencesPair::OnValidate() {
    // Taps travel from mark to pair, so a mark naming another pair would find the wrong
    // difference.
    if (_leftDifference->Pair() != this || _rightDifference->Pair() != this)
        throw ContentError("Both marks of a difference must name it as their pair");
}

void DifferencesPair::OnDestroy() {
    // A game left in the middle of a hint would leave it twinkling on.
    if (_twinkle) _twinkle->Stop();
}

Vec2 DifferencesPair::GetLeftDifferencePosition() const { return _leftDifference->Position(); }

Vec2 DifferencesPair::GetRightDifferencePosition() const { return _rightDifference->Position(); }

void DifferencesPair::OnTapDifference() {
    if (_found) return;
    // Stopped before the rings are shown, or the end of the hint would hide them again.
    _hintRoutine.Stop();
    // At once, so that the find's own sound is heard clearly.
    if (const Ref<AudioSource> twinkle = std::exchange(_twinkle, {})) twinkle->Stop();
    _leftDifference->Show();
    _rightDifference->Show();
    // Set before the control is told, because its win check reads this flag.
    _found = true;
    if (const Ref<DifferencesControl> control = _puzzle->Control())
        control->OnDifferenceFound(GetLeftDifferencePosition(), GetRightDifferencePosition());
}

void DifferencesPair::ShowAsHint() {
    // Repeated presses of the hint button do not lengthen the hint or start a second sound.
    if (_showingHint) return;
    _showingHint = true;
    _hintRoutine.Restart(*this, ShowAsHintRoutine());
}

Routine DifferencesPair::ShowAsHintRoutine() {
    _leftDifference->ShowAsHint();
    _rightDifference->ShowAsHint();
    _twinkle = AudioManager::Get()->PlaySoundAndGetSource(_SFXHint, /*fadeIn=*/false, /*loop=*/true);
    co_await Seconds(kHintSeconds);
    // The member is emptied as the fade begins, so a tap or OnDestroy during the fade does not cut
    // it short.
    AudioManager::Get()->FadeOut(std::exchange(_twinkle, {}), kTwinkleFadeSeconds);
    _leftDifference->HideAsHint();
    _rightDifference->HideAsHint();
    _showingHint = false;
}

}  // namespace mimsy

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
    if (_leftDifference->Pair() != this || _rightDifference->Pair() != this)
        throw ContentError("Both marks of a difference must name it as their pair");
}

Vec2 DifferencesPair::GetLeftDifferencePosition() const { return _leftDifference->Position(); }

Vec2 DifferencesPair::GetRightDifferencePosition() const { return _rightDifference->Position(); }

void DifferencesPair::OnTapDifference() {
    if (_found) return;
    _hintRoutine.Stop();
    StopTwinkle();
    _leftDifference->Show();
    _rightDifference->Show();
    _found = true;
    if (const Ref<DifferencesControl> control = _puzzle->Control())
        control->OnDifferenceFound(GetLeftDifferencePosition(), GetRightDifferencePosition());
}

void DifferencesPair::ShowAsHint() {
    if (_showingHint) return;
    _showingHint = true;
    _hintRoutine.Restart(*this, ShowAsHintRoutine());
}

Routine DifferencesPair::ShowAsHintRoutine() {
    _leftDifference->ShowAsHint();
    _rightDifference->ShowAsHint();
    _twinkle = AudioManager::Get()->PlaySoundAndGetSource(_SFXHint, /*fadeIn=*/false, /*loop=*/true);
    co_await Seconds(kHintSeconds);
    StopTwinkle();
    _leftDifference->HideAsHint();
    _rightDifference->HideAsHint();
    _showingHint = false;
}

void DifferencesPair::StopTwinkle() {
    if (const Ref<AudioSource> twinkle = std::exchange(_twinkle, {})) AudioManager::Get()->FadeOut(twinkle);
}

}  // namespace mimsy

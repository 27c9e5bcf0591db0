/*
 * Takes the stickers one at a time: NextSticker brings one in and enables the controls, the button
 * drops it, the view reports the landing to StickerPlaced, and AfterDrop ends the game or goes on
 * to NextSticker. _placingSticker starts true and is cleared only at the end of NextSticker, so a
 * press of the button before then drops nothing. Two hints use the one _handView: a drag for the
 * joystick, then a click for the button.
 */
#include "minigames/poster_maker/PosterMakerControl.h"

#include "app/tips/HandManager.h"
#include "app/widgets/ButtonRender.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(PosterMakerControl);

namespace {
constexpr Vec2 kJoystickHintDrag{-1.5f, -1};
constexpr float kSecondsJoystickHint = 2;
constexpr float kSecondsBeforeNext = 1;
/// How near its place the hanging sticker must be for the hand to point at the drop button.
constexpr float kButtonHintDistance = 1;
}  // namespace

void PosterMakerControl::Describe(Schema<PosterMakerControl>& schema) {
    schema.Extends<GameControl>()
        .Required("_arm", &PosterMakerControl::_arm)
        .Required("_joystick", &PosterMakerControl::_joystick)
        .Required("_placeStickerButton", &PosterMakerControl::_placeStickerButton);
}

void PosterMakerControl::OnGameInitialized() {
    EnableButtons(false);
    _placeStickerButton->AssignMethodToButton(*this, [this] { OnPlaceStickerButtonClick(); });
}

void PosterMakerControl::OnGameStart() {
    _joystick->SetInitialPosition();
    // The two routines run side by side: the first sticker does not wait for the poster to be
    // drawn.
    StartRoutine(_view->DrawPoster(_model.GetCurrentPuzzle()));
    StartRoutine(NextSticker());
}

void PosterMakerControl::EnableButtons(bool value) {
    _joystick->Enable(value);
    _placeStickerButton->Enable(value);
}

Routine PosterMakerControl::NextSticker() {
    co_await _view->NextSticker(_model.GetNextStickerId());
    EnableButtons(true);
    // The joystick hint belongs to a puzzle's first sticker. A knob at (0, -3) gives a drag from
    // there to (-1.5, -4).
    if (_model.GetCurrentPuzzle().NumStickersPlaced == 0) {
        const Vec2 knob = _joystick->GetObject().Position();
        _handView = HandManager::Get()->CreateHandDrag(knob, knob + kJoystickHintDrag, kSecondsJoystickHint,
                                                       /*enableTrail=*/false);
    }
    _placingSticker = false;
}

void PosterMakerControl::OnDrag() {
    // A drag counts for the tutorial only while a hand is showing. Completing it lets OnGameUpdate
    // start pointing at the drop button.
    if (!_handView || _firstTutorialCompleted) return;
    RemoveHand();
    _firstTutorialCompleted = true;
}

void PosterMakerControl::JoystickMovement(float distance, Vec2 direction) { _arm->Move(distance, direction); }

void PosterMakerControl::OnPlaceStickerButtonClick() {
    if (_placingSticker) return;
    // Set before the drop starts and kept through the landing and the arm's way out, so one
    // sticker cannot be dropped twice.
    _placingSticker = true;
    EnableButtons(false);
    StartRoutine(_view->DropSticker());
}

void PosterMakerControl::StickerPlaced(float distance) {
    // Recorded before AfterDrop starts, because that routine asks the model whether the game is
    // won.
    _model.PlaceSticker(distance);
    RemoveHand();
    StartRoutine(AfterDrop());
}

Routine PosterMakerControl::AfterDrop() {
    co_await _view->HideArm();
    co_await Seconds(kSecondsBeforeNext);
    if (_model.CheckWinCondition()) {
        EndMinigame();
    } else {
        co_await NextSticker();
    }
}

void PosterMakerControl::OnGameUpdate() {
    // The button hint waits for the first drag and ends with the first sticker placed.
    if (_model.GetCurrentPuzzle().NumStickersPlaced > 0 || !_firstTutorialCompleted) return;
    // The hand follows the sticker in and out of range: at a distance of 0.8 it appears, and at 1
    // or more it goes again. Testing _handView as well keeps it from being created anew on each
    // update.
    const bool near = _view->GetCurrentStickerDistance() < kButtonHintDistance;
    if (near && !_handView) {
        _handView = HandManager::Get()->CreateHandClick(_placeStickerButton->GetObject().Position());
    } else if (!near && _handView) {
        RemoveHand();
    }
}

void PosterMakerControl::RemoveHand() {
    // The reference is emptied in the same step as it is tested, so calling this with no hand
    // showing, or twice in a row, does not reach DestroyHand again.
    if (!std::exchange(_handView, {})) return;
    HandManager::Get()->DestroyHand();
}

}  // namespace mimsy

/*
 * Puts a lid and discs on top of the radio music, whose state is shared by all radios. A touch
 * opens the lid, ejects a playing disc and sets a timer to close it, while a dropped disc closes
 * the lid and starts a new track. No field records a disc: HoldsDisc derives it from the shared
 * radio state, so ejecting must come before the music is stopped.
 */
#include "items/entertainment/CDPlayer.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "houses/dropping/ViewDropHandler.h"
#include "houses/views/ItemView.h"
#include "items/common/FindOwn.h"
#include "items/entertainment/RadioController.h"
#include "items/generators/Generator.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr float kAutoCloseSeconds = 0.5f;

}  // namespace

ENGINE_REGISTER(CDPlayer);

void CDPlayer::Describe(Schema<CDPlayer>& schema) {
    schema.Extends<ItemBehaviour>()
        .Field("_openAnimation", &CDPlayer::_openAnimation)
        .Field("_closeAnimation", &CDPlayer::_closeAnimation)
        .Field("_lidTrack", &CDPlayer::_lidTrack)
        .Shown("_isOpened", &CDPlayer::_isOpened)
        .Operation("OpenLid", &CDPlayer::OpenLid)
        .Operation("CloseLid", &CDPlayer::CloseLid)
        .Operation("OnDropDisc", &CDPlayer::OnDropDisc);
}

void CDPlayer::OnStart() {
    _skeleton = FindOwn<Skeleton>(GetObject());
    _radioController = GetComponent<RadioController>();
    _generator = GetComponent<Generator>();
}

void CDPlayer::OnTouched() { OpenLid(true); }

bool CDPlayer::HoldsDisc() const {
    return _radioController && RadioController::AreRadiosOn() && RadioController::Playing() == _radioController;
}

void CDPlayer::OpenLid(bool autoclose) {
    if (_isOpened) return;
    if (_skeleton) _skeleton->Play(_lidTrack, _openAnimation);
    _isOpened = true;
    if (!autoclose) return;
    if (HoldsDisc()) {
        EjectDisc();
        // HoldsDisc has just shown that the radios are on, so this toggle can only switch them
        // off.
        _radioController->OnClickToggleRadio();
    }
    // CloseLid does nothing on a shut lid, so a disc dropped 0.2 seconds after the tap closes it
    // and the callback at 0.5 finds no work. Unscaled keeps the delay independent of the game's
    // time scale.
    tween::After(*this, kAutoCloseSeconds, [this] { CloseLid(); }).Unscaled();
}

void CDPlayer::CloseLid() {
    if (!_isOpened) return;
    if (_skeleton) _skeleton->Play(_lidTrack, _closeAnimation);
    _isOpened = false;
}

void CDPlayer::OnDropDisc(Ref<Object> broadcaster) {
    // With no broadcaster, or one without an ItemView, the track still changes but no item is
    // taken away.
    const auto disc = broadcaster ? broadcaster->GetComponent<ItemView>() : Ref<ItemView>();
    // Another listener, a bin say, may have had the drop first.
    if (disc && disc->DropHandler()->IsTaken()) return;
    // StopMusic clears the playing radio, after which HoldsDisc is false and the old disc would
    // never come out.
    if (HoldsDisc()) EjectDisc();
    CloseLid();
    // PlayRandomMusic returns at once while radio music is on, so whatever plays, even from
    // another radio, must end first.
    RadioController::StopMusic();
    if (_radioController) _radioController->PlayRandomMusic();
    if (disc) TakeAway(*disc);
}

void CDPlayer::EjectDisc() const {
    if (_generator) _generator->Generate();
}

}  // namespace mimsy

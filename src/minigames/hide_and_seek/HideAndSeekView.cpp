/*
 * Builds, shuffles and clears the hiding places and moves the character along with them.
 * ShowPicture must come first, since it fills the lists of sprites and spots that the rounds draw
 * from. A round then goes through DrawPuzzle, the jump, HideAndShuffle, a reveal, AnimationOut and
 * DestroyPuzzle. Throughout, the first entry in the list of places is the solution, and the
 * character's position is derived from it.
 */
#include "minigames/hide_and_seek/HideAndSeekView.h"

#include <algorithm>
#include <stdexcept>

#include "WickFramework/utilities/RandomExtensions.h"
#include "app/audio/AudioManager.h"
#include "app/audio/VoiceExpressionManager.h"
#include "app/effects/FXManager.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "minigames/hide_and_seek/HideAndSeekCharacter.h"
#include "minigames/hide_and_seek/HideAndSeekControl.h"
#include "minigames/hide_and_seek/HideAndSeekHiddingPlace.h"
#include "minigames/hide_and_seek/HideAndSeekPicture.h"
#include "minigames/kit/TakeTurn.h"

namespace mimsy {

using namespace engine;
using Voice = VoiceExpressionManager;

ENGINE_REGISTER(HideAndSeekView);

namespace {
/// Hopsy's feet are a little below a place's middle, so that its picture covers them.
constexpr Vec2 kBehindPlace{0, -0.4f};
/// Every place is drawn over Hopsy, who is drawn below this order.
constexpr int kFirstPlaceOrder = 5;
constexpr float kPopSeconds = 0.5f;
constexpr float kShuffleSeconds = 1;
constexpr float kBeforeRevealSeconds = 0.5f;
constexpr float kOutSeconds = 0.5f;
}  // namespace

void HideAndSeekView::Describe(Schema<HideAndSeekView>& schema) {
    schema.Extends<GameView>()
        .Field("_pictures", &HideAndSeekView::_pictures)
        .Required("_pictureContainer", &HideAndSeekView::_pictureContainer)
        .Required("_hiddingPlacePF", &HideAndSeekView::_hiddingPlacePF)
        .Required("_gameContainer", &HideAndSeekView::_gameContainer)
        .Field("_sfxMoveHiddingPlacesSFX", &HideAndSeekView::_sfxMoveHiddingPlacesSFX)
        .Field("_sfxPopSFX", &HideAndSeekView::_sfxPopSFX)
        .Required("_character", &HideAndSeekView::_character);
}

void HideAndSeekView::ShowPicture() {
    if (_pictures.empty()) throw std::logic_error("Hide and seek has no picture");
    const int turn = TakeTurn(kPictureIndexKey, static_cast<int>(_pictures.size()));
    _picture = Instantiate(_pictures[turn], _pictureContainer);
    // The view works on its own lists, because the rounds shuffle them in place.
    _hiddingPlacesSprites = _picture->HiddingPlacesSprites();
    _hiddingPlacesPositions = _picture->HiddingPlacesPositions();
}

Routine HideAndSeekView::DrawPuzzle(int numHiddingPlaces) {
    // This only forgets the places; DestroyPuzzle must have removed their objects before.
    _hiddingPlaces.clear();
    _character->Reset();
    // Rounds stop growing when the sprites run out: a request for 6 places with 5 sprites gives 5,
    // and no sprite appears twice.
    const int count = std::min(numHiddingPlaces, static_cast<int>(_hiddingPlacesSprites.size()));
    wick::Shuffle(_hiddingPlacesSprites);
    wick::Shuffle(_hiddingPlacesPositions);
    AudioManager::Get()->PlaySound(_sfxPopSFX);
    for (int index = 0; index < count; ++index) {
        const Ref<HideAndSeekHiddingPlace> place = Instantiate(_hiddingPlacePF, _gameContainer);
        place->Picture().SetSprite(_hiddingPlacesSprites[index]);
        // Each place gets an order of its own, 5, 6, 7 and so on, so overlapping places have a
        // definite front and back.
        place->Picture().SetOrder(index + kFirstPlaceOrder);
        // Untouchable until EnableHiddingPlaces(true), which the control calls once the shuffle is
        // done.
        place->Collider().SetEnabled(false);
        Object& object = place->GetObject();
        object.SetPosition(Vec2(_hiddingPlacesPositions[index]->Position()));
        // The first place can be the solution without giving anything away, since sprites and
        // spots were both shuffled above.
        place->Init(/*isSolution=*/index == 0, _control);
        tween::PopIn(*this, object, 1, kPopSeconds);
        _hiddingPlaces.push_back(place);
    }
    co_await Seconds(kPopSeconds);
}

// Worked out afresh from where the solution stands now, so it holds before and after a shuffle. A
// place at (2, 1) gives (2, 0.6).
Vec2 HideAndSeekView::HidingSpot() const { return GetSolutionPosition() + kBehindPlace; }

Routine HideAndSeekView::MoveCharacterToHiddingPlace() { co_await _character->GoTo(HidingSpot()); }

// He must be out of sight before the places move, since he does not travel with them and would be
// left standing in the open.
Routine HideAndSeekView::HideAndShuffle() {
    co_await _character->Hide();

    AudioManager::Get()->PlaySound(_sfxMoveHiddingPlacesSFX);
    for (const Ref<HideAndSeekHiddingPlace>& place : _hiddingPlaces) {
        tween::Move(*this, place->GetObject(), Vec2(0, 0), kShuffleSeconds).Ease(Ease::InOutBack);
    }
    co_await Seconds(kShuffleSeconds);

    // Only the spots are shuffled, not the places, so the solution stays first in its list. The
    // whole list takes part: with spare spots a place may move to one that was empty, and a place
    // may also return to where it stood.
    wick::Shuffle(_hiddingPlacesPositions);
    AudioManager::Get()->PlaySound(_sfxMoveHiddingPlacesSFX);
    for (std::size_t index = 0; index < _hiddingPlaces.size(); ++index) {
        const Vec2 spot(_hiddingPlacesPositions[index]->Position());
        tween::Move(*this, _hiddingPlaces[index]->GetObject(), spot, kShuffleSeconds).Ease(Ease::InOutBack);
    }
    co_await Seconds(kShuffleSeconds);

    // Brings him, still hidden, to the solution's new spot, so that a peek or a reveal comes up
    // behind the right place.
    _character->GetObject().SetPosition(HidingSpot());
}

Routine HideAndSeekView::ShowCharacter(bool isSolution) {
    FXManager& effects = *FXManager::Get();
    if (isSolution) {
        // Subtracting the offset undoes the one in HidingSpot, which puts the effect at the middle
        // of the place: (2, 0.6) becomes (2, 1) again.
        effects.ExtendedGameGoodStepFX(Vec2(_character->GetObject().Position()) - kBehindPlace, /*particlesScale=*/1,
                                       /*playNarration=*/false, /*playCharacterSFX=*/true);
    } else {
        effects.ExtendedGameBadStepFX(/*playNarration=*/false, /*playCharacterSFX=*/true, /*showOverlay=*/true);
    }
    co_await Seconds(kBeforeRevealSeconds);
    Voice::Say(isSolution ? Voice::ExpressionType::WIN : Voice::ExpressionType::LOSE, Voice::CharacterID::HOPSY);
    co_await _character->Show(isSolution);
}

Routine HideAndSeekView::AnimationOut() {
    // Started without waiting, so he shrinks together with the places. His 0.3 seconds fit inside
    // the 0.5 waited below.
    StartRoutine(_character->Hide());
    for (const Ref<HideAndSeekHiddingPlace>& place : _hiddingPlaces) {
        tween::Scale(*this, place->GetObject(), 0.0f, kOutSeconds).Ease(Ease::InBack);
    }
    co_await Seconds(kOutSeconds);
}

Routine HideAndSeekView::Peek() { co_await _character->Peek(); }

void HideAndSeekView::EnableHiddingPlaces(bool value) {
    for (const Ref<HideAndSeekHiddingPlace>& place : _hiddingPlaces) place->Collider().SetEnabled(value);
}

// Valid only between DrawPuzzle and DestroyPuzzle; with no places standing it throws.
Vec2 HideAndSeekView::GetSolutionPosition() const {
    if (_hiddingPlaces.empty()) throw std::logic_error("No hiding place stands yet");
    return _hiddingPlaces.front()->Position();
}

void HideAndSeekView::DestroyPuzzle() {
    for (const Ref<HideAndSeekHiddingPlace>& place : _hiddingPlaces) place->GetObject().Destroy();
    // Emptied so that no later call reaches a destroyed place.
    _hiddingPlaces.clear();
}

}  // namespace mimsy

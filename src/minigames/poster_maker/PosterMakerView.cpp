/*
 * Shows each step of a game: the poster slides in, a sticker arrives on the crane with its shadow,
 * and a drop lets it fall and reports the distance to the controller. DrawPoster has to run before
 * NextSticker, which looks up its silhouette on the poster, and NextSticker before DropSticker,
 * which works on the sticker it hung. One drop distance is shared by the shadow, the forecast of
 * the landing and the fall itself, so that all three agree.
 */
#include "minigames/poster_maker/PosterMakerView.h"

#include <limits>

#include "app/audio/AudioManager.h"
#include "app/audio/VoiceExpressionManager.h"
#include "app/effects/FXManager.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "minigames/poster_maker/PosterMakerControl.h"

namespace mimsy {

using namespace engine;
using Voice = VoiceExpressionManager;

ENGINE_REGISTER(PosterMakerView);

namespace {
constexpr float kSecondsPosterIn = 0.5f;
constexpr float kSecondsArmIn = 1;
constexpr float kSecondsBeforeShadow = 0.1f;
constexpr float kSecondsFalling = 0.5f;
constexpr float kSecondsBeforeCheer = 0.5f;
constexpr int kHangingOrder = 10;
// Below the hanging order, so the next sticker passes in front of those already landed.
constexpr int kLandedOrder = 9;

Vec2 Flat(Vec3 point) { return {point.x, point.y}; }
}  // namespace

void PosterMakerView::Describe(Schema<PosterMakerView>& schema) {
    schema.Extends<GameView>()
        .Required("_posterPosition", &PosterMakerView::_posterPosition)
        .Required("_posterInitialPosition", &PosterMakerView::_posterInitialPosition)
        .Required("_stickerToPlacePF", &PosterMakerView::_stickerToPlacePF)
        .Required("_whiteMaterial", &PosterMakerView::_whiteMaterial)
        .Required("_stickerParent", &PosterMakerView::_stickerParent)
        .Required("_stickerShadow", &PosterMakerView::_stickerShadow)
        .Field("_shadowDistance", &PosterMakerView::_shadowDistance)
        .Required("_control", &PosterMakerView::_control)
        .Required("_arm", &PosterMakerView::_arm)
        .Field("_SFXStickerFall", &PosterMakerView::_SFXStickerFall)
        .Field("_SFXStickerPlaced", &PosterMakerView::_SFXStickerPlaced);
}

void PosterMakerView::StartGame() {
    _stickerShadow->SetDistance(_shadowDistance);
    _stickerShadow->GetObject().SetActive(false);
}

Routine PosterMakerView::DrawPoster(const PosterMakerModel::PosterMakerPosterData& poster) {
    _currentPosterView = Instantiate(poster.PosterPF, {.position = _posterInitialPosition->Position()});
    // Only the chosen places turn white; the poster's other stickers keep their own material.
    for (const int id : poster.StickersToPlaceIds) _currentPosterView->Stickers().at(id)->SetMaterial(_whiteMaterial);
    co_await AnimationIn();
}

Routine PosterMakerView::AnimationIn() {
    co_await tween::Move(*this, _currentPosterView->GetObject(), _posterPosition->Position(), kSecondsPosterIn)
        .Ease(Ease::OutQuad);
}

Routine PosterMakerView::NextSticker(int id) {
    const Ref<PosterMakerSticker> sticker =
        Instantiate(_stickerToPlacePF, {.parent = _stickerParent, .position = _stickerParent->Position()});
    _currentSticker = &sticker->GetObject();
    // The silhouette serves twice: it lends the sticker its picture, and its position is the
    // target that distances are measured to.
    _currentStickerSilhouette = _currentPosterView->Stickers().at(id);
    const Ref<SpriteRenderer> picture = sticker->GetComponent<SpriteRenderer>();
    picture->SetSprite(_currentStickerSilhouette->Sprite());
    picture->SetOrder(kHangingOrder);
    // Comes before the shadow is shown, which would otherwise appear with the previous picture and
    // its height still locked.
    _stickerShadow->UpdateValue(_currentSticker, _currentStickerSilhouette->Sprite());
    // The arm moves alongside the waits below, which add up to its one second: 0.1 before the
    // shadow and 0.9 after.
    StartRoutine(_arm->AnimationIn(kSecondsArmIn));
    co_await Seconds(kSecondsBeforeShadow);
    _stickerShadow->GetObject().SetActive(true);
    co_await Seconds(kSecondsArmIn - kSecondsBeforeShadow);
}

float PosterMakerView::GetCurrentStickerDistance() const {
    if (!_currentSticker || !_currentStickerSilhouette) return std::numeric_limits<float>::max();
    // Hanging at (2, 5) with a drop of 1, the sticker would land at (2, 4); a silhouette at (2,
    // 3.5) is then 0.5 away.
    const Vec2 landing = Flat(_currentSticker->Position()) - Vec2(0, _shadowDistance);
    return Length(landing - Flat(_currentStickerSilhouette->GetObject().Position()));
}

Routine PosterMakerView::DropSticker() {
    AudioManager::Get()->PlaySound(_SFXStickerFall);
    Object& sticker = *_currentSticker;
    sticker.GetComponent<SpriteRenderer>()->SetOrder(kLandedOrder);
    // Off the crane but at the same spot in the world, so the arm's later moves do not carry it
    // along.
    sticker.SetParent(nullptr, Keep::WorldPose);
    // This component sets the scale every frame and would fight the tween that brings the sticker
    // back to full width.
    if (const Ref<PosterMakerSticker> swinging = sticker.GetComponent<PosterMakerSticker>())
        swinging->SetEnabled(false);
    // The three tweens run together, and the wait below lasts as long as they do.
    tween::MoveY(*this, sticker, sticker.Position().y - _shadowDistance, kSecondsFalling).Ease(Ease::InQuad);
    tween::Rotate(*this, sticker, 0.0f, kSecondsFalling);
    tween::Scale(*this, sticker, Vec2(1, 1), kSecondsFalling);
    // Locked before the first wait; otherwise the shadow would sink together with the falling
    // sticker.
    _stickerShadow->LockY();
    co_await Seconds(kSecondsFalling);

    AudioManager::Get()->PlaySound(_SFXStickerPlaced);
    // Measured again after the fall, so it holds where the sticker really came to rest.
    const float distance = Length(Flat(sticker.Position()) - Flat(_currentStickerSilhouette->GetObject().Position()));
    // Hidden after a miss as well: each place is tried once, and the sticker stays where it fell.
    _currentStickerSilhouette->GetObject().SetActive(false);
    _stickerShadow->GetObject().SetActive(false);
    _control->StickerPlaced(distance);
    PlayDropFX(distance);
}

void PosterMakerView::PlayDropFX(float distance) {
    if (distance < _control->GetMaximumError()) {
        FXManager::Get()->ExtendedGameGoodStepFX(Flat(_currentSticker->Position()), /*particlesScale=*/1,
                                                 /*playNarration=*/false, /*playCharacterSFX=*/true);
        // The cheer comes half a second after the effect, while the voice for a miss starts at
        // once.
        After(*this, Seconds(kSecondsBeforeCheer),
              [] { Voice::Say(Voice::ExpressionType::WIN, Voice::CharacterID::ROSELLA); });
    } else {
        FXManager::Get()->ExtendedGameBadStepFX(/*playNarration=*/false, /*playCharacterSFX=*/true,
                                                /*showOverlay=*/true);
        Voice::Say(Voice::ExpressionType::LOSE, Voice::CharacterID::ROSELLA);
    }
}

Routine PosterMakerView::HideArm() { co_await _arm->AnimationOut(); }

}  // namespace mimsy

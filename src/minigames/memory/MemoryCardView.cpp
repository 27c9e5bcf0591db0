/*
 * Shows one card of the pairs game and plays what happens to it, as told from outside. It is set
 * up face down and inactive, given its character, and from then on turned, shaken or celebrated.
 * Front and back are two objects of which one is active at a time, and a turn swaps them while the
 * card is squeezed flat. Taps are only passed on to the subscriber; the card decides nothing about
 * the game.
 */
#include "minigames/memory/MemoryCardView.h"

#include "app/audio/AudioManager.h"
#include "app/audio/VoiceExpressionManager.h"
#include "app/effects/FXManager.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Puppet.h"
#include "engine/tween/Tweens.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(MemoryCardView);

namespace {
constexpr float kHalfFlipSeconds = 0.1f;
constexpr float kShakeDegrees = 30;
constexpr float kShakeSeconds = 0.3f;
constexpr tween::ShakeStyle kShakeStyle{.joltsPerSecond = 30, .randomness = 60};
constexpr float kFoundDipScale = 0.6f;
constexpr float kFoundBounceSeconds = 1;
constexpr std::string_view kIdle = "Common/idle";
}  // namespace

void MemoryCardView::Describe(Schema<MemoryCardView>& schema) {
    schema.Extends<Component>()
        .Required("_back", &MemoryCardView::_back)
        .Required("_front", &MemoryCardView::_front)
        .Required("_foundBadge", &MemoryCardView::_foundBadge)
        .Field("_sfxFlipCard", &MemoryCardView::_sfxFlipCard)
        .Required("_spriteRendererBG", &MemoryCardView::_spriteRendererBG)
        .Field("_skeletonCharacter", &MemoryCardView::_skeletonCharacter)
        .Required("_spritesBG", &MemoryCardView::_spritesBG)
        .Field("_skeletonDataAssets", &MemoryCardView::_skeletonDataAssets);
}

void MemoryCardView::Initialize(const Entity& owner, std::function<void()> onClick) {
    _onClick.Subscribe(owner, std::move(onClick));
    // Set directly and not through a flip, so that no sound or tween runs while the table is being
    // laid.
    ShowFace(false);
    GetObject().SetActive(false);
}

// The character's value indexes both lists. A missing background throws, while a missing rig is
// logged and the puppet keeps the one it has, with the new background already in place.
void MemoryCardView::UpdateCharacter(Characters character) {
    const auto index = static_cast<std::size_t>(character);
    _spriteRendererBG->SetSprite(_spritesBG.at(index));
    if (index >= _skeletonDataAssets.size()) {
        Log::Error("se pasa de skeletons.count");
        return;
    }
    _skeletonCharacter->SetRig(_skeletonDataAssets[index]);
    if (character == Characters::MIMSY) _skeletonCharacter->SetSkin("Full");
}

void MemoryCardView::ShowFace(bool show) {
    _front->SetActive(show);
    _back->SetActive(!show);
}

void MemoryCardView::Flip(bool show) {
    AudioManager::Get()->PlaySound(_sfxFlipCard);
    // Or it would still be sulking when it is next turned up.
    if (!show) PlaySkeletonAnimation(kIdle, true);

    // A killed flip never reaches its swap, so the latest call alone decides which face shows.
    _flip.Kill();
    _flip = tween::Sequence(*this)
                .Then(tween::ScaleX(*this, GetObject(), 0, kHalfFlipSeconds).Ease(Ease::Linear))
                .Call([this, show] { ShowFace(show); })
                .Then(tween::ScaleX(*this, GetObject(), 1, kHalfFlipSeconds).Ease(Ease::Linear));
}

// A missing puppet or an unknown animation name is logged and nothing else changes, so callers
// need not check first.
void MemoryCardView::PlaySkeletonAnimation(std::string_view animationName, bool loop) {
    if (!_skeletonCharacter) {
        Log::Error("El SkeletonCharacter no esta asignado en la carta.");
    } else if (!_skeletonCharacter->HasAnimation(animationName)) {
        Log::Error("La animaci?n '{animationName}' no existe en {gameObject.name}");
    } else {
        _skeletonCharacter->Play(0, animationName, loop);
    }
}

void MemoryCardView::Shake() {
    // A shake ends where it began, so one that began in the middle of another would leave the card askew.
    _shake.Complete();
    _shake = tween::ShakeRotation(*this, GetObject(), kShakeDegrees, kShakeSeconds, kShakeStyle);
}

// Expects the flip to be over, since both drive the card's scale: this one drops it to 0.6 at once
// and lets it spring back to 1 over a second.
void MemoryCardView::Find() {
    FXManager::Get()->ExtendedGameGoodStepFX(Vec2(GetObject().Position()));
    VoiceExpressionManager::Say(VoiceExpressionManager::ExpressionType::WIN,
                                VoiceExpressionManager::CharacterID::CUSTARDO);
    _foundBadge->SetActive(true);
    GetObject().SetLocalScale(kFoundDipScale);
    tween::Scale(*this, GetObject(), 1, kFoundBounceSeconds).Ease(Ease::OutElastic).OnComplete([this] {
        ShowFace(true);
        // The win animation is started without a loop, so the idle one is put back here to keep
        // the character moving.
        PlaySkeletonAnimation(kIdle, true);
    });
}

}  // namespace mimsy

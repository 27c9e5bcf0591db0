/*
 * Plays the title's intro as two independent routines, one for the pictures and one for the
 * sounds, and later the exit. StartAnimation first hides everything that is to appear, then starts
 * both. The picture steps run in order, but the stripes and letters are only launched in turn, so
 * their animations overlap with what follows. The caller waits on TransitionCoroutine before
 * changing scene.
 */
#include "app/title/TitleScreenView.h"

#include "WickFramework/utilities/CoroutineUtils.h"
#include "app/audio/AudioManager.h"
#include "app/widgets/ButtonRender.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Puppet.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr float kNarrationDelay = 1;

/// Each stripe or letter waits a little longer than the one before it.
Wait Stagger(std::size_t index) { return Seconds(0.05f * static_cast<float>(index)); }

}  // namespace

ENGINE_REGISTER(TitleScreenView);

void TitleScreenView::Describe(Schema<TitleScreenView>& schema) {
    schema.Required("screenButton", &TitleScreenView::_screenButton)
        .Field("optionsButton", &TitleScreenView::_optionsButton)
        .Field("pivacyPolicyButton", &TitleScreenView::_pivacyPolicyButton)
        .Required("appVersiontext", &TitleScreenView::_appVersionText)
        .Field("rainbowImages", &TitleScreenView::_rainbowImages)
        .Field("titleImages", &TitleScreenView::_titleImages)
        .Required("canvasGroup", &TitleScreenView::_canvasGroup)
        .Field("rainbowAnimationDuration", &TitleScreenView::_rainbowAnimationDuration)
        .Field("showCharactersDuration", &TitleScreenView::_showCharactersDuration)
        .Field("titleAnimationDuration", &TitleScreenView::_titleAnimationDuration)
        .Field("titleStartScale", &TitleScreenView::_titleStartScale)
        .Field("transitionDuration", &TitleScreenView::_transitionDuration)
        .Field("_music", &TitleScreenView::_music)
        .Field("_crowdSFX", &TitleScreenView::_crowdSFX)
        .Field("_narrationTitle", &TitleScreenView::_narrationTitle)
        .Field("_skeletonCharacters", &TitleScreenView::_skeletonCharacters)
        .Field("_winAnimation", &TitleScreenView::_winAnimation);
}

void TitleScreenView::ChangeVersion(std::string_view version) { _appVersionText->SetText(Format("Ver. {}", version)); }

void TitleScreenView::StartAnimation() {
    // The hidden state has to be in place before the routines start, or the pictures would be seen
    // before their turn.
    for (const Ref<Image>& stripe : _rainbowImages) stripe->SetFillAmount(0);
    for (const Ref<Image>& letter : _titleImages) letter->GetObject().SetLocalScale(0);
    _canvasGroup->SetAlpha(0);

    StartRoutine(PlayIntro());
    // Kept in a slot, unlike the intro, so that the exit can stop it.
    _soundCoroutine.Restart(*this, PlaySounds());
}

Routine TitleScreenView::PlayIntro() {
    // Returns once the last stripe has been started, not filled. With four stripes and the default
    // durations, the fade begins at about 0.3 seconds, while the last stripe is still filling.
    co_await FillRainbow();
    co_await wick::CoroutineUtils::Timer(_showCharactersDuration, [this](float t) { _canvasGroup->SetAlpha(t); });
    co_await PopLetters();
}

Routine TitleScreenView::FillRainbow() {
    for (std::size_t i = 0; i < _rainbowImages.size(); ++i) {
        // The waits add up: 0, 0.05, 0.1 and 0.15 seconds start the first four stripes at 0, 0.05,
        // 0.15 and 0.3.
        co_await Stagger(i);
        // Not awaited, so the stripes fill at the same time. The callback keeps its own reference
        // to the stripe, as it goes on running after this pass of the loop.
        wick::CoroutineUtils::StartTimer(*this, _rainbowAnimationDuration,
                                         [stripe = _rainbowImages[i]](float t) { stripe->SetFillAmount(t); });
    }
}

Routine TitleScreenView::PopLetters() {
    for (std::size_t i = 0; i < _titleImages.size(); ++i) {
        co_await Stagger(i);
        Object& letter = _titleImages[i]->GetObject();
        // The letter jumps from nothing to its large starting size and then shrinks to 1. OutBack
        // overshoots, so it dips a little below 1 before it settles.
        letter.SetLocalScale(_titleStartScale);
        tween::Scale(*this, letter, 1, _titleAnimationDuration).Ease(Ease::OutBack);
    }
}

Routine TitleScreenView::PlaySounds() {
    if (_music) AudioManager::Get()->PlayMusic(_music);
    // The music is already playing by now; only the spoken title waits.
    co_await Seconds(kNarrationDelay);
    if (_narrationTitle) AudioManager::Get()->PlayNarration(_narrationTitle);
}

Routine TitleScreenView::TransitionCoroutine() {
    // A tap within the first second cancels the narration that is still to come. Music that has
    // begun is not stopped by this.
    _soundCoroutine.Stop();
    AudioManager::Get()->PlaySound(_crowdSFX);
    for (const Ref<Puppet>& character : _skeletonCharacters) character->Play(0, _winAnimation);
    // The town's tune takes over from the title's.
    co_await Seconds(_transitionDuration);
}

}  // namespace mimsy

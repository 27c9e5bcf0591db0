/*
 * Plays a game's opening countdown as one coroutine. OnStart brings up the overlay;
 * StartCountDown, which content can call as an operation, then starts Count, which steps through
 * the items with ShowItem, raises the end event and later switches the whole object off. The flag
 * _counting turns away further starts until the items are through.
 */
#include "minigames/framework/FullScreenCountDown.h"

#include "WickFramework/animation/CodeAnimation.h"
#include "app/audio/AudioManager.h"
#include "engine/effects/Particles.h"
#include "minigames/framework/BigPlayOverlay.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(FullScreenCountDown);

namespace {
// Sets the pace of the sequence. The content field _timePerItem sets only how long an item takes
// to grow, not how long it stays.
constexpr float kSecondsPerItem = 1;
/// For the particles of the last item to die away.
constexpr float kLingerSeconds = 4;
}  // namespace

void FullScreenCountDown::Describe(Schema<FullScreenCountDown>& schema) {
    schema.Extends<Component>()
        .Required("_countDownItems", &FullScreenCountDown::_countDownItems)
        .Field("_onEndCountDown", &FullScreenCountDown::_onEndCountDown)
        .Field("_timePerItem", &FullScreenCountDown::_timePerItem)
        .Field("_soundEffects", &FullScreenCountDown::_soundEffects)
        .Required("_clickCatcher", &FullScreenCountDown::_clickCatcher)
        .Required("_overlay", &FullScreenCountDown::_overlay)
        .Required("_goParticles", &FullScreenCountDown::_goParticles)
        .Shown("_counting", &FullScreenCountDown::_counting);
    schema.Operation("StartCountDown", &FullScreenCountDown::StartCountDown);
}

void FullScreenCountDown::OnValidate() {
    // The two lists run in parallel: ShowItem reads _soundEffects at the item's own index, without
    // a check.
    if (_soundEffects.size() != _countDownItems.size()) {
        throw ContentError("_soundEffects needs one entry for each item; write ~ for a silent one.");
    }
}

void FullScreenCountDown::OnCreate() { HideItems(); }

void FullScreenCountDown::OnStart() { _overlay->Show(); }

void FullScreenCountDown::HideItems() {
    for (const Ref<Object>& item : _countDownItems) item->SetActive(false);
}

void FullScreenCountDown::StartCountDown() {
    // Tests and sets the flag in one step, so a second tap returns here and the count goes on
    // undisturbed.
    if (std::exchange(_counting, true)) return;
    AudioManager::Get()->FadeOutNarration();
    _clickCatcher->SetActive(false);
    // A finished count leaves this object inactive, so a later one has to switch it on again.
    GetObject().SetActive(true);
    _sequence.Restart(*this, Count());
}

Routine FullScreenCountDown::Count() {
    for (std::size_t index = 0; index < _countDownItems.size(); ++index) {
        ShowItem(index);
        co_await Seconds(kSecondsPerItem);
    }
    // Raised while _counting is still true, so a handler that calls StartCountDown is ignored.
    // With four items this comes after 4 seconds, and the object goes inactive after 8.
    _onEndCountDown.Raise();
    HideItems();
    _counting = false;

    co_await Seconds(kLingerSeconds);
    GetObject().SetActive(false);
}

void FullScreenCountDown::ShowItem(std::size_t index) {
    HideItems();
    Object& item = *_countDownItems[index];
    item.SetActive(true);
    // Starts from nothing, so that the animation below has the full way to grow to scale 1.
    item.SetLocalScale(0);
    wick::CodeAnimation::Animate(*this, item, _timePerItem, wick::CurveType::OUT_ELASTIC,
                                 wick::PoseTargets::Scale(Vec3(1)));

    if (index + 1 == _countDownItems.size()) _goParticles->Play();
    // An empty entry is a silent item. A line cuts off the one before, so a long clip cannot run
    // on into the next item.
    if (const Ref<AudioClip>& line = _soundEffects[index]) {
        AudioManager::Get()->PlayNarration(line, /*translate=*/true, /*doNotRepeat=*/false, /*blockSpamVoice=*/false,
                                           /*cutPreviousNarration=*/true);
    }
}

}  // namespace mimsy

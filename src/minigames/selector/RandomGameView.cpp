/*
 * Builds a panel for each game, opens the popup and scrolls to a game that was chosen before the
 * spin began. Initialize chains the stages through callbacks: the layout is rebuilt at the end of
 * the frame, then the popup grows, then SpinRoulette runs and raises the completion event. The
 * order matters, since the spin works from the snap list's panel count and positions. Panels and
 * entries are made in the same order, so one index serves for the games, the entries and the snap
 * list.
 */
#include "minigames/selector/RandomGameView.h"

#include <cstdlib>

#include "app/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/SnapList.h"
#include "minigames/framework/GameSO.h"
#include "minigames/selector/RandomGameEntryView.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(RandomGameView);

namespace {
constexpr float kSteadyPitch = 1.15f;
constexpr float kLowestPitch = 0.8f;
constexpr float kLandingPunch = 0.12f;
constexpr float kLandingPunchSeconds = 0.6f;
}  // namespace

void RandomGameView::Describe(Schema<RandomGameView>& schema) {
    using Self = RandomGameView;
    schema.Extends<Component>()
        .Required("randomGameEntryViewPrefab", &Self::_randomGameEntryViewPrefab)
        .Required("contentTransform", &Self::_contentTransform)
        .Required("scrollSnap", &Self::_scrollSnap)
        .Required("popupRoot", &Self::_popupRoot)
        .Required("bgImage", &Self::_bgImage)
        .Field("randomAnimationDuration", &Self::_randomAnimationDuration)
        .Field("openAnimationDuration", &Self::_openAnimationDuration)
        .Field("slowDownSteps", &Self::_slowDownSteps)
        .Field("slowStepMultiplier", &Self::_slowStepMultiplier)
        .Field("StartGameDelay", &Self::_startGameDelay)
        .Field("openSound", &Self::_openSound)
        .Field("tickSound", &Self::_tickSound)
        .Field("landSound", &Self::_landSound)
        .Shown("gameSO", &Self::_gameSO);
}

void RandomGameView::Initialize(const std::vector<Ref<GameSO>>& games, int selectedGame, const Entity& owner,
                                OnComplete onCompleteCallback) {
    // The old entries and panels go before the index is checked, so a call with no valid game
    // leaves the popup empty.
    _gameEntries.clear();
    RemovePanels();
    if (selectedGame < 0 || selectedGame >= static_cast<int>(games.size())) return;
    // Kept because the spin hands on this reference at the end; the panel index only decides where
    // the scrolling stops.
    _gameSO = games[static_cast<std::size_t>(selectedGame)];
    for (const Ref<GameSO>& game : games) {
        _gameEntries.push_back(Instantiate(_randomGameEntryViewPrefab, _contentTransform));
        _gameEntries.back()->Initialize(game);
    }
    // The spin belongs to the popup, the answer to whoever asked for it.
    _onComplete.Clear();
    if (onCompleteCallback) _onComplete.Subscribe(owner, std::move(onCompleteCallback));
    StartRoutine(RecalculateLayout([this, selectedGame] {
        ShowAnimation([this, selectedGame] {
            // The handle is taken only once the popup has grown, so IsSpinning does not count the
            // opening.
            _spin = StartRoutine(SpinRoulette(selectedGame, [this](Ref<GameSO> game) { _onComplete.Raise(game); }));
        });
    }));
}

// Relies on each removal lowering the panel count; otherwise the loop would not end.
void RandomGameView::RemovePanels() {
    while (_scrollSnap->PanelCount() > 0) _scrollSnap->RemoveFromBack();
}

void RandomGameView::ShowAnimation(std::function<void()> onComplete) {
    if (_openSound) AudioManager::Get()->PlaySound(_openSound);
    // The tint set on the image is the target of the fade, so it has to be read before the image
    // is cleared.
    const Color shown = _bgImage->Tint();
    _bgImage->SetTint(Color::Clear());
    tween::Tint(*this, *_bgImage, shown, _openAnimationDuration).Ease(Ease::OutBack);
    const Tween grow = tween::PopIn(*this, *_popupRoot, _openAnimationDuration);
    if (onComplete) grow.OnComplete(std::move(onComplete));
}

Routine RandomGameView::RecalculateLayout(std::function<void()> onCompleteCallback) {
    co_await EndOfFrame();
    Layout::RebuildNow(*_contentTransform);
    _scrollSnap->Setup();
    if (onCompleteCallback) onCompleteCallback();
}

// Expects `finalPanel` between 0 and the panel count less one. With no panels it ends without
// calling back. With 8 panels, 5 slowing steps, a start at 0 and a final panel of 2, the steady
// part covers panels 0 to 4, the slow part 5, 6, 7, 0 and 1, and the spin lands on 2.
Routine RandomGameView::SpinRoulette(int finalPanel, OnComplete onCompleteCallback) {
    _scrollSnap->Setup();
    const int n = _scrollSnap->PanelCount();
    if (n == 0) co_return;
    // Fewer panels than slowing steps would leave the steady steps no time, so such a list slows down sooner.
    const int steps = std::clamp(_slowDownSteps, 0, n - 1);
    const int first = _scrollSnap->SelectedPanel();
    // Adding n before taking the remainder keeps the result from going negative: (2 + 8 - 5) % 8
    // is 5.
    const int stop = (finalPanel + n - steps) % n;
    // At most n - 1 steps are slow, so the divisor is at least 1. In the same example, 3 seconds
    // over 8 + 2 - 5 gives 0.6 seconds a step.
    const float base = _randomAnimationDuration / static_cast<float>(n + std::abs(finalPanel - first) - steps);

    int panel = first;
    while (panel != stop) {
        GoToPanel(panel, kSteadyPitch);
        co_await Seconds(base);
        panel = (panel + 1) % n;
    }
    for (int i = 1; i <= steps; ++i) {
        GoToPanel(panel, Lerp(kSteadyPitch, kLowestPitch, static_cast<float>(i) / static_cast<float>(steps)));
        // The wait grows with i: a base of 0.6 and a multiplier of 2 give 1.2 seconds, then 2.4,
        // up to 6 on the fifth step.
        co_await Seconds(base * _slowStepMultiplier * static_cast<float>(i));
        panel = (panel + 1) % n;
    }
    // Calls the snap list directly, so that the landing has its own sound instead of another tick.
    _scrollSnap->GoToPanel(finalPanel);
    if (_landSound) AudioManager::Get()->PlaySound(_landSound);
    tween::PunchScale(*this, _gameEntries.at(static_cast<std::size_t>(finalPanel))->GetObject(), kLandingPunch,
                      kLandingPunchSeconds);
    co_await Seconds(_startGameDelay);
    if (onCompleteCallback) onCompleteCallback(_gameSO);
}

void RandomGameView::GoToPanel(int panel, float pitch) {
    _scrollSnap->GoToPanel(panel);
    if (!_tickSound) return;
    // With the effects muted there is no source.
    if (const Ref<AudioSource> source = AudioManager::Get()->PlaySoundAndGetSource(_tickSound)) source->SetPitch(pitch);
}

}  // namespace mimsy

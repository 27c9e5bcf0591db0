#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class Image;
class SnapList;
}  // namespace engine

namespace mimsy {

class GameSO;
class RandomGameEntryView;

/// The random popup: a panel for every game, which it scrolls through at a steady pace, then more and more slowly,
/// to stop on the game that was drawn beforehand and hand it on. Its backdrop covers the screen and takes every tap.
class RandomGameView : public engine::Component {
public:
    using OnComplete = std::function<void(engine::Ref<GameSO>)>;

    static void Describe(engine::Schema<RandomGameView>& schema);

    /// Panel i shows `games[i]`; the spin ends on `selectedGame` and calls back once. With no such game it shows
    /// nothing and never calls back.
    void Initialize(const std::vector<engine::Ref<GameSO>>& games, int selectedGame, const engine::Entity& owner,
                    OnComplete onCompleteCallback);
    /// The backdrop darkens as the popup grows; `onComplete` once it has grown.
    void ShowAnimation(std::function<void()> onComplete);
    /// Lays the panels out at the end of the frame, then calls back.
    engine::Routine RecalculateLayout(std::function<void()> onCompleteCallback);
    engine::Routine SpinRoulette(int finalPanel, OnComplete onCompleteCallback);

    engine::Ref<GameSO> Game() const { return _gameSO; }
    const std::vector<engine::Ref<RandomGameEntryView>>& Entries() const { return _gameEntries; }
    engine::Ref<engine::SnapList> ScrollSnap() const { return _scrollSnap; }
    bool IsSpinning() const { return _spin.IsRunning(); }

private:
    void RemovePanels();
    void GoToPanel(int panel, float pitch);

    engine::Ref<RandomGameEntryView> _randomGameEntryViewPrefab;
    engine::Ref<engine::Object> _contentTransform;
    engine::Ref<engine::SnapList> _scrollSnap;
    engine::Ref<engine::Object> _popupRoot;
    engine::Ref<engine::Image> _bgImage;
    float _randomAnimationDuration = 3;
    float _openAnimationDuration = 0.5f;
    int _slowDownSteps = 5;
    float _slowStepMultiplier = 2;
    float _startGameDelay = 2;
    engine::Ref<engine::AudioClip> _openSound;
    /// Each step of the spin; it drops in pitch as the spin slows.
    engine::Ref<engine::AudioClip> _tickSound;
    engine::Ref<engine::AudioClip> _landSound;
    engine::Ref<GameSO> _gameSO;
    std::vector<engine::Ref<RandomGameEntryView>> _gameEntries;
    engine::RoutineHandle _spin;
    engine::Event<engine::Ref<GameSO>> _onComplete;
};

}  // namespace mimsy

/*
 * Declares the view that GameResultControl steps through. Initialize comes first, since it makes
 * the buttons that the later steps fetch by name. The start and missions animations share one
 * routine handle and one of them at most runs at a time, while the end of the entrance and the
 * button presses are reported through callbacks.
 */
#pragma once

#include <functional>
#include <string>

#include "app/cast/Characters.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "minigames/framework/GameResult.h"
#include "minigames/missions_panel/GameResultModel.h"

namespace engine {
class Animator;
class Camera;
class Canvas;
}  // namespace engine

namespace mimsy {

class ButtonRender;
class CharacterResultRender;
class GameDataResultRender;
class GlobalGameConfig;
class MissionsResultRender;
class TopTitleMenuRender;

/// What the missions panel shows, step by step: the friend jumps in, the game's figures count up, the missions fill.
/// A tap while the friend comes in cuts the wait short.
class GameResultView : public engine::Component {
public:
    static void Describe(engine::Schema<GameResultView>& schema);

    void Initialize(engine::Ref<engine::Camera> camera, float elapsedTime, int coins, Characters character,
                    std::function<void()> onClickAd, std::function<void()> onClickRetry,
                    std::function<void()> onClickConfirm);
    // The callback runs after the wait and the animator step that follows it; an empty one is
    // allowed.
    void ShowStartAnimation(std::function<void()> onComplete);
    void ShowGameDataAnimation(GameResult result, float elapsedTime, int coins);
    // Call it after the missions have been checked, because the counts are read at once and the
    // routine works on its own copy of the model.
    void ShowMissionsAnimation(const GameResultModel& model, Characters character);
    /// True when something was playing.
    bool SkipAnimation();
    void ShowMissionButtons();

    // Only the wait in Entering reads this flag, and each new start animation clears it.
    void SetSkipToMove(bool skip) { _skipToMove = skip; }
    // Covers the entrance and the missions step, but not the game figures, which are not held in
    // _coroutine.
    bool IsAnimating() const { return _coroutine.IsRunning(); }
    engine::Ref<ButtonRender> Button(const std::string& name) const;

private:
    void MakeButton(const std::string& name, const engine::Ref<ButtonRender>& prefab, std::function<void()> onClick);
    engine::Routine Entering(std::function<void()> onComplete);
    engine::Routine ShowingMissions(GameResultModel model);

    // May be unset, like the title menu and the config: each is checked before use.
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<CharacterResultRender> _characterRender;
    engine::Ref<GameDataResultRender> _gameDataRender;
    engine::Ref<MissionsResultRender> _missionsRender;
    engine::Ref<TopTitleMenuRender> _titleMenuRender;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Object> _buttonsTransform;
    engine::Ref<ButtonRender> _confirmButtonPrefab;
    engine::Ref<ButtonRender> _retryButtonPrefab;
    engine::Ref<ButtonRender> _adButtonPrefab;
    // In seconds; a skip can end the wait sooner.
    float _startAnimationDelay = 2;
    engine::Ref<GlobalGameConfig> _globalGameConfig;
    engine::RoutineHandle _coroutine;
    bool _skipToMove = false;
    // Keyed by "Ad", "Retry" and "Confirm"; MakeButton replaces an entry that is already there.
    engine::OrderedMap<std::string, engine::Ref<ButtonRender>> _buttons;
};

}  // namespace mimsy

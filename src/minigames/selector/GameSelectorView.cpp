/*
 * Opens the games panel, deals the tiles, marks the chosen friend and plays the press effect.
 * Initialzie has to run before ShowGames, because it finds the root that ShowGames scales. For a
 * pick, OnClickCharacterUnit moves the highlight, starts PressEffect as a routine of its own and
 * replaces the tiles through SpawnGames without waiting for it. Clicks go back to the caller
 * through callbacks, so the choice of game is not made here.
 */
#include "minigames/selector/GameSelectorView.h"

#include "WickFramework/utilities/CoroutineUtils.h"
#include "app/audio/AudioManager.h"
#include "app/cast/CharacterSO.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "minigames/framework/GameSO.h"
#include "minigames/selector/GameEntryRender.h"
#include "minigames/selector/GameSelectorUnitRender.h"
#include "minigames/selector/GaneSelectorCharacterUnitRender.h"
#include "minigames/selector/RandomGameView.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GameSelectorView);

namespace {
// Scales and times for PressEffect, whose two tweens take 0.25 + 0.5 = 0.75 s together.
constexpr float kEffectShrunk = 0.01f;
constexpr float kEffectShrinkSeconds = 0.25f;
constexpr float kEffectGrown = 4;
constexpr float kEffectGrowSeconds = 0.5f;
}  // namespace

void GameSelectorView::Describe(Schema<GameSelectorView>& schema) {
    using Self = GameSelectorView;
    schema.Extends<Component>()
        .Required("contentTransform", &Self::_contentTransform)
        .Required("canvas", &Self::_canvas)
        .Required("gamesLayout", &Self::_gamesLayout)
        .Required("randomButton", &Self::_randomButton)
        .Required("bgImage", &Self::_bgImage)
        .Required("faceImage", &Self::_faceImage)
        .Required("gameUnitPrefab", &Self::_gameUnitPrefab)
        .Field("gameEntryPrefab", &Self::_gameEntryPrefab)
        .Required("characterPressFX", &Self::_characterPressFX)
        .Required("randomGame", &Self::_randomGame)
        .Field("SHOW_GAMES_DURATION", &Self::_showGamesDuration)
        .Field("GAMES_LAYOUT_HEIGHT", &Self::_gamesLayoutHeight)
        .Field("showGamesSound", &Self::_showGamesSound)
        .Required("characterUnits", &Self::_characterUnits);
}

void GameSelectorView::Initialzie() {
    // ShowGames activates and scales this parent, not the content itself, so the parent is what
    // starts hidden.
    _gamesTranformableRoot = _contentTransform->Parent();
    _gamesTranformableRoot->SetActive(false);
    ClearGameButtons();
}

void GameSelectorView::Show(bool show) { GetObject().SetActive(show); }

// Runs two steps of _showGamesDuration each, so the callback comes after about twice that time:
// first the layout makes room, then the games' root grows into it.
Routine GameSelectorView::ShowGames(std::function<void()> onCompleteCallback) {
    if (_showGamesSound) AudioManager::Get()->PlaySound(_showGamesSound);
    // The clamp keeps the height within _gamesLayoutHeight: with 400, a t of 0.25 gives 100.
    co_await wick::CoroutineUtils::Timer(
        _showGamesDuration, [this](float t) { _gamesLayout->SetPreferredHeight(Clamp01(t) * _gamesLayoutHeight); });
    // Read before the scale is set to 0, because it is the value the tween has to return to.
    const Vec3 scale = _gamesTranformableRoot->LocalScale();
    _gamesTranformableRoot->SetActive(true);
    _gamesTranformableRoot->SetLocalScale(0);
    co_await tween::Scale(*this, *_gamesTranformableRoot, scale, _showGamesDuration);
    // Rebuilt once the scale is final and before the callback, which may deal tiles into this
    // root.
    Layout::RebuildNow(*_gamesTranformableRoot);
    if (onCompleteCallback) onCompleteCallback();
}

void GameSelectorView::OnClickCharacterUnit(const CharacterSO& characterSO, int index,
                                            const std::vector<Ref<GameSO>>& games, const Entity& owner,
                                            OnClickGameAction onClickGameAction) {
    // The model gives -1 for a friend it does not know, and there may be fewer tiles than friends.
    // Returning here leaves the old highlight and games in place.
    if (index < 0 || index >= static_cast<int>(_characterUnits.size())) {
        Log::Warning("[GameSelectorView] No tile for {}.", characterSO.characterName);
        return;
    }
    const Ref<GaneSelectorCharacterUnitRender>& unit = _characterUnits[static_cast<std::size_t>(index)];
    // The old tile is released before the new one is marked. Were both the same tile, the reverse
    // order would leave it unmarked.
    if (_lastSelected) _lastSelected->SelectFeedback(false, true);
    unit->SelectFeedback(true, true);
    _lastSelected = unit;

    // Each press gets its own effect object, placed over the pressed tile and destroyed by
    // PressEffect, so quick picks can overlap.
    const Ref<Object> effect = Instantiate(_characterPressFX, Placement{.parent = &_bgImage->GetObject(),
                                                                        .position = unit->GetObject().Position(),
                                                                        .rotation = FromAngle(0)});
    StartRoutine(PressEffect(effect, characterSO.colorRepresentation, characterSO.silouetteSprite));

    SpawnGames(games, characterSO.colorRepresentation, owner, std::move(onClickGameAction));
}

Routine GameSelectorView::PressEffect(Ref<Object> effect, Color color, Ref<Sprite> face) {
    // The effect needs at least one child, as front() is taken unconditionally; an Image on that
    // child is optional.
    if (const Ref<Image> disc = effect->Children().front()->GetComponent<Image>()) disc->SetTint(color);
    co_await tween::Scale(*this, *effect, kEffectShrunk, kEffectShrinkSeconds);
    // The background and the face change between the two tweens, when the effect is at its
    // smallest.
    _bgImage->SetTint(color);
    _faceImage->SetSprite(face);
    co_await tween::Scale(*this, *effect, kEffectGrown, kEffectGrowSeconds);
    effect->Destroy();
}

void GameSelectorView::SpawnGames(const std::vector<Ref<GameSO>>& gameDatas, Color color, const Entity& owner,
                                  OnClickGameAction onClickAction) {
    ClearGameButtons();
    for (const Ref<GameSO>& game : gameDatas) {
        const Ref<GameSelectorUnitRender> unit = Instantiate(_gameUnitPrefab, _contentTransform);
        // The action and the game are captured by copy, since a click comes after the loop's
        // references are gone.
        unit->Initialize(game, color, owner, [onClickAction, game] { onClickAction(game); });
        unit->Show(true, 0);
        _gameSelectorUnits.push_back(unit);
    }
}

void GameSelectorView::ClearGameButtons() {
    // Empties the whole container, including children placed there in the scene. The list is
    // cleared with it so that it keeps no Refs to destroyed tiles.
    for (const Ref<Object>& child : _contentTransform->Children()) child->Destroy();
    _gameSelectorUnits.clear();
}

void GameSelectorView::OnClickGameUnit(const GameSO& data, Color color, const Entity& owner,
                                       std::function<void()> closeAction, std::function<void()> confirmAction) {
    // The popup prefab is an optional field; without it the call does nothing.
    if (!_gameEntryPrefab) return;
    _gameEntryRender = Instantiate(_gameEntryPrefab, _canvas);
    _gameEntryRender->Initialize(data, color, owner, std::move(closeAction), std::move(confirmAction));
    _gameEntryRender->OpenAnimation();
}

void GameSelectorView::OnCloseGameEntry() {
    if (!_gameEntryRender) return;
    // The callback holds its own Ref, so it destroys the popup that was closing even if
    // _gameEntryRender names another by then.
    const Ref<GameEntryRender> popup = _gameEntryRender;
    popup->CloseAnimation([popup] { popup->GetObject().Destroy(); });
}

// Just logs; GameSelectorControl hands the game on in Confirm.
void GameSelectorView::OnConfirmGameEntry() { Log::Info("You want to enter to this game"); }

Ref<RandomGameView> GameSelectorView::OnClickRandomMode(const std::vector<Ref<GameSO>>& games, int selectedGame,
                                                        const Entity& owner,
                                                        std::function<void(Ref<GameSO>)> onCompleteCallback) {
    // selectedGame is an index into games, so both must come from the same list.
    const Ref<RandomGameView> popup = Instantiate(_randomGame, _canvas);
    popup->Initialize(games, selectedGame, owner, std::move(onCompleteCallback));
    return popup;
}

}  // namespace mimsy

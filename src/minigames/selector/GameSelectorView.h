#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class Image;
class LayoutItem;
class Sprite;
}  // namespace engine

namespace mimsy {

class ButtonRender;
class CharacterSO;
class GameEntryRender;
class GameSO;
class GameSelectorUnitRender;
class GaneSelectorCharacterUnitRender;
class RandomGameView;

/// The selector's pictures: the friends' tiles, the panel of games that grows open under them, the background that
/// takes the chosen friend's colour and face, and the random popup.
class GameSelectorView : public engine::Component {
public:
    using OnClickGameAction = std::function<void(engine::Ref<GameSO>)>;

    static void Describe(engine::Schema<GameSelectorView>& schema);

    /// Closes the panel of games. The friends' tiles are placed and bound by the scene.
    void Initialzie();
    void Show(bool show);
    /// Grows the panel open; the routine ends, and `onCompleteCallback` runs, once it is.
    engine::Routine ShowGames(std::function<void()> onCompleteCallback);
    /// Marks the friend's tile, washes the background in its colour and deals its games.
    void OnClickCharacterUnit(const CharacterSO& characterSO, int index, const std::vector<engine::Ref<GameSO>>& games,
                              const engine::Entity& owner, OnClickGameAction onClickGameAction);
    void SpawnGames(const std::vector<engine::Ref<GameSO>>& gameDatas, engine::Color color, const engine::Entity& owner,
                    OnClickGameAction onClickAction);
    void ClearGameButtons();
    /// The popup about one game, which nothing opens yet.
    void OnClickGameUnit(const GameSO& data, engine::Color color, const engine::Entity& owner,
                         std::function<void()> closeAction, std::function<void()> confirmAction);
    void OnCloseGameEntry();
    void OnConfirmGameEntry();
    engine::Ref<RandomGameView> OnClickRandomMode(const std::vector<engine::Ref<GameSO>>& games, int selectedGame,
                                                  const engine::Entity& owner,
                                                  std::function<void(engine::Ref<GameSO>)> onCompleteCallback);

    engine::Ref<ButtonRender> RandomButton() const { return _randomButton; }
    const std::vector<engine::Ref<GaneSelectorCharacterUnitRender>>& CharacterUnits() const { return _characterUnits; }
    const std::vector<engine::Ref<GameSelectorUnitRender>>& GameUnits() const { return _gameSelectorUnits; }

private:
    engine::Routine PressEffect(engine::Ref<engine::Object> effect, engine::Color color,
                                engine::Ref<engine::Sprite> face);

    engine::Ref<engine::Object> _contentTransform;
    engine::Ref<engine::Object> _canvas;
    engine::Ref<engine::LayoutItem> _gamesLayout;
    engine::Ref<ButtonRender> _randomButton;
    engine::Ref<engine::Image> _bgImage;
    engine::Ref<engine::Image> _faceImage;
    engine::Ref<GameSelectorUnitRender> _gameUnitPrefab;
    engine::Ref<GameEntryRender> _gameEntryPrefab;
    engine::Ref<engine::Object> _characterPressFX;
    engine::Ref<RandomGameView> _randomGame;
    float _showGamesDuration = 0.5f;
    float _gamesLayoutHeight = 325;
    engine::Ref<engine::AudioClip> _showGamesSound;
    std::vector<engine::Ref<GaneSelectorCharacterUnitRender>> _characterUnits;
    std::vector<engine::Ref<GameSelectorUnitRender>> _gameSelectorUnits;
    engine::Ref<GameEntryRender> _gameEntryRender;
    engine::Ref<GaneSelectorCharacterUnitRender> _lastSelected;
    engine::Ref<engine::Object> _gamesTranformableRoot;
};

}  // namespace mimsy

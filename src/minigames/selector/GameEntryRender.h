#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Material;
class Text;
}  // namespace engine

namespace mimsy {

class ButtonRender;
class GameSO;
class GlobalGameConfig;
class MissionBase;
class MissionRender;

/// A popup about one game: its name and its missions, with a button to play and one to go back. A tap around it goes
/// back too.
class GameEntryRender : public engine::Component {
public:
    static void Describe(engine::Schema<GameEntryRender>& schema);

    GameEntryRender& Initialize(const GameSO& data, engine::Color color, const engine::Entity& owner,
                                std::function<void()> closeAction, std::function<void()> confirmAction);
    void SpawnMissions(const std::vector<engine::Ref<MissionBase>>& missions, engine::Color color);
    void SetColor(engine::Color color);
    /// The backdrop darkens as the popup grows; `onCompleteCallback` once it has grown.
    void OpenAnimation(std::function<void()> onCompleteCallback = {});
    /// The popup shrinks quickly while the backdrop clears; `onCompleteCallback` once it is clear.
    void CloseAnimation(std::function<void()> onCompleteCallback = {});
    /// A game has only its picture for now.
    void SetGamePreviewVideo() {}

    const std::vector<engine::Ref<MissionRender>>& MissionInstances() const { return _missionInstances; }

private:
    engine::Ref<engine::Text> _gameNameText;
    engine::Ref<engine::Image> _outlineColorImage;
    engine::Ref<engine::Image> _gameNameTitleColorImage;
    engine::Ref<engine::Image> _gamePreviewOutlineColorImage;
    engine::Ref<engine::Material> _moveableSpriteMaterial;
    engine::Ref<ButtonRender> _cancelButton;
    engine::Ref<ButtonRender> _confirmButton;
    engine::Ref<engine::Button> _outsideButton;
    engine::Ref<GlobalGameConfig> _globalGameConfig;
    engine::Ref<engine::Object> _missionContentTransform;
    engine::Ref<MissionRender> _missionPrefab;
    float _animationDuration = 0.5f;
    engine::Ref<engine::Object> _popupRoot;
    engine::Ref<engine::Image> _bgImage;
    std::vector<engine::Ref<MissionRender>> _missionInstances;
};

}  // namespace mimsy

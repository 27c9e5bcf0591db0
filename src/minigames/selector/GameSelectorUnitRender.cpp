/*
 * Fills one game tile from its GameSO: click handler, colour, mission count, name and picture. The
 * values are read once in Initialize, so progress made later needs another call to SetMissions.
 */
#include "minigames/selector/GameSelectorUnitRender.h"

#include "engine/core/Log.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/framework/GameSO.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GameSelectorUnitRender);

void GameSelectorUnitRender::Describe(Schema<GameSelectorUnitRender>& schema) {
    schema.Extends<ButtonRender>()
        .Required("missionText", &GameSelectorUnitRender::_missionText)
        .Required("outlineColorImage", &GameSelectorUnitRender::_outlineColorImage)
        .Shown("game", &GameSelectorUnitRender::_game);
}

GameSelectorUnitRender& GameSelectorUnitRender::Initialize(Ref<GameSO> data, Color color, const Entity& owner,
                                                           std::function<void()> onClickAction) {
    // data is moved from here, so the lines below read _game, which must not be null.
    _game = std::move(data);
    AssignMethodToButton(owner, std::move(onClickAction));
    SetColor(color);
    SetMissions(_game->MissionProgress(), static_cast<int>(_game->Missions().size()));
    ChangeText(_game->GameName());
    ChangeSprite(_game->Artwork());
    return *this;
}

void GameSelectorUnitRender::SetColor(Color color) {
    _outlineColorImage->SetTint(color);
    // A tile may have no label, while the outline is a required field.
    if (LabelText()) LabelText()->SetTint(color);
}

void GameSelectorUnitRender::SetMissions(int completedCount, int maxCount) {
    // For 2 of 5, a full-size 2 is followed by a half-size /5, since the size tag opens before the
    // slash.
    _missionText->SetText(Format("{0}<size=50%>/{1}</size>", completedCount, maxCount));
}

}  // namespace mimsy

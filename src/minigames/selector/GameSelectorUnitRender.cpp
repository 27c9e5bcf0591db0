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
        .Required("outlineColorImage", &GameSelectorUnitRender::_outlineColorImage);
}

GameSelectorUnitRender& GameSelectorUnitRender::Initialize(const GameSO& data, Color color, const Entity& owner,
                                                           std::function<void()> onClickAction) {
    AssignMethodToButton(owner, std::move(onClickAction));
    SetColor(color);
    SetMissions(data.MissionProgress(), static_cast<int>(data.Missions().size()));
    ChangeText(data.GameName());
    ChangeSprite(data.Artwork());
    return *this;
}

void GameSelectorUnitRender::SetColor(Color color) {
    _outlineColorImage->SetTint(color);
    if (LabelText()) LabelText()->SetTint(color);
}

void GameSelectorUnitRender::SetMissions(int completedCount, int maxCount) {
    _missionText->SetText(Format("{0}<size=50%>/{1}</size>", completedCount, maxCount));
}

}  // namespace mimsy

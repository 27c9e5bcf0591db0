#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "minigames/missions_panel/GameResultModel.h"

namespace engine {
class Text;
}

namespace mimsy {

class MissionRender;

/// The list of the game's missions on the panel, with how many are done.
class MissionsResultRender : public engine::Component {
public:
    static void Describe(engine::Schema<MissionsResultRender>& schema);

    void Initialize(int completedMissions, int maxMissionCount, std::optional<engine::Color> preferedColor);
    /// A row for each, in order, a moment apart; then the completion.
    engine::Routine SpawnMissions(std::vector<GameResultModel::MissionProgress> missions,
                                  std::function<void()> onComplete);
    void ShowAllMissionComplete(bool show);
    engine::Ref<MissionRender> SpawnMission(engine::Ref<MissionBase> mission, int previousProgress);

    const std::vector<engine::Ref<MissionRender>>& MissionInstances() const { return _missionInstances; }

private:
    engine::Ref<engine::Text> _gameMissionProgressText;
    engine::Ref<engine::Object> _allCompleteObject;
    engine::Ref<MissionRender> _missionPrefab;
    engine::Ref<engine::Object> _missionContentTransform;
    float _delayBetweenMissions = 0.1f;
    std::vector<engine::Ref<MissionRender>> _missionInstances;
    std::optional<engine::Color> _preferedColor;
};

}  // namespace mimsy

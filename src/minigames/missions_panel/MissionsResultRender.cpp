/*
 * Lists the missions as rows under one parent, with a count of the finished ones above. Initialize
 * clears the old list and stores the colour, and then SpawnMissions adds rows one by one and
 * reports the end through its callback. Each row runs its own animation, so rows can still be
 * moving while later ones are added.
 */
#include "minigames/missions_panel/MissionsResultRender.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "minigames/missions_panel/MissionRender.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(MissionsResultRender);

void MissionsResultRender::Describe(Schema<MissionsResultRender>& schema) {
    using Self = MissionsResultRender;
    schema.Extends<Component>()
        .Required("gameMissionProgressText", &Self::_gameMissionProgressText)
        .Required("allCompleteObject", &Self::_allCompleteObject)
        .Required("missionPrefab", &Self::_missionPrefab)
        .Required("missionContentTransform", &Self::_missionContentTransform)
        .Field("delayBetweenMissions", &Self::_delayBetweenMissions);
}

void MissionsResultRender::Initialize(int completedMissions, int maxMissionCount, std::optional<Color> preferedColor) {
    // Searches the parent rather than _missionInstances, so rows that were not spawned by this
    // object are removed too.
    for (const Ref<MissionRender>& row : _missionContentTransform->GetComponentsInDescendants<MissionRender>()) {
        row->GetObject().Destroy();
    }
    _missionInstances.clear();
    _preferedColor = preferedColor;
    ShowAllMissionComplete(false);
    _gameMissionProgressText->SetText(Format("{0}<size=70%>/{1}</size>", completedMissions, maxMissionCount));
}

// The list is taken by value because the routine goes on across waits, when the caller's list may
// be gone.
Routine MissionsResultRender::SpawnMissions(std::vector<GameResultModel::MissionProgress> missions,
                                            std::function<void()> onComplete) {
    for (const auto& [mission, before] : missions) {
        const Ref<MissionRender> row = SpawnMission(mission, before);
        if (_preferedColor) row->ChangeColor(*_preferedColor);
        // The wait also follows the last row: three missions at 0.1 seconds reach the callback
        // after about 0.3 seconds, whether or not the rows have finished filling.
        co_await Seconds(_delayBetweenMissions);
    }
    if (onComplete) onComplete();
}

void MissionsResultRender::ShowAllMissionComplete(bool show) { _allCompleteObject->SetActive(show); }

Ref<MissionRender> MissionsResultRender::SpawnMission(Ref<MissionBase> mission, int previousProgress) {
    const Ref<MissionRender> row = Instantiate(_missionPrefab, _missionContentTransform);
    row->Initialize(mission, previousProgress);
    _missionInstances.push_back(row);
    return row;
}

}  // namespace mimsy

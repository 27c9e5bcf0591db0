/*
 * Keeps each mission beside the progress it had when the model was built, then lets the missions
 * check the game and sorts them by what changed. The recorded number is not updated afterwards, so
 * the model must be built before the check.
 */
#include "minigames/missions_panel/GameResultModel.h"

#include <algorithm>

#include "minigames/framework/Mission.h"

namespace mimsy {

using namespace engine;

GameResultModel::GameResultModel(const std::vector<Ref<MissionBase>>& missions) {
    for (const Ref<MissionBase>& mission : missions) {
        // A repeated mission would be checked twice and counted twice in the totals.
        if (!mission || std::ranges::find(MissionWithPrevProgress, mission, &MissionProgress::first) !=
                            MissionWithPrevProgress.end()) {
            continue;
        }
        MissionWithPrevProgress.emplace_back(mission, mission->Progress());
    }
}

void GameResultModel::ProgressMissions(const GameModel& model) {
    for (const auto& [mission, before] : MissionWithPrevProgress) {
        if (const auto checked = mission.As<IMission>()) checked->CheckProgress(model);
    }
    // Pairs compare left to right with false first: a mission that moved and is unfinished gives
    // (false, false) and leads, an unmoved finished one gives (true, true) and comes last. The
    // stable sort keeps the given order among equals.
    const auto rank = [](const MissionProgress& entry) {
        const bool moved = entry.first->Progress() != entry.second;
        return std::pair(!moved, entry.first->IsComplete());
    };
    std::ranges::stable_sort(MissionWithPrevProgress, {}, rank);
}

int GameResultModel::CompletedMissions() const {
    return static_cast<int>(std::ranges::count_if(
        MissionWithPrevProgress, [](const MissionProgress& entry) { return entry.first->IsComplete(); }));
}

bool GameResultModel::NothingProgressed() const {
    return std::ranges::all_of(MissionWithPrevProgress,
                               [](const MissionProgress& entry) { return entry.first->Progress() == entry.second; });
}

}  // namespace mimsy

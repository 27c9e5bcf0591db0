#pragma once

#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace mimsy {

class GameModel;
class MissionBase;

/// What the missions panel knows of a finished game: its missions with their progress before the game was checked,
/// and how far the panel has gone.
class GameResultModel {
public:
    using MissionProgress = std::pair<engine::Ref<MissionBase>, int>;

    GameResultModel() = default;
    /// A mission listed twice is kept once.
    explicit GameResultModel(const std::vector<engine::Ref<MissionBase>>& missions);

    /// Checks every mission against the game, then lists first those that moved, and in each group the unfinished
    /// before the finished.
    void ProgressMissions(const GameModel& model);
    void ChangePhase() { ++Phase; }

    int CompletedMissions() const;
    int MissionCount() const { return static_cast<int>(MissionWithPrevProgress.size()); }
    /// No mission moved in the check.
    bool NothingProgressed() const;

    std::vector<MissionProgress> MissionWithPrevProgress;
    /// 0 while the character comes in, 1 with the game's figures, 2 with the missions.
    int Phase = 0;
};

}  // namespace mimsy

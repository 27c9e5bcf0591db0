#pragma once

#include "engine/assets/Asset.h"
#include "minigames/framework/GameModel.h"

namespace engine {
class Sprite;
}

namespace mimsy {

class IMission {
public:
    /// Tests a finished game. True when that brought the mission forward.
    virtual bool CheckProgress(const GameModel& model) = 0;

protected:
    ~IMission() = default;
};

struct Reward {
    static void Describe(engine::Schema<Reward>& schema);

    engine::Ref<engine::Sprite> sprite;
    int amount = 0;
};

/// A goal in one game, which counts how often it was met. The count lives in the asset, for the run.
class MissionBase : public engine::Asset {
public:
    static void Describe(engine::Schema<MissionBase>& schema);

    /// Counts once more. False for a mission that was complete already.
    bool UpdateProgress();
    /// To and from the preferences, under keys that begin with its name.
    void SaveMissionData() const;
    void LoadMissionData();

    const std::string& MissionName() const { return _missionName; }
    const std::string& Description() const { return _description; }
    const mimsy::Reward& Reward() const { return _reward; }
    int CompletionsNeeded() const { return _completionsNeeded; }
    int Progress() const { return _progress; }
    bool IsComplete() const { return _isComplete; }

protected:
    void ReportWrongModel(const GameModel& model) const;

private:
    std::string CompletedKey() const { return _missionName + "_isCompleted"; }
    std::string ProgressKey() const { return _missionName + "_progress"; }

    std::string _missionName;
    std::string _description;
    mimsy::Reward _reward;
    int _completionsNeeded = 1;
    bool _isComplete = false;
    int _progress = 0;
};

/// A mission that understands the model T. A subclass's Describe begins with `schema.Extends<MissionBase>()`.
template <std::derived_from<GameModel> T>
class Mission : public MissionBase, public IMission {
public:
    bool CheckProgress(const GameModel& model) final {
        if (const T* understood = dynamic_cast<const T*>(&model)) return CheckProgression(*understood);
        ReportWrongModel(model);
        return false;
    }

protected:
    /// As a rule `return goalIsMet && UpdateProgress();`.
    virtual bool CheckProgression(const T& model) = 0;
};

}  // namespace mimsy

/*
 * Counts how often a mission's goal was met and keeps that count in the preferences. Counting
 * changes only the fields in memory, so progress outlasts the run only if SaveMissionData is
 * called after it and LoadMissionData in the next run.
 */
#include "minigames/framework/Mission.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Preferences.h"

namespace mimsy {

using namespace engine;

void Reward::Describe(Schema<Reward>& schema) {
    schema.Field("sprite", &Reward::sprite).Field("amount", &Reward::amount);
}

void MissionBase::Describe(Schema<MissionBase>& schema) {
    schema.Extends<Asset>()
        .Required("missionName", &MissionBase::_missionName)
        .Field("description", &MissionBase::_description)
        .Field("reward", &MissionBase::_reward)
        .Field("completionsNeeded", &MissionBase::_completionsNeeded)
        .Field("isComplete", &MissionBase::_isComplete)
        .Field("progress", &MissionBase::_progress);
}

// With three completions needed, the third call sets the complete flag and still returns true; a
// fourth returns false and leaves the count at 3.
bool MissionBase::UpdateProgress() {
    if (_isComplete) return false;
    ++_progress;
    Log::Info("Mission Progressed!");
    if (_progress >= _completionsNeeded) {
        _isComplete = true;
        Log::Info("Mission completed!");
    }
    return true;
}

void MissionBase::SaveMissionData() const {
    Preferences& preferences = Use<Preferences>();
    // Both keys are built from the mission's name, so names must differ between missions, and
    // renaming one cuts it off from its saved entry.
    preferences.SetInt(CompletedKey(), _isComplete ? 1 : 0);
    preferences.SetInt(ProgressKey(), _progress);
    preferences.Flush();
    Log::Info("Mission data saved.");
}

void MissionBase::LoadMissionData() {
    const Preferences& preferences = Use<Preferences>();
    // Testing one key is enough because saving writes both. Without an entry the fields keep their
    // present values.
    if (!preferences.Contains(ProgressKey())) {
        Log::Warning("No saved data for mission: {}", _missionName);
        return;
    }
    _isComplete = preferences.GetInt(CompletedKey()) == 1;
    _progress = preferences.GetInt(ProgressKey());
    Log::Info("Mission data loaded.");
}

void MissionBase::ReportWrongModel(const GameModel& model) const {
    Log::Error(
        "Mission with name ['{}'] is being processed with an invalid model of type ['{}']. Check the game data mission "
        "definitions.",
        _missionName, ShortName(typeid(model)));
}

}  // namespace mimsy

#pragma once

#include <optional>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace wick {

class XPSettings : public engine::Asset {
public:
    static void Describe(engine::Schema<XPSettings>& schema);

    /// For each level, the total experience at which it is left. The last level is never left.
    std::vector<float> LevelXPThreshold;
    /// For a game to apply: the XPManager does not.
    float XPGainMultiplier = 1;
};

/// Keeps and saves the player's experience and level. A saved level past the last threshold counts as completed.
class XPManager : public engine::Component {
public:
    struct XPData {
        static constexpr std::string_view kSavedName = "WickFramework.XPManager+XPData";
        static void ListMembers(auto& member) {
            member("CurrentXP", &XPData::CurrentXP);
            member("CurrentLevel", &XPData::CurrentLevel);
        }

        float CurrentXP = 0;
        int CurrentLevel = 0;
    };

    static void Describe(engine::Schema<XPManager>& schema);
    /// The one created last, or else the first in the loaded scenes.
    static engine::Ref<XPManager> Get();

    int CurrentLevel() const { return _xpData->CurrentLevel; }
    /// The way through the present level, in 0..1.
    float CurrentNormalizedXP() const;
    bool GameCompleted() const { return CurrentLevel() >= LastLevel(); }
    int GetXPLeftToLevelUp() const;

    /// Ignored once the game is completed. When particles fly, the events and the save wait for their arrival.
    void AddXP(float amount, std::optional<engine::Vec2> particlesOrigin = {});
    void SetMaximumLevel();
    /// Goes up one level at most, however far the experience reaches.
    void SendEventsAndSaveData();

    /// Registers this one, and loads.
    void LoadCurrentXP();
    void LoadXP();

    /// The new level, and the way through it.
    engine::BoundEvent<int, float> OnLevelUp;
    engine::BoundEvent<float> OnXPIncrement;

protected:
    void OnCreate() override { LoadCurrentXP(); }

private:
    void OnUpdate() override;

    int LastLevel() const;
    std::optional<float> ThresholdOf(int level) const;
    void Save() const;

    inline static engine::Ref<XPManager> _instance;

    std::shared_ptr<XPData> _xpData = std::make_shared<XPData>();
    engine::Ref<XPSettings> _xpSettings;
};

}  // namespace wick

#pragma once

#include <optional>

#include "WickFramework/progression/CurrencySettings.h"
#include "engine/scene/Component.h"

namespace wick {

/// One saved balance, never below 0.
struct GameCurrencyData {
    static constexpr std::string_view kSavedName = "WickFramework.GameCurrencyData";
    static void ListMembers(auto& member) {
        member("Id", &GameCurrencyData::Id);
        member("Amount", &GameCurrencyData::Amount);
    }

    std::string Id;
    int Amount = 0;
};

/// Keeps and saves the player's balances. An id without a balance logs an error and changes nothing.
class CurrencyManager : public engine::Component {
public:
    static void Describe(engine::Schema<CurrencyManager>& schema);
    /// The one created last, or else the first in the loaded scenes.
    static engine::Ref<CurrencyManager> Get();

    /// The balance changes at once. When particles fly, the event and the save wait for their arrival.
    void AddCurrency(const std::string& id, int amount = 1, std::optional<engine::Vec2> particlesOrigin = {},
                     bool isUI = false);
    void SubstractCurrency(const std::string& id, int amount = 1) { AddCurrency(id, -amount); }
    /// Adds all at once, sends the particles off one by one, each raising the event, and saves after the last has left.
    engine::Routine AddCurrencyOverTime(std::string id, engine::Vec2 particlesOrigin, int amount = 1,
                                        float interval = 0.01f, bool isUI = false);

    /// Null for an unknown id.
    GameCurrencyData* GetCurrency(const std::string& id);
    int GetCurrencyAmount(const std::string& id);
    bool HasCurrency(const std::string& id) { return GetCurrencyAmount(id) > 0; }

    /// These three come from the settings, and are empty for an id that is not there.
    const GameCurrencyInfo* GetCurrencyInfo(const std::string& id) const;
    engine::Ref<engine::Sprite> GetCurrencyIcon(const std::string& id) const;
    engine::Ref<engine::Particles> GetCurrencyVFX(const std::string& id, bool isUI = false) const;

    void SendEvents(const std::string& id);
    void SendEventsAndSaveData(const std::string& id);
    void SaveData() const;

    engine::BoundEvent<const GameCurrencyData&> OnCurrencyChanged;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;

    bool ChangeBalance(const std::string& id, int amount);
    void Fly(engine::Ref<engine::Particles> particles, int count, engine::Vec2 from, std::function<void()> onArrival);

    inline static engine::Ref<CurrencyManager> _instance;

    engine::Ref<CurrencySettings> _currencySettings;
    std::vector<GameCurrencyData> _currenciesData;
    int maxDiamondParticlesAtOnce = 20;
};

}  // namespace wick

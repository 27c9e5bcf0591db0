/*
 * Holds the player's balances in one list, which is loaded or seeded on creation and always saved
 * whole. A change reaches the balance at once, but its event can wait for particles to land, and
 * so can the save in AddCurrency. Starting amounts, icons and effects come from the settings,
 * balances from the list, so an id may be known to one and not to the other.
 */
#include "WickFramework/progression/CurrencyManager.h"

#include <limits>

#include "WickFramework/data/DataManager.h"
#include "WickFramework/effects/FXCoreManager.h"
#include "engine/core/RunOptions.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER(CurrencyManager);

void CurrencyManager::Describe(Schema<CurrencyManager>& schema) {
    schema.Extends<Component>()
        .Required("_currencySettings", &CurrencyManager::_currencySettings)
        .Field("OnCurrencyChanged", &CurrencyManager::OnCurrencyChanged)
        .Field("maxDiamondParticlesAtOnce", &CurrencyManager::maxDiamondParticlesAtOnce);
}

Ref<CurrencyManager> CurrencyManager::Get() { return _instance ? _instance : Scenes::FindFirst<CurrencyManager>(); }

void CurrencyManager::OnCreate() {
    _instance = this;
    if (DataManager::IsThereStoredData(DataPath::Currency)) {
        _currenciesData = *DataManager::LoadDataList<GameCurrencyData>(DataPath::Currency);
        return;
    }
    for (const GameCurrencyInfo& info : _currencySettings->GameCurrencies) {
        _currenciesData.push_back({info.Id, info.InitialAmount});
    }
    // Saved at once, so that the next start finds stored data and does not hand out the starting
    // amounts again.
    SaveData();
}

void CurrencyManager::OnUpdate() {
    constexpr int kDeveloperGift = 50;
    // The whole 50 is credited first. The particles then leave one by one over at least 50 * 0.01
    // = 0.5 s.
    if (IsEditor() && Input::KeyPressed("C")) StartRoutine(AddCurrencyOverTime("Diamonds", {0, 0}, kDeveloperGift));
}

void CurrencyManager::AddCurrency(const std::string& id, int amount, std::optional<Vec2> particlesOrigin, bool isUI) {
    // An unknown id stops here, before any particle, event or save.
    if (!ChangeBalance(id, amount)) return;
    if (!particlesOrigin) return SendEventsAndSaveData(id);
    // The cap limits only what is seen: with a cap of 20, adding 100 sends 20 particles while the
    // balance has grown by 100. A negative amount makes the count negative, which Fly treats as an
    // immediate arrival. The callback keeps its own copy of the id, since the caller's string may
    // be gone by then.
    Fly(GetCurrencyVFX(id, isUI), std::min(amount, maxDiamondParticlesAtOnce), *particlesOrigin,
        [this, id] { SendEventsAndSaveData(id); });
}

// The id is taken by value because the routine is suspended between particles and may outlive the
// caller's string.
Routine CurrencyManager::AddCurrencyOverTime(std::string id, Vec2 particlesOrigin, int amount, float interval,
                                             bool isUI) {
    if (!ChangeBalance(id, amount)) co_return;
    for (int sent = 0; sent < amount; ++sent) {
        // The full sum is already in the balance, so adding 3 to 10 reports 13 at each arrival,
        // not 11, 12 and 13, unless something else changes the balance meanwhile.
        Fly(GetCurrencyVFX(id, isUI), 1, particlesOrigin, [this, id] { SendEvents(id); });
        co_await Seconds(interval);
    }
    co_await NextFrame();
    SaveData();
}

bool CurrencyManager::ChangeBalance(const std::string& id, int amount) {
    GameCurrencyData* currency = GetCurrency(id);
    if (!currency) return false;
    // Summed in 64 bits, as going past the largest int would overflow before the clamp could act.
    // The clamp also means that taking 5 from 3 leaves 0 and still returns true, so a caller who
    // needs the full price must check the balance first.
    const std::int64_t sum = std::int64_t{currency->Amount} + amount;
    currency->Amount = static_cast<int>(Clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    return true;
}

/// With nothing to fly, nothing would ever arrive, so the arrival is now.
void CurrencyManager::Fly(Ref<Particles> particles, int count, Vec2 from, std::function<void()> onArrival) {
    const Ref<FXCoreManager> effects = FXCoreManager::Get();
    if (!effects || !particles || count <= 0) return onArrival();
    effects->SpawnCurrencyParticles(*this, count, particles, from, std::move(onArrival));
}

// Points into the list itself, so writing through it changes what the next save stores. The
// pointer holds only until the list grows or is replaced, as OnCreate does.
GameCurrencyData* CurrencyManager::GetCurrency(const std::string& id) {
    const auto found = std::ranges::find(_currenciesData, id, &GameCurrencyData::Id);
    if (found != _currenciesData.end()) return &*found;
    Log::Error("Specified currency {} doesn't exist", id);
    return nullptr;
}

int CurrencyManager::GetCurrencyAmount(const std::string& id) {
    const GameCurrencyData* currency = GetCurrency(id);
    // An unknown id reads as 0, which makes HasCurrency false for it.
    return currency ? currency->Amount : 0;
}

const GameCurrencyInfo* CurrencyManager::GetCurrencyInfo(const std::string& id) const {
    const auto& all = _currencySettings->GameCurrencies;
    const auto found = std::ranges::find(all, id, &GameCurrencyInfo::Id);
    // Unlike GetCurrency, a miss here logs nothing.
    return found == all.end() ? nullptr : &*found;
}

Ref<Sprite> CurrencyManager::GetCurrencyIcon(const std::string& id) const {
    const GameCurrencyInfo* info = GetCurrencyInfo(id);
    return info ? info->Icon : nullptr;
}

Ref<Particles> CurrencyManager::GetCurrencyVFX(const std::string& id, bool isUI) const {
    const GameCurrencyInfo* info = GetCurrencyInfo(id);
    if (!info) return {};
    return isUI ? info->VFX_UI : info->VFX;
}

void CurrencyManager::SendEvents(const std::string& id) {
    if (const GameCurrencyData* currency = GetCurrency(id)) OnCurrencyChanged.Raise(*currency);
}

void CurrencyManager::SendEventsAndSaveData(const std::string& id) {
    const GameCurrencyData* currency = GetCurrency(id);
    if (!currency) return;
    // Raised before saving, so a balance that a handler changes is included in this save.
    OnCurrencyChanged.Raise(*currency);
    SaveData();
}

void CurrencyManager::SaveData() const { DataManager::SaveDataList(DataPath::Currency, _currenciesData); }

}  // namespace wick

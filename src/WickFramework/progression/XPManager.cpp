/*
 * Keeps a record of the player's total experience and level, created on the first run and saved
 * after changes. Experience is not set back at a level-up, since the thresholds are running
 * totals. AddXP raises the total at once, then SendEventsAndSaveData announces it, moves the level
 * and saves, either straight away or when the particles land.
 */
#include "WickFramework/progression/XPManager.h"

#include "WickFramework/data/DataManager.h"
#include "WickFramework/effects/FXCoreManager.h"
#include "engine/core/RunOptions.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER(XPSettings);
ENGINE_REGISTER(XPManager);

void XPSettings::Describe(Schema<XPSettings>& schema) {
    schema.Required("LevelXPThreshold", &XPSettings::LevelXPThreshold)
        .Field("XPGainMultiplier", &XPSettings::XPGainMultiplier);
}

void XPManager::Describe(Schema<XPManager>& schema) {
    schema.Extends<Component>()
        .Required("_xpSettings", &XPManager::_xpSettings)
        .Field("OnLevelUp", &XPManager::OnLevelUp)
        .Field("OnXPIncrement", &XPManager::OnXPIncrement);
}

Ref<XPManager> XPManager::Get() { return _instance ? _instance : Scenes::FindFirst<XPManager>(); }

void XPManager::OnUpdate() {
    constexpr float kDeveloperGift = 3;
    if (!IsEditor()) return;
    // T takes the path with particles, X the direct one.
    if (Input::KeyPressed("T")) AddXP(kDeveloperGift, Vec2(0, 0));
    if (Input::KeyPressed("X")) AddXP(kDeveloperGift);
}

// Converted to int before subtracting, so an empty list gives -1, which counts as completed,
// instead of wrapping round.
int XPManager::LastLevel() const { return static_cast<int>(_xpSettings->LevelXPThreshold.size()) - 1; }

std::optional<float> XPManager::ThresholdOf(int level) const {
    // Level -1 is asked for by CurrentNormalizedXP at level 0, and a saved level may lie past the
    // end of the list.
    if (level < 0 || level > LastLevel()) return std::nullopt;
    return _xpSettings->LevelXPThreshold[static_cast<std::size_t>(level)];
}

float XPManager::CurrentNormalizedXP() const {
    const std::optional<float> high = ThresholdOf(CurrentLevel());
    if (!high) return 1;
    const float low = ThresholdOf(CurrentLevel() - 1).value_or(0);
    // With thresholds 10 and 30, an experience of 15 at level 1 gives (15 - 10) / (30 - 10) =
    // 0.25. Level 0 is measured from 0, and two equal thresholds give 0 rather than a division by
    // zero.
    return low == *high ? 0 : Clamp01((_xpData->CurrentXP - low) / (*high - low));
}

int XPManager::GetXPLeftToLevelUp() const {
    const std::optional<float> threshold = ThresholdOf(CurrentLevel());
    // Fractions are cut off, so 0.5 left reads as 0 before the level is reached.
    return threshold ? static_cast<int>(*threshold - _xpData->CurrentXP) : 0;
}

void XPManager::AddXP(float amount, std::optional<Vec2> particlesOrigin) {
    if (GameCompleted()) return;
    _xpData->CurrentXP += amount;
    const Ref<FXCoreManager> effects = particlesOrigin ? FXCoreManager::Get() : nullptr;
    if (!effects) return SendEventsAndSaveData();
    effects->SpawnXPParticles(*this, *particlesOrigin, [this] { SendEventsAndSaveData(); });
}

void XPManager::SetMaximumLevel() {
    // Changes the level alone: the experience stays, and no event is raised.
    _xpData->CurrentLevel = LastLevel();
    Save();
}

void XPManager::SendEventsAndSaveData() {
    // Raised while the old level still holds. With thresholds 10 and 30, reaching 12 at level 0
    // reports a full 1 here, and OnLevelUp then reports level 1 with (12 - 10) / 20 = 0.1.
    OnXPIncrement.Raise(CurrentNormalizedXP());
    const std::optional<float> threshold = ThresholdOf(CurrentLevel());
    // Particles that set off before the last level was reached may arrive after.
    if (!GameCompleted() && threshold && _xpData->CurrentXP >= *threshold) {
        ++_xpData->CurrentLevel;
        OnLevelUp.Raise(CurrentLevel(), CurrentNormalizedXP());
    }
    Save();
}

void XPManager::LoadCurrentXP() {
    _instance = this;
    LoadXP();
}

void XPManager::LoadXP() {
    const std::shared_ptr<XPData> stored = DataManager::LoadData<XPData>(DataPath::PlayerXP);
    _xpData = stored ? stored : std::make_shared<XPData>();
    // A new record is stored at once, so later loads find it.
    if (!stored) Save();
}

void XPManager::Save() const { DataManager::SaveData(DataPath::PlayerXP, _xpData); }

}  // namespace wick

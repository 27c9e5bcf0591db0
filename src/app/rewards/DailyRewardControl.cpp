/*
 * Connects a gift calendar's config, its saved progress and its view. Initialize builds the model
 * from the config, and Refresh then passes the state to the view and switches the two groups of
 * objects. Refresh and OnClickClaim both ask IsGiftDue, so what is shown and what can be claimed
 * follow the same rule.
 */
#include "app/rewards/DailyRewardControl.h"

#include "app/catalogue/ItemManager.h"
#include "app/rewards/DailyRewardConfig.h"
#include "app/rewards/DailyRewardView.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(DailyRewardControl);

void DailyRewardControl::Describe(Schema<DailyRewardControl>& schema) {
    schema.Required("_view", &DailyRewardControl::_view)
        .Field("_config", &DailyRewardControl::_config)
        .Field("_whenDue", &DailyRewardControl::_whenDue)
        .Field("_whenNotDue", &DailyRewardControl::_whenNotDue)
        .Field("_onClaimed", &DailyRewardControl::_onClaimed);
    schema.Operation("Initialize", &DailyRewardControl::Initialize)
        .Operation("Refresh", &DailyRewardControl::Refresh)
        .Operation("OnClickClaim", &DailyRewardControl::OnClickClaim);
}

void DailyRewardControl::OnStart() {
    if (!_config) return;
    const auto isCatalogueReady = [] { return ItemManager::Instance()->IsInitialized(); };
    After(*this, Until(isCatalogueReady), [this] { Initialize(_config); });
}

void DailyRewardControl::Initialize(Ref<DailyRewardConfig> dailyRewardConfig) {
    _config = dailyRewardConfig;
    // Replaces an earlier model, so a second call switches to the other calendar and its own
    // progress.
    _model.emplace(_config->ID(), _config->Rewards());
    _view->Initialize(_model->GetRewards());
    Refresh();
}

// The model is tested first: once it exists, `_config` has been set as well.
bool DailyRewardControl::IsGiftDue() const { return _model && _config->IsActive() && _model->CanClaim(); }

void DailyRewardControl::Refresh() {
    const bool isDue = IsGiftDue();
    if (_model) _view->ShowProgress(_model->GetRewards(), isDue);
    for (const Ref<Object>& object : _whenDue) object->SetActive(isDue);
    for (const Ref<Object>& object : _whenNotDue) object->SetActive(!isDue);
}

void DailyRewardControl::OnClickClaim() {
    // The period may have ended since the last Refresh, so the tap is checked again.
    if (!IsGiftDue()) return;
    _model->OnClickClaim();
    Refresh();
    // Raised last, so that listeners find the view already up to date.
    _onClaimed.Raise();
}

}  // namespace mimsy

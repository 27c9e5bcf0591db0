/*
 * Shows a scene's tips one at a time, from a queue kept in order. TryProcessNextTip takes the
 * first tip whose context allows it, and RunCurrentTip waits out its delay, shows it and, if it
 * has a display time, hides and requeues it. Context changes and discovered actions cut in through
 * AbortCurrentTip, the one place that returns the state to Idle. Since a new tip starts only from
 * Idle, a running tip has to be aborted before the next can be taken.
 */
#include "app/tips/TipManager.h"

#include "WickFramework/utilities/SoleInstance.h"
#include "app/save/UserInfo.h"
#include "app/scenes/SceneControl.h"
#include "app/tips/HandManager.h"
#include "app/tips/PlayerDiscoveryService.h"
#include "app/tips/TipView.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Canvas.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(TipManager);

void TipManager::Describe(Schema<TipManager>& schema) {
    schema.Extends<Component>()
        .Field("ScaleMultiplier", &TipManager::_scaleMultiplier)
        .Required("tipViewPrefab", &TipManager::_tipViewPrefab)
        .Shown("state", &TipManager::_state);
}

void TipManager::OnCreate() { wick::KeepAsSoleInstance(*this, _instance); }

void TipManager::OnEnable() {
    if (const auto scenes = SceneControl::Instance()) scenes->OnLoadScene.Subscribe(*this, &TipManager::CleanList);
}

void TipManager::OnDisable() {
    if (const auto scenes = SceneControl::Instance()) scenes->OnLoadScene.Unsubscribe(*this, &TipManager::CleanList);
}

void TipManager::OnStart() {
    PlayerDiscoveryService::Instance()->OnActionDiscovered.Subscribe(*this, &TipManager::OnActionDiscovered);
}

void TipManager::RegisterTips(std::vector<TipSceneBinding> tips) {
    // Replaces what was queued; a tip that is already running is left alone.
    _pendingTips = std::move(tips);
    TryProcessNextTip();
}

void TipManager::CleanList() {
    AbortCurrentTip(Requeue::No);
    _pendingTips.clear();
}

void TipManager::UpdateContext(const std::string& context, bool isActive) {
    // insert and erase tell whether the set changed, so a context that is reported twice begins or
    // ends once.
    if (isActive && _activeContexts.insert(context).second) BeginContext(context);
    if (!isActive && _activeContexts.erase(context) > 0) EndContext(context);
}

void TipManager::BeginContext(const std::string& context) {
    const auto isHighPriority = [](const TipSceneBinding& tip) { return tip.tipData->isHighPriority; };
    const auto isUrgent = [&](const TipSceneBinding& tip) {
        return isHighPriority(tip) && tip.tipData->requiredContext == context;
    };
    if (std::ranges::any_of(_pendingTips, isUrgent)) {
        Log::Info("Contexto de Alta Prioridad '{}' detectado. Interrumpiendo tip actual.", context);
        AbortCurrentTip(Requeue::Yes);
        // The aborted tip is at the front by now, and both passes keep the order within their
        // groups. With normal tip D aborted and A normal, B high priority and C urgent in the
        // queue, D A B C becomes B C D A, then C B D A. The urgent pass must come last, or C would
        // stay behind B.
        std::ranges::stable_partition(_pendingTips, isHighPriority);
        std::ranges::stable_partition(_pendingTips, isUrgent);
    }
    TryProcessNextTip();
}

void TipManager::EndContext(const std::string& context) {
    if (!_currentTip || _currentTip->tipData->requiredContext != context) return;
    Log::Info("Contexto '{}' perdido. Abortando y re-encolando el tip.", context);
    // The context has already left the set, so the requeued tip is passed over until it comes
    // back.
    AbortCurrentTip(Requeue::Yes);
    TryProcessNextTip();
}

void TipManager::OnActionDiscovered(const std::string& id) {
    const auto teachesIt = [&](const TipSceneBinding& tip) { return tip.tipData->discoveryID == id; };
    if (_currentTip && teachesIt(*_currentTip)) {
        AbortCurrentTip(Requeue::No);
        TryProcessNextTip();
    } else if (const auto queued = std::ranges::find_if(_pendingTips, teachesIt); queued != _pendingTips.end()) {
        _pendingTips.erase(queued);
    }
}

void TipManager::TryProcessNextTip() {
    if (_state != TipState::Idle) return;
    const auto next = std::ranges::find_if(_pendingTips, [this](const TipSceneBinding& tip) {
        return tip.tipData->requiredContext.empty() || _activeContexts.contains(tip.tipData->requiredContext);
    });
    if (next == _pendingTips.end()) return;

    // Copied before the erase, which invalidates the iterator.
    _currentTip = *next;
    _pendingTips.erase(next);
    _state = TipState::WaitingOnTimer;
    Log::Info("Tip 'TipProvider+TipSceneBinding' Puesto en espera de cumplir el timer");
    _running.Restart(*this, RunCurrentTip());
}

Routine TipManager::RunCurrentTip() {
    const Ref<GameTipSO> tip = _currentTip->tipData;
    co_await Seconds(tip->activationDelay);
    _state = TipState::ShowingTip;
    ShowTip(*_currentTip);
    // The routine ends but the state stays ShowingTip, so no other tip starts until something
    // aborts this one.
    if (tip->displayDuration <= 0) co_return;

    co_await Seconds(tip->displayDuration);
    Log::Info("Tip '{}' ha expirado. Re-encolando.", tip->discoveryID);
    // It goes to the front and its context still holds, so it is the next one again: with a delay
    // of 5 s and a display of 3 s it shows from 5 to 8 and from 13 to 16.
    AbortCurrentTip(Requeue::Yes);
    TryProcessNextTip();
}

void TipManager::AbortCurrentTip(Requeue requeue) {
    if (!_currentTip) return;
    _running.Stop();
    // During the wait there is no hand or view of this tip to remove.
    if (_state == TipState::ShowingTip) {
        HandManager::Get()->DestroyHand();
        if (_tipView) std::exchange(_tipView, {})->DestroyTip();
    }
    if (requeue == Requeue::Yes) _pendingTips.insert(_pendingTips.begin(), *_currentTip);
    _currentTip.reset();
    _state = TipState::Idle;
}

void TipManager::ShowTip(const TipSceneBinding& tip) {
    switch (tip.tipData->actionType) {
        case TipActionType::Click: return ShowClick(tip);
        case TipActionType::Drag: return ShowDrag(tip);
        case TipActionType::Banner: return ShowBanner(tip);
    }
}

void TipManager::ShowClick(const TipSceneBinding& tip) const {
    if (!tip.clickTarget) return;
    Object& hand = HandManager::Get()->CreateHandClick(tip.clickTarget->Position())->GetObject();
    // A hand that was already there may have another parent, so it is hung on the target and then
    // put at its origin.
    hand.SetParent(tip.clickTarget, Keep::LocalPose);
    hand.SetLocalPosition(Vec3(0));
    hand.SetLocalScale(Canvas::Around(*tip.clickTarget) ? _scaleMultiplier : 1.0f);
}

void TipManager::ShowDrag(const TipSceneBinding& tip) const {
    if (!tip.dragStartTarget || !tip.dragEndTarget) return;
    const Ref<HandView> hand = HandManager::Get()->CreateHandDragLocal(
        tip.dragStartTarget->LocalPosition(), tip.dragEndTarget->LocalPosition(), tip.tipData->dragDuration, false,
        tip.dragStartTarget);
    hand->GetObject().SetLocalScale(_scaleMultiplier);
    Log::Info("TipManager : hand in canvas");
}

void TipManager::ShowBanner(const TipSceneBinding& tip) {
    if (!tip.clickTarget) return;
    // The text is picked when the banner shows, in the language set at that moment.
    const std::string text = tip.tipData->BannerTextIn(UserInfo::Instance().GameSettings().CurrentLanguage());
    _tipView = Instantiate(_tipViewPrefab, tip.clickTarget);
    _tipView->Initialize(text, tip.tipData->directionTip, tip.clickTarget->Position());
    Log::Info("MOSTRAR BANNER: {}", text);
}

}  // namespace mimsy

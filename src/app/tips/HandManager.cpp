/*
 * Hands out one shared HandView and passes each click or drag request on to it. The Create methods
 * go through EnsureHand, which makes the hand from the prefab if none is usable, and then give it
 * the new gesture, which replaces the old one. Callers get a reference to this shared hand, so a
 * later request changes it for them too.
 */
#include "app/tips/HandManager.h"

#include "WickFramework/utilities/SoleInstance.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(HandManager);

void HandManager::Describe(Schema<HandManager>& schema) {
    schema.Extends<Component>().Required("handPrefab", &HandManager::_handPrefab);
}

Ref<HandManager> HandManager::Get() {
    if (!_instance) _instance = Instantiate(Assets::Load<HandManager>("Hand (HandManager) Prefab"));
    return _instance;
}

void HandManager::OnCreate() { wick::KeepAsSoleInstance(*this, _instance); }

Ref<HandView> HandManager::CreateHandClick(Vec2 position, Ref<Object> parent) {
    Log::Info("HandManager: Creating Hand Click");
    EnsureHand(parent).SetClick(position, true);
    return _handInstance;
}

// Needs two points at least, or HandView throws.
Ref<HandView> HandManager::CreateHandDragThrough(std::vector<Vec2> points, float duration, bool enableTrail,
                                                 Ref<Object> parent) {
    Log::Info("HandManager: Creating Hand Drag");
    EnsureHand(parent).SetDragThrough(std::move(points), duration, enableTrail);
    return _handInstance;
}

Ref<HandView> HandManager::CreateHandDrag(Vec2 startPosition, Vec2 endPosition, float duration, bool enableTrail,
                                          Ref<Object> parent) {
    Log::Info("HandManager: Creating Hand Drag");
    EnsureHand(parent).SetDrag(startPosition, endPosition, duration, enableTrail);
    return _handInstance;
}

Ref<HandView> HandManager::CreateHandDragLocal(Vec2 startPosition, Vec2 endPosition, float duration, bool enableTrail,
                                               Ref<Object> parent) {
    Log::Info("HandManager: Creating Hand Drag");
    EnsureHand(parent).SetDragLocal(startPosition, endPosition, duration, enableTrail);
    return _handInstance;
}

void HandManager::DestroyHand() {
    // The field is emptied first, so that the next request makes a new hand and does not pick up
    // the one being destroyed.
    const Ref<HandView> hand = std::exchange(_handInstance, {});
    if (!hand) return;
    hand->StopAnimations();
    hand->GetObject().Destroy();
}

HandView& HandManager::EnsureHand(const Ref<Object>& parent) {
    // A hand can also go without DestroyHand, and one that is already on its way out counts as
    // none.
    if (!_handInstance || _handInstance->IsBeingDestroyed()) _handInstance = Instantiate(_handPrefab, parent);
    return *_handInstance;
}

}  // namespace mimsy

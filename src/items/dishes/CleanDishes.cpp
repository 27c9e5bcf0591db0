#include "items/dishes/CleanDishes.h"

#include "app/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "houses/dropping/ViewDropHandler.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"
#include "items/animated/ItemSkeleton.h"
#include "items/common/ItemParticlesHandler.h"

namespace mimsy {

using namespace engine;

namespace {

/// How long a dish is washed in the sink before the clean one springs out.
constexpr float kSinkWash = 1;

}  // namespace

ENGINE_REGISTER(CleanDishes);

void CleanDishes::Describe(Schema<CleanDishes>& schema) {
    schema.Extends<ItemBehaviour>()
        .Required("dishes", &CleanDishes::_dishes)
        .Field("animations", &CleanDishes::_animations)
        .Field("track", &CleanDishes::_track)
        .Field("animationIndex", &CleanDishes::_animationIndex)
        .Shown("cleanState", &CleanDishes::_cleanState)
        .Field("particles", &CleanDishes::_particles)
        .Field("offset", &CleanDishes::_offset)
        .Field("waterSound", &CleanDishes::_waterSound)
        .Field("washSound", &CleanDishes::_washSound)
        .Operation("Clean", &CleanDishes::Clean)
        .Operation("ResetLastGeneratedPlate", &CleanDishes::ResetLastGeneratedPlate)
        .Operation("ChangeState", &CleanDishes::ChangeState)
        .Operation("ChangeStateByIndex", &CleanDishes::ChangeStateByIndex);
}

void CleanDishes::OnValidate() {
    for (const std::string& animation : _animations) CheckAnimationOf(*this, animation);
}

void CleanDishes::OnCreate() {
    ItemBehaviour::OnCreate();
    _skeleton = &SkeletonOf(*this);
}

void CleanDishes::OnDisable() {
    _water.Stop();
    // A wash that was under way ended with its object.
    SetTouchable(true);
}

void CleanDishes::Clean(Ref<Object> brodcasterObject) {
    const auto view = brodcasterObject ? brodcasterObject->GetComponent<ItemView>() : nullptr;
    if (!view) return;
    // Another listener had the drop, or this dish is being washed already.
    if (view->DropHandler()->IsTaken()) return;
    StartRoutine(CleanLogic(view));
}

Routine CleanDishes::CleanLogic(Ref<ItemView> broadcasterView) {
    const Definition clean = Accept(*broadcasterView);
    if (!clean) co_return;
    if (!_cleanState) ChangeState();
    _washSound.Play();
    if (_particles) _particles->EmitParticles();
    co_await Seconds(kSinkWash);
    // The sink's removal is written with the next save, as the clean dish is put down.
    Finish(broadcasterView, clean, /*save=*/false);
}

CleanDishes::Definition CleanDishes::Accept(ItemView& dish) {
    const Definition dirty = dish.ItemModelData();
    if (!dirty) {
        Log::Warning("❌ [CleanDishes] _itemModelData es NULL");
        return {};
    }
    Log::Info("🔍 [CleanDishes] ItemModelData: {}", dirty->Name());
    const Definition clean = CleanOf(*dirty);
    if (!clean) {
        Log::Info("⚠️ [CleanDishes] No se encontró combinación. Recolocando item");
        PutBack(dish);
        return {};
    }
    SetTouchable(false);
    Log::Info("✅ [CleanDishes] Combinación encontrada, comenzando proceso");
    // Out of sight and out of reach at once, so that it can be neither washed twice nor binned while it is washed.
    ShutAway(dish);
    return clean;
}

void CleanDishes::Finish(Ref<ItemView> dish, Definition clean, bool save) {
    MakeBeside(clean, GetObject().Position() + _offset, [this](Ref<ItemView> made) { OnGeneratedItem(made); });
    if (dish) TakeAway(*dish, save);
    SetTouchable(true);
}

void CleanDishes::OnGeneratedItem(Ref<ItemView> itemGenerated) {
    // Nobody took the last one: the new one stands in its place.
    if (_lastGeneratedPlate) TakeAway(*_lastGeneratedPlate, /*save=*/false);
    _lastGeneratedPlate = itemGenerated;
    itemGenerated->InputHandler()->OnBeginDrag.Subscribe(*this, &CleanDishes::ResetLastGeneratedPlate);
    AudioManager::Get()->CommonSounds->MergeItem.Play();
}

void CleanDishes::ResetLastGeneratedPlate() {
    if (!_lastGeneratedPlate) return;
    _lastGeneratedPlate->InputHandler()->OnBeginDrag.Unsubscribe(*this, &CleanDishes::ResetLastGeneratedPlate);
    _lastGeneratedPlate = nullptr;
}

void CleanDishes::ChangeState() {
    if (_animations.empty()) return;
    Loop(_animationIndex);
    _cleanState = !_cleanState;
    _animationIndex = (_animationIndex + 1) % static_cast<int>(_animations.size());
    if (_cleanState && _waterSound.Clip) {
        _water.Start(_waterSound);
    } else {
        _water.Stop();
    }
}

void CleanDishes::ChangeStateByIndex(int index) {
    if (_skeleton->CurrentName(_track) != _animations.at(index)) Loop(index);
}

void CleanDishes::Loop(int index) const { _skeleton->Play(_track, _animations.at(index), /*loop=*/true); }

CleanDishes::Definition CleanDishes::CleanOf(const ItemModelData& dirty) const {
    for (const auto& [known, clean] : _dishes) {
        if (known->ID == dirty.ID) return clean;
    }
    return {};
}

}  // namespace mimsy

#include "items/cooking/Cook.h"

#include "app/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "houses/actions/ActionEvent.h"
#include "houses/dropping/ItemDropHandler.h"
#include "houses/persistence/ItemRecords.h"
#include "houses/spawning/ItemGeneratorManager.h"
#include "houses/storage/ItemStorageHandler.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"
#include "items/animated/ItemSkeleton.h"
#include "items/animated/SkeletonAnimationActionsHandler.h"

namespace mimsy {

using namespace engine;

namespace {

Cook::Definition DefinitionOf(const Object& item) {
    const auto view = item.GetComponent<ItemView>();
    return view ? view->ItemModelData() : nullptr;
}

/// An appliance behind a cupboard's door still listens.
bool IsShutAway(const ItemView& appliance) {
    const auto storage = appliance.GetItemDropHandler()->CurrentStorageHandler();
    return storage && storage->IsHidden(appliance);
}

void Consume(ItemView& ingredient) {
    Log::Info("🧹 [Cook] Eliminando ingrediente: {}", ingredient.GetObject().Name());
    // Its drag has yet to end in a placement, which would land it with a bump.
    ingredient.DisableDropBehaviour(true);
    ingredient.GetObject().Destroy();
    RemoveWithContents(ingredient);
}

}  // namespace

ENGINE_REGISTER(Cook);

void Cook::Describe(Schema<Cook>& schema) {
    schema.Extends<Component>()
        .Required("combinations", &Cook::_combinations)
        .Field("startAnimationName", &Cook::_startAnimationName)
        .Field("loopAnimationName", &Cook::_loopAnimationName)
        .Field("finishAnimationName", &Cook::_finishAnimationName)
        .Field("useCustomSpawnOffset", &Cook::_useCustomSpawnOffset)
        .Field("customOffset", &Cook::_customOffset)
        .Operation("ACook", &Cook::ACook);
}

void Cook::OnValidate() {
    for (const std::string& animation : {_startAnimationName, _loopAnimationName, _finishAnimationName}) {
        if (!animation.empty()) CheckAnimationOf(*this, animation);
    }
}

void Cook::OnCreate() {
    _itemView = GetComponent<ItemView>();
    _actionsHandler = GetComponent<SkeletonAnimationActionsHandler>();
    _applianceSkeleton = &SkeletonOf(*this);
}

bool Cook::IsValid(Ref<ActionEvent> actionEvent, Ref<Object> broadcaster) {
    Log::Info("🔍 [Cook] Validando ActionEvent: {}", actionEvent->Name());
    if (!broadcaster) {
        Log::Warning("❌ [Cook] Broadcaster es null");
        return false;
    }
    if (!DefinitionOf(*broadcaster)) {
        Log::Warning("❌ [Cook] broadcasterModelData es null");
        return false;
    }
    const bool isValid = IsIngredient(*broadcaster);
    Log::Info("✅ [Cook] IsValid = {}", isValid ? "True" : "False");
    return isValid;
}

void Cook::ACook(Ref<Object> listenerObject) {
    Log::Info("🍳 [Cook] ACook llamado con: {}", listenerObject->Name());
    const auto view = listenerObject->GetComponent<ItemView>();
    if (!view) return Log::Warning("❌ [Cook] No se encontró ItemView en el GameObject");
    if (view->IsCooked()) return Log::Warning("❌ [Cook] Infrediente ya cocinado o se esta cocinando");
    if (!view->DropHandler()->IsTaken() && !IsShutAway(*_itemView)) CookLogic(*view);
}

bool Cook::CookLogic(ItemView& broadcasterView) {
    const Definition ingredient = broadcasterView.ItemModelData();
    if (!ingredient) {
        Log::Warning("❌ [Cook] _itemModelData es NULL");
        return false;
    }
    Log::Info("🔍 [Cook] ItemModelData: {}", ingredient->Name());

    const Definition result = ResultOf(*ingredient);
    if (!result) {
        Log::Info("⚠️ [Cook] No se encontró combinación. Recolocando item");
        broadcasterView.DropHandler()->PutDownAfresh();
        return false;
    }
    broadcasterView.SetCooked(true);
    SetTouchable(false);
    Log::Info("✅ [Cook] Combinación encontrada, comenzando proceso");
    Consume(broadcasterView);
    StartRoutine(Cooking(result, {}));
    return true;
}

Routine Cook::Cooking(Definition data, std::function<void()> onComplete) {
    Log::Info("🔥 [Cook] Iniciando coroutine Cooking con: {}", data->Name());
    co_await PlayCookingAnimation();

    const Vec3 outlet = GetObject().Position() + (_useCustomSpawnOffset ? _customOffset : Vec3());
    Serve(data, outlet, [this](Ref<ItemView> dish) { OnGeneratedItem(dish); });
    SetTouchable(true);
    if (onComplete) onComplete();
}

void Cook::OnGeneratedItem(Ref<ItemView> /*itemGenerated*/) { AudioManager::Get()->CommonSounds->MergeItem.Play(); }

Routine Cook::PlayCookingAnimation() {
    Log::Info("🎬 [Cook] Iniciando animaciones de cocinado");
    Log::Info("▶️ [Cook] Animación de inicio: {}", _startAnimationName);
    co_await Play(0, _startAnimationName);
    Log::Info("🔁 [Cook] Animación de bucle: {}", _loopAnimationName);
    co_await Play(0, _loopAnimationName);
    Log::Info("🏁 [Cook] Animación de fin: {}", _finishAnimationName);
    Play(0, _finishAnimationName);
}

Routine Cook::PlaySequence(int track) {
    co_await Play(track, _startAnimationName);
    co_await Play(track, _loopAnimationName);
    Play(track, _finishAnimationName);
}

Wait Cook::Play(int track, const std::string& animation, bool loop) const {
    _applianceSkeleton->Play(track, animation, loop);
    return Seconds(_applianceSkeleton->DurationOf(animation));
}

void Cook::SetDoorOpen(bool open) const {
    const int wanted = open ? 1 : 0;
    if (_actionsHandler->AnimationIndex() == wanted) return;
    _actionsHandler->SetAnimationByIndex(wanted);
    _actionsHandler->SetAnimationIndex(wanted);
}

void Cook::Serve(Definition dish, Vec3 position, std::function<void(Ref<ItemView>)> onGenerated) {
    const auto ifStillHere = [self = Ref<Cook>(this), onGenerated = std::move(onGenerated)](Ref<ItemView> item) {
        if (self) onGenerated(item);
    };
    ItemGeneratorManager::GenerateItem(position, _itemView->CurrentRoom(), _itemView->GetBuildingController(), dish,
                                       ifStillHere, true);
}

void Cook::SetTouchable(bool touchable) const { _itemView->InputHandler()->SetInputEnabled(touchable); }

bool Cook::IsIngredient(const Object& item) const {
    const Definition definition = DefinitionOf(item);
    return definition && ResultOf(*definition);
}

Cook::Definition Cook::ResultOf(const ItemModelData& ingredient) const {
    for (const auto& [known, result] : _combinations) {
        if (known->ID == ingredient.ID) return result;
    }
    return {};
}

}  // namespace mimsy

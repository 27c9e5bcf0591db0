/*
 * Runs the cooking of one ingredient from drop to dish. ACook refuses items that are unfit or
 * already cooked, CookLogic looks up the recipe and takes the ingredient away, and the Cooking
 * routine waits for the animation and then makes the dish. Derived appliances mostly replace
 * PlayCookingAnimation and build it from Play or PlaySequence. The lock on touching is set in
 * CookLogic and lifted at the end of Cooking, so an override of Cooking has to lift it as well.
 */
#include "items/cooking/Cook.h"

#include "app/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "houses/actions/ActionEvent.h"
#include "houses/dropping/ViewDropHandler.h"
#include "houses/views/ItemView.h"
#include "items/animated/ItemSkeleton.h"
#include "items/animated/SkeletonAnimationActionsHandler.h"

namespace mimsy {

using namespace engine;

namespace {

// Null for an object that is not an item, which callers must test for.
Cook::Definition DefinitionOf(const Object& item) {
    const auto view = item.GetComponent<ItemView>();
    return view ? view->ItemModelData() : nullptr;
}

}  // namespace

ENGINE_REGISTER(Cook);

void Cook::Describe(Schema<Cook>& schema) {
    schema.Extends<ItemBehaviour>()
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
        // The three names are optional here, so an empty one is not checked.
        if (!animation.empty()) CheckAnimationOf(*this, animation);
    }
}

void Cook::OnCreate() {
    ItemBehaviour::OnCreate();
    // Used by SetDoorOpen alone, so only appliances that call that depend on it.
    _actionsHandler = GetComponent<SkeletonAnimationActionsHandler>();
    _applianceSkeleton = &SkeletonOf(*this);
}

// Only answers and changes nothing. ACook does not rely on the answer: CookLogic looks the recipe
// up again.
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
    // CookLogic sets this flag, so a second call for the same ingredient cannot start a second
    // run.
    if (view->IsCooked()) return Log::Warning("❌ [Cook] Infrediente ya cocinado o se esta cocinando");
    // An appliance behind a cupboard's door still listens.
    if (!view->DropHandler()->IsTaken() && !IsShutAwayItself()) CookLogic(*view);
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
        PutBack(broadcasterView);
        return false;
    }
    // Set before the routine starts, so that the ingredient already counts as used while the
    // animation runs.
    broadcasterView.SetCooked(true);
    SetTouchable(false);
    Log::Info("✅ [Cook] Combinación encontrada, comenzando proceso");
    Log::Info("🧹 [Cook] Eliminando ingrediente: {}", broadcasterView.GetObject().Name());
    TakeAway(broadcasterView);
    // Cooking is virtual, so a derived class's version runs here. The empty function means that
    // nobody waits for the end.
    StartRoutine(Cooking(result, {}));
    return true;
}

// Both parameters are taken by value because the routine goes on after its caller has returned,
// and uses them after the wait.
Routine Cook::Cooking(Definition data, std::function<void()> onComplete) {
    Log::Info("🔥 [Cook] Iniciando coroutine Cooking con: {}", data->Name());
    co_await PlayCookingAnimation();

    // The offset counts from the appliance: at (2, 1, 0) with an offset of (0, 1.5, 0) the outlet
    // is (2, 2.5, 0). Without the switch, a custom offset is ignored.
    const Vec3 outlet = GetObject().Position() + (_useCustomSpawnOffset ? _customOffset : Vec3());
    MakeBeside(data, outlet, [this](Ref<ItemView> dish) { OnGeneratedItem(dish); });
    SetTouchable(true);
    if (onComplete) onComplete();
}

// An override that should keep the common sound has to call this one, as the grill's does.
void Cook::OnGeneratedItem(Ref<ItemView> /*itemGenerated*/) { AudioManager::Get()->CommonSounds->MergeItem.Play(); }

// With a start of 0.5 s and a loop of 2 s, Cooking goes on after about 2.5 s. The finish is set
// but not awaited.
Routine Cook::PlayCookingAnimation() {
    Log::Info("🎬 [Cook] Iniciando animaciones de cocinado");
    Log::Info("▶️ [Cook] Animación de inicio: {}", _startAnimationName);
    co_await Play(0, _startAnimationName);
    Log::Info("🔁 [Cook] Animación de bucle: {}", _loopAnimationName);
    co_await Play(0, _loopAnimationName);
    Log::Info("🏁 [Cook] Animación de fin: {}", _finishAnimationName);
    Play(0, _finishAnimationName);
}

// The same order as the default cooking animation, for derived classes that need another track.
Routine Cook::PlaySequence(int track) {
    co_await Play(track, _startAnimationName);
    co_await Play(track, _loopAnimationName);
    Play(track, _finishAnimationName);
}

// The animation is set at once, whether or not the result is awaited. The wait covers one pass
// even if the animation loops.
Wait Cook::Play(int track, const std::string& animation, bool loop) const {
    _applianceSkeleton->Play(track, animation, loop);
    return Seconds(_applianceSkeleton->DurationOf(animation));
}

void Cook::SetDoorOpen(bool open) const {
    const int wanted = open ? 1 : 0;
    // Without this, each repeated call would start the door's animation again.
    if (_actionsHandler->AnimationIndex() == wanted) return;
    _actionsHandler->SetAnimationByIndex(wanted);
    // Keeps the index that the test above reads in step with what was just set.
    _actionsHandler->SetAnimationIndex(wanted);
}

bool Cook::IsIngredient(const Object& item) const {
    const Definition definition = DefinitionOf(item);
    return definition && ResultOf(*definition);
}

Cook::Definition Cook::ResultOf(const ItemModelData& ingredient) const {
    // Compares IDs, not references, and the first match wins. An ingredient without a recipe gives
    // null, which CookLogic answers by putting it back.
    for (const auto& [known, result] : _combinations) {
        if (known->ID == ingredient.ID) return result;
    }
    return {};
}

}  // namespace mimsy

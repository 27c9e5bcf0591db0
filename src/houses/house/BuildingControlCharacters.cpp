// The characters that live in a house.

#include <algorithm>

#include "app/save/HousePersistencyData.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "houses/house/BuildingControl.h"
#include "houses/house/CharacterModelDataSO.h"
#include "houses/house/IHouseCharacter.h"
#include "houses/rooms/RoomController.h"

namespace mimsy {
namespace {

using engine::Assets;
using engine::Log;
using engine::Ref;
using Cast = std::vector<Ref<IHouseCharacter>>;

/// The scene's own character of a type makes way for the saved one, whose record stays.
void Dismiss(Cast& placed, Characters type) {
    // The list is kept across several waits, in which a character may have been destroyed, so
    // empty entries are skipped.
    const auto found =
        std::ranges::find_if(placed, [&](const auto& each) { return each && each->CharacterType() == type; });
    if (found == placed.end()) return;
    (*found)->Delete(false);
    // Whoever stays in the list is set up and saved as a newcomer at the end of RestoreCharacters,
    // which would write over the saved record.
    placed.erase(found);
}

engine::Routine BringBack(Ref<BuildingControl> house, Ref<CharacterModelDataSO> model) {
    const auto load = Assets::InstantiateLater(*house, model->Prefab, {});
    co_await load;
    const auto character = load.Succeeded() ? load.Result()->GetComponent<IHouseCharacter>() : nullptr;
    if (!character) {
        Log::Warning("Instantiation failed for {} (Status = Failed)", model->Name());
        // Also reached when the prefab arrived but carries no IHouseCharacter: the stray object
        // must not stay in the scene.
        engine::Destroy(load.Result());
        co_return;
    }
    // One character's fault must not keep the others away.
    engine::Guard(house, [&] {
        character->Setup(house);
        character->LoadRecord();
    });
}

}  // namespace

void BuildingControl::StoreCharacterView(Ref<IHouseCharacter> character) { _model.Characters.push_back(character); }

void BuildingControl::RemoveCharacterView(const Ref<IHouseCharacter>& character) {
    const auto found = std::find(_model.Characters.begin(), _model.Characters.end(), character);
    // An unknown character is ignored, and one that was stored twice loses one entry.
    if (found != _model.Characters.end()) _model.Characters.erase(found);
}

void BuildingControl::LoadCharacterFromPersistency() { _characterRestore = StartRoutine(RestoreCharacters()); }

engine::Routine BuildingControl::RestoreCharacters() {
    co_await engine::EndOfFrame();
    // A seated character looks its seat up once, so the furniture has to be there first.
    co_await engine::Until(
        [this] { return std::ranges::all_of(_roomControllers, [](const auto& room) { return room->IsReady(); }); });
    // Gathered before BringBack adds anyone, so the list holds just the scene's own characters.
    Cast placed = _charactersParent->GetComponentsInDescendants<IHouseCharacter>();

    const auto models = Assets::WithLabelLater<CharacterModelDataSO>(*this, "CharacterModelData");
    co_await models;
    // Without the models the loop below cannot sort out who has a saved record, so the scene's
    // characters are not saved either.
    if (!models.Succeeded()) {
        Log::Error("Failed to load CharacterModelData (Status = Failed)");
        co_return;
    }
    for (const auto& model : models.Result()) {
        if (!Record().CharacterExists(model->Type)) continue;
        Dismiss(placed, model->Type);
        co_await BringBack(this, model);
    }
    // If the scene has characters of types A and B and the save has A, then A was dismissed and
    // brought back above, and B is set up and gets its record here.
    for (const auto& newcomer : placed) {
        if (!newcomer) continue;
        newcomer->Setup(this);
        newcomer->SaveRecord();
    }
}

}  // namespace mimsy

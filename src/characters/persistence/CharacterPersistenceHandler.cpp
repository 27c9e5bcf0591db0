/*
 * Gathers the texts of the extensions on a character's object into one map in the house record,
 * and on loading hands each text back to the extensions with its key. Destroying the object
 * removes the record and the view from the house, as long as the delete flag still stands; a scene
 * load or quitting clears it beforehand. The record is reached through the character view's
 * building controller, so that has to be set before saving or loading.
 */
#include "characters/persistence/CharacterPersistenceHandler.h"

#include "app/save/HousePersistencyData.h"
#include "app/save/IPersistencyExtension.h"
#include "app/scenes/SceneControl.h"
#include "characters/views/CharacterView.h"
#include "engine/core/Log.h"
#include "houses/house/BuildingControl.h"

namespace mimsy {

using namespace engine;
using CharacterData = HousePersistencyData::CharacterData;

ENGINE_REGISTER(CharacterPersistenceHandler);

void CharacterPersistenceHandler::Describe(Schema<CharacterPersistenceHandler>& schema) {
    schema.Extends<Component>()
        .Field("_characterView", &CharacterPersistenceHandler::_characterView, kOrOwn)
        .Shown("DeleteData", &CharacterPersistenceHandler::_deleteData);
}

void CharacterPersistenceHandler::OnCreate() {
    if (const auto scenes = SceneControl::Instance()) {
        scenes->OnLoadScene.Subscribe(*this, &CharacterPersistenceHandler::OnSceneChanged);
    }
}

void CharacterPersistenceHandler::OnDestroy() {
    if (!_deleteData || !_characterView) return;
    // One who arrived after the way out had begun never heard of it.
    const auto house = _characterView->GetBuildingController();
    // With no house, or with one that is being destroyed itself, the record stays as it is.
    if (!house || house->IsBeingDestroyed()) return;

    HouseRecord().RemoveCharacter(_characterView->CharacterType());
    house->RemoveCharacterView(_characterView);
}

HousePersistencyData& CharacterPersistenceHandler::HouseRecord() const {
    return _characterView->GetBuildingController()->Record();
}

void CharacterPersistenceHandler::Save() {
    auto extensions = std::make_shared<CharacterData>();
    for (const auto& extension : GetComponents<IPersistencyExtension>()) {
        // Caught one by one: an extension that throws is logged and left out of the new map, and
        // the others are still saved.
        try {
            std::string json = extension->SaveExtension();
            // An empty text means there is nothing to keep, so its key does not enter the map at
            // all.
            if (!json.empty()) (*extensions)[extension->Key()] = std::move(json);
        } catch (const std::exception& error) {
            Log::Error("NewStateData: error serializando extension '{}': {}", extension->Key(), error.what());
        }
    }
    HouseRecord().SaveCharacterData(_characterView->CharacterType(), std::move(extensions), true);
}

void CharacterPersistenceHandler::Load() {
    // Held here, since an extension may answer by saving, which replaces the house's map.
    const auto extensions = HouseRecord().GetCharacterData(_characterView->CharacterType());
    for (const auto& [key, json] : *extensions) Apply(key, json);
}

void CharacterPersistenceHandler::Apply(const std::string& key, const std::string& json) const {
    auto readers = GetComponents<IPersistencyExtension>();
    // Several components may share a key, and then each of them gets the same text.
    std::erase_if(readers, [&](const auto& each) { return each->Key() != key; });
    if (readers.empty()) {
        Log::Warning("ApplyExtensions: no existe componente para extension '{}' en '{}'.", key, GetObject().Name());
    }
    for (const auto& reader : readers) {
        // One text that cannot be read must not keep the remaining extensions from loading.
        try {
            reader->LoadExtension(json);
        } catch (const std::exception& error) {
            Log::Error("ApplyExtensions: error LoadExtension '{}': {}", json, error.what());
        }
    }
}

}  // namespace mimsy

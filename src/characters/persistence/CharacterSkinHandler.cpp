#include "characters/persistence/CharacterSkinHandler.h"

#include "app/save/BuildingPersistency.h"
#include "app/save/UserInfo.h"
#include "characters/persistence/CharacterPersistenceHandler.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Puppet.h"
#include "engine/storage/Json.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(CharacterSkinHandler);

void CharacterSkinHandler::Describe(Schema<CharacterSkinHandler>& schema) {
    schema.Extends<Component>()
        .Field("_skeleton", &CharacterSkinHandler::_skeleton)
        .Field("defaultSkinName", &CharacterSkinHandler::_defaultSkinName)
        .Operation("SetSkin", &CharacterSkinHandler::SetSkin);
}

void CharacterSkinHandler::Initialize(Ref<CharacterPersistenceHandler> persistencyHandler, BuildingID buildingID,
                                      Characters character) {
    _persistencyHandler = persistencyHandler;
    const HousePersistencyData& house = UserInfo::Instance().BuildingPersistency().TryGetHouseData(buildingID);
    if (!house.CharacterExists(character)) {
        SetSkin(_defaultSkinName);
    } else if (!house.GetCharacterData(character)->Contains(Key())) {
        // The record has yet to be loaded, so saving now would lose the character's place and seat.
        UpdateSkeletonSkin(_defaultSkinName);
    }
}

void CharacterSkinHandler::SetSkin(const std::string& skinName) {
    if (_defaultSkinName.empty()) return;
    UpdateSkeletonSkin(skinName);
    if (_persistencyHandler) _persistencyHandler->Save();
}

void CharacterSkinHandler::UpdateSkeletonSkin(const std::string& skinName) {
    if (_skeleton && !_defaultSkinName.empty()) _skeleton->SetSkin(skinName);
}

std::string CharacterSkinHandler::SaveExtension() {
    if (!_skeleton) return ToJson(SkinHandlerDto{});
    return _skeleton->SkinName().empty() ? "" : ToJson(SkinHandlerDto{_skeleton->SkinName()});
}

void CharacterSkinHandler::LoadExtension(const std::string& json) {
    if (json.empty()) return;
    try {
        const std::string saved = FromJson<SkinHandlerDto>(json).SkinName;
        UpdateSkeletonSkin(saved.empty() || saved == "default" ? _defaultSkinName : saved);
    } catch (const JsonError& error) {
        Log::Error("CharacterSkinHandler.LoadExtension: Error parsing JSON data. {}", error.what());
    }
}

}  // namespace mimsy

/*
 * Puts a skin on the skeleton, and turns the skin into a saved extension and back. SetSkin changes
 * the look and then saves through the persistence handler, while UpdateSkeletonSkin changes only
 * the look, which is what restoring uses. An empty default name switches both off.
 */
#include "characters/persistence/CharacterSkinHandler.h"

#include "app/save/BuildingPersistency.h"
#include "app/save/UserInfo.h"
#include "characters/persistence/CharacterPersistenceHandler.h"
#include "engine/skeleton/Puppet.h"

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
    // A character new to the house gets the default and is saved with it. One with a record but no
    // entry under this key is only dressed, and one with an entry is left for Restore to dress.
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

std::optional<SkinHandlerDto> CharacterSkinHandler::Saved() {
    // Without a skeleton an empty name is saved, which Restore takes for the default.
    if (!_skeleton) return SkinHandlerDto{};
    if (_skeleton->SkinName().empty()) return std::nullopt;
    return SkinHandlerDto{_skeleton->SkinName()};
}

void CharacterSkinHandler::Restore(const SkinHandlerDto& saved) {
    const std::string& name = saved.SkinName;
    UpdateSkeletonSkin(name.empty() || name == "default" ? _defaultSkinName : name);
}

}  // namespace mimsy

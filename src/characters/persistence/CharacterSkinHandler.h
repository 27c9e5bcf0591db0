#pragma once

#include "app/cast/Characters.h"
#include "app/save/BuildingID.h"
#include "app/save/IPersistencyExtension.h"
#include "engine/scene/Component.h"

namespace engine {
class Puppet;
}

namespace mimsy {

class CharacterPersistenceHandler;

/// Dresses a character, and keeps what it wears in its record.
class CharacterSkinHandler : public engine::Component, public IPersistencyExtension {
public:
    struct SkinHandlerDto {
        static void ListMembers(auto& member) { member("SkinName", &SkinHandlerDto::SkinName); }

        std::string SkinName;
    };

    static void Describe(engine::Schema<CharacterSkinHandler>& schema);

    /// Gives the default skin to a character that has none saved in that house.
    void Initialize(engine::Ref<CharacterPersistenceHandler> persistencyHandler, BuildingID buildingID,
                    Characters character);
    /// Shows it and, once initialised, saves.
    void SetSkin(const std::string& skinName);
    void UpdateSkeletonSkin(const std::string& skinName);

    std::string Key() const override { return "CHARACTERSKINHANDLER_PERSISTENCY_EXTENSION"; }
    std::string SaveExtension() override;
    void LoadExtension(const std::string& json) override;

private:
    engine::Ref<engine::Puppet> _skeleton;
    /// Empty for a character without skins.
    std::string _defaultSkinName = "Full";

    engine::Ref<CharacterPersistenceHandler> _persistencyHandler;
};

}  // namespace mimsy

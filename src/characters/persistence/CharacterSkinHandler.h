#pragma once

#include "app/cast/Characters.h"
#include "app/save/BuildingID.h"
#include "app/save/SavedExtension.h"
#include "engine/scene/Component.h"

namespace engine {
class Puppet;
}

namespace mimsy {

class CharacterPersistenceHandler;

/// What a character wears.
struct SkinHandlerDto {
    static constexpr std::string_view kExtensionKey = "CHARACTERSKINHANDLER_PERSISTENCY_EXTENSION";
    static void ListMembers(auto& member) { member("SkinName", &SkinHandlerDto::SkinName); }

    std::string SkinName;
};

/// Dresses a character, and keeps what it wears in its record.
class CharacterSkinHandler : public engine::Component, public SavedExtension<SkinHandlerDto> {
public:
    static void Describe(engine::Schema<CharacterSkinHandler>& schema);

    /// Gives the default skin to a character that has none saved in that house.
    void Initialize(engine::Ref<CharacterPersistenceHandler> persistencyHandler, BuildingID buildingID,
                    Characters character);
    /// Shows it and, once initialised, saves.
    void SetSkin(const std::string& skinName);
    void UpdateSkeletonSkin(const std::string& skinName);

protected:
    /// Nothing for a character that wears no skin.
    std::optional<SkinHandlerDto> Saved() override;
    /// An empty name, or "default", is the default skin.
    void Restore(const SkinHandlerDto& saved) override;

private:
    engine::Ref<engine::Puppet> _skeleton;
    /// Empty for a character without skins.
    std::string _defaultSkinName = "Full";

    engine::Ref<CharacterPersistenceHandler> _persistencyHandler;
};

}  // namespace mimsy

/*
 * Compares the texts that items and characters write for their extensions with those in a save,
 * and with exact expected strings. Both sides are gathered into the same nested map, by owner and
 * then by key, so a whole house compares in one step. One side is read from the loaded house data,
 * the other is produced by the extensions in the scene. A save must be put in place and the game
 * restarted before the house is entered.
 */
#include "WickFramework/data/DataManager.h"
#include "app/save/IPersistencyExtension.h"
#include "app/save/UserInfo.h"
#include "characters/persistence/CharacterSkinHandler.h"
#include "engine/storage/Files.h"
#include "houses/persistence/ItemPersistenceHandler.h"
#include "houses/storage/ItemStorageHandler.h"
#include "support/CharacterTest.h"

namespace mimsy {
namespace {

using namespace engine;
using enum Characters;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

// These keys stand in saves that already exist, so a changed key would leave their texts unread.
constexpr const char* kStorageKey = "ITEMSTORAGEHANDLER_PERSISTENCY_EXTENSION";
constexpr const char* kSkinKey = "CHARACTERSKINHANDLER_PERSISTENCY_EXTENSION";
constexpr const char* kDropKey = "CHARACTER_DROP";

/// What every saved extension of a house wrote: by the item's GUID or the character's name, then by key.
using Texts = std::map<std::string, std::map<std::string, std::string>>;

class SavedExtensionTest : public CharacterTest {
protected:
    /// Written by the game: Mimsy's house as it comes, with an open fridge, Hopsy asleep in a bed and Grumpen standing
    /// in another outfit.
    static constexpr const char* kFurnishedHouse = MIMSY_PROJECT_DIR "/tests/app/save/furnished-house.binary";
    static constexpr const char* kMimsyHouse = "03.2 Mimsy House";

    /// Starts again with that file as the player's save.
    void LoadSave(const char* file) {
        player.reset();
        // The file has to be replaced before the restart, because the next access to UserInfo
        // reads it.
        files::Replace(wick::DataManager::GetStoredDataPath(wick::DataPath::UserInfo), files::Read(file));
        Restart();
    }

    // Owners without an extension get no entry at all, just as in Written(), or the two maps could
    // never be equal.
    static Texts Stored(HousePersistencyData& house) {
        Texts texts;
        for (int room = 0; room < kRoomsPerHouse; ++room) {
            for (const auto& item : house.GetItemsByRoom(room)) {
                for (const ExtensionEntry& entry : item->ExtensionEntries())
                    texts[item->ItemGUID][entry.Key] = entry.Json;
            }
        }
        for (const Characters who : AllValues<Characters>()) {
            if (!house.CharacterExists(who)) continue;
            for (const auto& [key, json] : *house.GetCharacterData(who)) texts[NameOf(who)][key] = json;
        }
        return texts;
    }

    /// What the extensions in the scene write now.
    static Texts Written() {
        Texts texts;
        const auto add = [&](const std::string& owner, const Object& object) {
            for (const auto& extension : object.GetComponents<IPersistencyExtension>()) {
                // An empty text means that there is nothing to save, so neither the key nor its
                // owner is entered.
                if (std::string json = extension->SaveExtension(); !json.empty()) texts[owner][extension->Key()] = json;
            }
        };
        // Inactive items count too: leaving them out would make their stored texts look lost.
        for (const Item& item : Scenes::FindAll<ItemView>(Inactive::Include)) {
            // Items without ItemData are passed over, as they have no record on the stored side.
            if (item->PersistenceHandler()->ItemData()) add(item->UniqueSceneGUID(), item->GetObject());
        }
        for (const Character& character : Scenes::FindAll<CharacterView>(Inactive::Include)) {
            add(NameOf(character->CharacterType()), character->GetObject());
        }
        return texts;
    }

    // Counts owners and not texts, since an owner holds a key once at most.
    static std::size_t CountOf(const Texts& texts, const std::string& key) {
        return std::ranges::count_if(texts, [&](const auto& owner) { return owner.second.contains(key); });
    }
};

TEST_F(SavedExtensionTest, AFurnishedHouseFromASaveWritesBackEveryExtensionByteForByte) {
    LoadSave(kFurnishedHouse);
    // Copied before the house is entered, so that the texts come from the file and not from what
    // the scene has written since.
    const Texts stored = Stored(UserInfo::Instance().BuildingPersistency().TryGetHouseData(BuildingID::MIMSY));
    // These counts guard the comparison below, which would also hold between two empty maps.
    ASSERT_GE(CountOf(stored, kStorageKey), 2U);
    ASSERT_EQ(CountOf(stored, kSkinKey), 3U);
    ASSERT_EQ(CountOf(stored, kDropKey), 3U);

    EnterHouse(kMimsyHouse);
    Wait(1);
    // Equality covers both directions: a missing text, an extra one and a changed byte each fail.
    EXPECT_EQ(Written(), stored);
}

TEST_F(SavedExtensionTest, EachExtensionWritesItsMembersInOrderUnderTheirStoredNames) {
    EnterHouse();
    const Item fridge = Place("fridge", {0, -1.15f});
    // The tap is meant for the fridge's door, which is why "door" is the one with IsOpen true
    // below.
    TapAt(fridge, {0.5f, 2.2f});
    const Item bed = Place("bed", {-4, -1.4f});
    const Character sleeper = MoveIn(HOPSY, {-1, -3});
    // Sitting in the bed makes it the sleeper's parent, so its GUID appears in the drop text. The
    // one who stands has no parent to name.
    Seat(sleeper, bed);
    const Character stander = MoveIn(GRUMPEN, {2.5f, -3});
    stander->CharacterSkinHandler()->SetSkin("Outfit");
    Wait(1);

    const Texts written = Written();
    // Compared as plain text and not as parsed JSON, because the order of the members has to stay
    // the same too.
    EXPECT_EQ(written.at(fridge->UniqueSceneGUID()).at(kStorageKey),
              R"({"SurfaceGroups":[{"SurfaceName":"door","IsOpen":true,"IsOpenSurface":false},)"
              R"({"SurfaceName":"freezer","IsOpen":false,"IsOpenSurface":false},)"
              R"({"SurfaceName":"top","IsOpen":false,"IsOpenSurface":true}]})");
    EXPECT_EQ(written.at("HOPSY").at(kSkinKey), R"({"SkinName":"Full"})");
    EXPECT_EQ(written.at("GRUMPEN").at(kSkinKey), R"({"SkinName":"Outfit"})");
    // Positions depend on where a character comes to rest, so only their form is checked. The
    // pattern also admits exponents, such as 1.5e-05.
    const std::string number = R"(-?[0-9.e+-]+)";
    const std::string position = R"("Position":\{"x":)" + number + R"(,"y":)" + number + R"(,"z":)" + number + R"(\})";
    // MatchesRegex has to match the whole text, so an added member would fail as well.
    EXPECT_THAT(written.at("HOPSY").at(kDropKey),
                MatchesRegex(R"(\{"ParentGUID":")" + bed->UniqueSceneGUID() + R"(",)" + position + R"(\})"));
    EXPECT_THAT(written.at("GRUMPEN").at(kDropKey), MatchesRegex(R"(\{"ParentGUID":"",)" + position + R"(\})"));
}

TEST_F(SavedExtensionTest, ATextThatCannotBeReadChangesNothingAndIsReported) {
    EnterHouse();
    const Character character = MoveIn(GRUMPEN, {2.5f, -3});
    character->CharacterSkinHandler()->SetSkin("Outfit");
    const Texts before = Written();
    // The skin and the drop each get both texts, which makes at least four loads, yet only two
    // reports are expected.
    for (const auto& extension : character->GetComponents<IPersistencyExtension>()) {
        for (const char* text : {"", "{broken"}) extension->LoadExtension(text);
    }
    EXPECT_EQ(Written(), before);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("LoadExtension: error parsing json"),
                                            HasSubstr("LoadExtension: error parsing json")));
}

}  // namespace
}  // namespace mimsy

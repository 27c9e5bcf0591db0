/*
 * Checks the player's record in memory and on disk: what a restart keeps, when a change is
 * written, and how old, partial or damaged files are read. Most tests reach the record through the
 * singleton, which loads or creates it at first access. A restart drops the one in memory, so
 * whatever is read afterwards comes from the file. Two tests also compare whole files byte by byte
 * with fixtures or with a second writing.
 */
#include "app/save/UserInfo.h"

#include <gmock/gmock.h>

#include "WickFramework/data/DataManager.h"
#include "WickFramework/data/LanguageCode.h"
#include "app/save/RoomRestoreKey.h"
#include "engine/platform/Device.h"
#include "engine/storage/ObjectGraph.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/ScratchRun.h"

namespace mimsy {
namespace {

namespace files = engine::files;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class UserInfoTest : public engine::ScratchRun {
protected:
    static files::Path File() { return wick::DataManager::GetStoredDataPath("UserInfo"); }

    // Asks the singleton on every call, so it also serves after a restart, when a kept reference
    // could point into the former record.
    static HousePersistencyData& House(BuildingID id = BuildingID::HOME) {
        return UserInfo::Instance().BuildingPersistency().TryGetHouseData(id);
    }

    // The house keeps the same object that is returned, so changes made to it later are saved too.
    // The false leaves the file unwritten.
    static std::shared_ptr<PlacedItemData> Place(const std::string& guid, const std::string& parent = "") {
        auto item = std::make_shared<PlacedItemData>(PlacedItemData{.ItemGUID = guid, .ParentGUID = parent});
        House().SavePlacedItem(0, item, false);
        return item;
    }

    // Keeps the stored order and any duplicates, both of which the tests compare.
    static std::vector<std::string> Guids() {
        std::vector<std::string> guids;
        for (const auto& item : House().GetItemsByRoom(0)) guids.push_back(item->ItemGUID);
        return guids;
    }

    static bool Writes(const std::function<void()>& change) {
        // The first access writes a file itself. It has to happen before the removal, so that a
        // file found afterwards can only come from the change.
        UserInfo::Instance();
        files::Remove(File());
        change();
        return files::IsFile(File());
    }
};

TEST_F(UserInfoTest, EverythingSurvivesARestart) {
    engine::Use<engine::Device>().SetClock(engine::DateTime(2026, 3, 10, 18, 30));
    const auto lamp = Place("lamp", "table");
    // Set after the item was handed over, and still expected in the file.
    lamp->worldPosition = engine::Vec3(1.5f, -2, 0);
    lamp->LocalRotation = {0, 0, 0.6f, 0.8f};
    // The second "A" replaces the text of the first and keeps its place, so the result is A with
    // "new", then B.
    for (const ExtensionEntry& entry : {ExtensionEntry{"A", "old"}, {"B", "b"}, {"A", "new"}})
        lamp->AddExtension(entry);
    // A second item with the same GUID is kept beside the first and does not replace it.
    Place("lamp");
    House(BuildingID::VEXIE).SaveSurfaceConfiguration(4, ItemPlacementZoneType::Floor, "tiles", false);
    // The house hands out a record for a character it doesn't have yet. That alone doesn't move
    // the character in: only SaveCharacterData does.
    const auto skin = House().GetCharacterData(Characters::HOPSY);
    (*skin)["SKIN"] = "{}";
    EXPECT_FALSE(House().CharacterExists(Characters::HOPSY));
    House().SaveCharacterData(Characters::HOPSY, skin, false);
    UserInfo::Instance().Inventory().AddItem(EntrySaveData("gift"));
    // Adding an owned item again must not change its entry, so "gift" is still new after the
    // restart.
    UserInfo::Instance().Inventory().AddItem(EntrySaveData("gift", false));
    // The lookup creates the entry and only the index is set here. Its date comes from the clock
    // without the time, so 18:30 on 10 March is stored as 10 March.
    UserInfo::Instance().GameProgress().DailyRewardsProgress()["week"].RewardIndex = 2;
    UserInfo::Instance().GameSettings().SetCurrentLanguage("ca");
    UserInfo::Instance().GameSettings().SetSoundOn(false);
    // The calls above that passed false left their changes in memory. They have to be written
    // before the restart drops them.
    UserInfo::SaveIfLoaded();
    Restart();
    Logged();

    ASSERT_THAT(Guids(), ElementsAre("lamp", "lamp"));
    const PlacedItemData& loaded = **House().GetItemsByRoom(0).begin();
    EXPECT_EQ(loaded.ParentGUID, "table");
    EXPECT_EQ(loaded.worldPosition.ToVector3(), engine::Vec3(1.5f, -2, 0));
    EXPECT_EQ(loaded.LocalRotation.ToQuaternion().w, 0.8f);
    EXPECT_THAT(loaded.ExtensionEntries(), ElementsAre(testing::FieldsAre("A", "new"), testing::FieldsAre("B", "b")));
    EXPECT_EQ(House(BuildingID::VEXIE).GetSurfaceDataByRoom(4)->FloorMaterialID, "tiles");
    // A room whose surfaces were never saved gives null, not an empty record.
    EXPECT_FALSE(House(BuildingID::VEXIE).GetSurfaceDataByRoom(3));
    EXPECT_EQ(House().GetCharacterData(Characters::HOPSY)->At("SKIN"), "{}");
    UserInfo& user = UserInfo::Instance();
    EXPECT_TRUE(user.Inventory().OwnedItems().At("gift")->IsNewItem());
    EXPECT_THAT(user.GameProgress().DailyRewardsProgress().At("week"),
                testing::FieldsAre(engine::DateTime(2026, 3, 10), 2));
    EXPECT_EQ(user.GameSettings().CurrentLanguage(), "ca");
    EXPECT_FALSE(user.GameSettings().SoundOn());
    EXPECT_THAT(Logged(), ElementsAre());
}

TEST_F(UserInfoTest, ASaveOfAnEarlierVersionStillLoads) {
    files::Replace(File(), files::Read(files::Path(MIMSY_PROJECT_DIR) / "tests/app/save/fixtures/EarlierSave.binary"));
    const auto furniture = [] {
        std::vector<std::string> lines;
        for (int room = 0; room < kRoomsPerHouse; ++room) {
            for (const auto& item : House(BuildingID::CUSTARDO).GetItemsByRoom(room)) {
                // One line holds the room, the item and its position to two decimals, as in "0
                // microwave (-3.45, 0.39, 0.00)".
                lines.push_back(engine::Format("{} {} {}", room, item->ItemID, item->worldPosition.ToVector3()));
            }
        }
        return lines;
    };
    // Has to come before SaveIfLoaded, which writes nothing as long as no record has been loaded.
    const std::vector<std::string> before = furniture();
    UserInfo::SaveIfLoaded();
    Restart();

    EXPECT_THAT(before, testing::SizeIs(145));
    EXPECT_THAT(before, Contains("0 microwave (-3.45, 0.39, 0.00)"));
    // The first list was read from the old file and this one from the file written since, so
    // nothing may be lost in between.
    EXPECT_EQ(furniture(), before);
    EXPECT_EQ(House(BuildingID::CUSTARDO).GetSurfaceDataByRoom(0)->WallsMaterialID, "wall-lemons");
    // A file that can't be read would be set aside and replaced by a fresh record, which the log
    // would tell.
    EXPECT_THAT(Logged(), testing::Not(Contains(HasSubstr("set aside"))));
}

/// A full house with something stored in every third item.
UserInfo FullHouse() {
    UserInfo full(engine::ForLoading{});
    HousePersistencyData& house = full.BuildingPersistency().AddHouse(BuildingID::HOME);
    // Everything follows from the index, so each run gives the same bytes. Item 18 is of kind-4,
    // lies in guid-3, stands at x = 9 and stores 18 seeds. Another value here no longer matches
    // the pinned file.
    for (int index = 0; index < 300; ++index) {
        PlacedItemData item{.ItemID = engine::Format("kind-{}", index % 7),
                            .ItemGUID = engine::Format("guid-{}", index),
                            .ParentGUID = index % 5 == 0 ? "" : engine::Format("guid-{}", index / 5),
                            .worldPosition = SerializableVector3(engine::Vec3(0.5f * index, -1, 0))};
        if (index % 3 == 0) item.AddExtension({"STORAGE", engine::Format("{{\"seeds\":{}}}", index)});
        house.SavePlacedItem(index % kRoomsPerHouse, std::make_shared<PlacedItemData>(item), false);
    }
    return full;
}

TEST_F(UserInfoTest, ASaveIsWrittenAsBeforeAndReadBackWhole) {
    const files::Path fixtures = files::Path(MIMSY_PROJECT_DIR) / "tests/app/save/fixtures";
    const std::string pinned = files::Read(fixtures / "FullHouse.binary");
    // Pins the format itself. The next line reads the same bytes and writes them again, which
    // would show anything lost or reordered on the way in.
    EXPECT_EQ(engine::WriteObjectGraph(FullHouse()), pinned);
    EXPECT_EQ(engine::WriteObjectGraph(*engine::ReadObjectGraph<UserInfo>(pinned)), pinned);
    const auto read = engine::ReadObjectGraph<UserInfo>(pinned);
    // Refers into the record that was read, which must therefore outlive it.
    const auto& room = read->BuildingPersistency().TryGetHouseData(BuildingID::HOME).GetItemsByRoom(2);
    ASSERT_EQ(room.size(), 300u / kRoomsPerHouse);
    const PlacedItemData& third = **std::next(room.begin(), 2);
    // Room 2 gets the indices 2, 2 + kRoomsPerHouse and so on, so its third item is 2 + 2 *
    // kRoomsPerHouse. With five rooms that would be 12.
    EXPECT_EQ(third.ItemGUID, engine::Format("guid-{}", 2 + 2 * kRoomsPerHouse));
    EXPECT_EQ(third.worldPosition.ToVector3().x, 0.5f * (2 + 2 * kRoomsPerHouse));

    // An earlier writer named the classes of containers more briefly: what is read of its file is written whole.
    const std::string rewritten =
        engine::WriteObjectGraph(*engine::ReadObjectGraph<UserInfo>(files::Read(fixtures / "EarlierSave.binary")));
    // The old file can't be matched byte for byte, so the rewritten one is compared with its own
    // second writing.
    EXPECT_EQ(engine::WriteObjectGraph(*engine::ReadObjectGraph<UserInfo>(rewritten)), rewritten);
}

TEST_F(UserInfoTest, TheFirstAccessWritesAFreshRecord) {
    // Without a loaded record there is nothing to save, and the call must not create one.
    UserInfo::SaveIfLoaded();
    EXPECT_FALSE(files::IsFile(File()));

    const auto& houses = UserInfo::Instance().BuildingPersistency().HousePersistency;
    EXPECT_THAT(std::vector(houses.begin(), houses.end()),
                ElementsAre(testing::Key(BuildingID::HOME), testing::Key(BuildingID::DEFAULT_1)));
    EXPECT_TRUE(files::IsFile(File()));
    EXPECT_THAT(Logged(), Contains("Final language: en").Times(1));
}

TEST_F(UserInfoTest, ADamagedSaveIsSetAsideAndTheRoomsAreFurnishedAgain) {
    ASSERT_EQ(RoomRestoreKey(BuildingID::DEFAULT_3, 4), "House_DEFAULT_3RoomAlreadyInited_4");
    UserInfo::Instance();
    // This flag marks a room as furnished. If it outlived the lost save, the room would not be
    // furnished again. The maze number has nothing to do with rooms and has to stay.
    engine::Use<engine::Preferences>().SetInt(RoomRestoreKey(BuildingID::DEFAULT_3, 4), 1);
    engine::Use<engine::Preferences>().SetInt("CurrentMaze", 2);
    Step();
    // Only the first 500 bytes are kept, as if writing had broken off.
    const std::string half = files::Read(File()).substr(0, 500);
    files::Replace(File(), half);
    Restart();

    // The damage is found at this access. The second restart then drops the new record from
    // memory, so the load below shows that a sound file was written.
    UserInfo::Instance();
    Restart();

    EXPECT_THAT(Logged(), Contains(HasSubstr("set aside")));
    EXPECT_EQ(files::Read(File().string() + ".damaged"), half);
    EXPECT_TRUE(wick::DataManager::LoadData<UserInfo>("UserInfo"));
    EXPECT_FALSE(engine::Use<engine::Preferences>().Contains(RoomRestoreKey(BuildingID::DEFAULT_3, 4)));
    EXPECT_EQ(engine::Use<engine::Preferences>().GetInt("CurrentMaze"), 2);
}

TEST_F(UserInfoTest, PartsThatAnOlderFileLacksGetTheirDefaults) {
    // Writes a record whose parts have not been filled in, in place of a file from before they
    // existed.
    wick::DataManager::SaveData("UserInfo", std::make_shared<UserInfo>(engine::ForLoading{}));

    EXPECT_TRUE(UserInfo::Instance().GameSettings().SoundOn());
    EXPECT_THAT(Guids(), ElementsAre());
    // No second file lies beside the save, so missing parts were not taken for damage.
    EXPECT_THAT(files::ListFiles(_folder), ElementsAre(File()));
}

TEST_F(UserInfoTest, RemovingAnItemTakesOnlyWhatLiesDirectlyInIt) {
    const auto box = Place("box");
    // The cup and the hat lie in the box, the pea in the cup and the ball in nothing.
    Place("cup", "box");
    Place("pea", "cup");
    Place("hat", "box");
    Place("ball");
    const auto nameless = Place("");

    // A copy with the same GUID removes nothing, as all six items are still there: the item is
    // matched by identity. The file is written all the same, because true asks for it.
    EXPECT_TRUE(Writes([&] { House().RemoveItem(0, std::make_shared<PlacedItemData>(*box), true); }));
    EXPECT_EQ(Guids().size(), 6u);
    // Takes the box with the cup and the hat. The pea stays, though the cup it lay in is gone.
    EXPECT_FALSE(Writes([&] { House().RemoveItem(0, box, false); }));
    // The ball has no parent and must not be taken for something lying in the nameless item.
    House().RemoveItem(0, nameless, false);
    EXPECT_THAT(Guids(), ElementsAre("pea", "ball"));
}

TEST_F(UserInfoTest, OnlyAWallOrAFloorIsSavedAsASurface) {
    // An undefined zone writes nothing even though true asks for it, and the room's record keeps
    // both materials empty.
    EXPECT_FALSE(Writes([] { House().SaveSurfaceConfiguration(1, ItemPlacementZoneType::Undefined, "sky", true); }));
    EXPECT_THAT(*House().GetSurfaceDataByRoom(1), testing::FieldsAre("", ""));
    EXPECT_TRUE(Writes([] { House().SaveSurfaceConfiguration(1, ItemPlacementZoneType::Wall, "dots", true); }));
    EXPECT_THAT(*House().GetSurfaceDataByRoom(1), testing::FieldsAre("dots", ""));
}

TEST_F(UserInfoTest, SettingsAnnounceOnlyRealChanges) {
    GameSettingsData settings;
    const engine::Entity listener;
    std::vector<std::string> heard;
    settings.OnLanguageChange.Subscribe(listener, [&](const std::string& code) { heard.push_back(code); });
    settings.OnSoundOnChange.Subscribe(listener, [&](bool on) { heard.push_back(on ? "on" : "off"); });

    // "en" and true are the values the settings start with here, and the last value of each list
    // repeats the one before. That leaves one announcement each, "fr" and "off".
    for (const char* code : {"en", "fr", "fr"}) settings.SetCurrentLanguage(code);
    for (const bool on : {true, false, false}) settings.SetSoundOn(on);

    EXPECT_THAT(heard, ElementsAre("fr", "off"));
}

TEST_F(UserInfoTest, TheFirstLanguageComesFromTheDevice) {
    // The game and the framework choose separately: Catalan gives "ca" for one and "es" for the
    // other, Belarusian "ru" and "en". Mexican Spanish becomes "la" in both, and a language that
    // neither knows, such as Japanese, becomes "en".
    const struct {
        const char *locale, *game, *framework;
    } cases[] = {{"es_MX", "la", "la"}, {"es_ES", "es", "es"},  {"es", "es", "es"},    {"gl_ES", "es", "es"},
                 {"eu_ES", "es", "es"}, {"ca_ES", "ca", "es"},  {"it_IT", "it", "en"}, {"be_BY", "ru", "en"},
                 {"pt_BR", "pt", "pt"}, {"quz_PE", "la", "la"}, {"ja_JP", "en", "en"}};
    for (const auto& [locale, game, framework] : cases) {
        engine::Use<engine::Device>().SetLocale(engine::Locale::Parse(locale));
        // New settings are made in each round, because the language is taken from the device as
        // they are constructed.
        EXPECT_EQ(GameSettingsData().CurrentLanguage(), game) << locale;
        EXPECT_EQ(wick::LanguageCodeFor(engine::Locale::Parse(locale)), framework) << locale;
    }
}

}  // namespace
}  // namespace mimsy

/*
 * Takes the save through trouble from outside: another program that reads and writes it, a damaged
 * mark, a damaged name, and a disk that refuses to write. The tests play a little, close the game
 * by resetting the player, and return with ComeBack; what is to be damaged or blocked is changed
 * in the files after the reset, or in the live records before it. Placements describes the saved
 * data and Arrangement the scene, so a fault in loading can be told from one in the file. Both are
 * sorted and can be compared as they are.
 */
#include <unistd.h>

#include <bit>
#include <cstdio>

#include "WickFramework/data/DataManager.h"
#include "app/save/RoomRestoreKey.h"
#include "app/save/UserInfo.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "houses/dropping/ItemDropHandler.h"
#include "houses/storage/Surface.h"
#include "support/HouseTest.h"

using namespace engine;
using namespace mimsy;

namespace {

constexpr const char* kFurnishedHouse = "03.1 Custardo House";

class KeepingTheSave : public HouseTest {
protected:
    static files::Path SaveFile() { return wick::DataManager::GetStoredDataPath(wick::DataPath::UserInfo); }

    /// As the other reader prints them: positions as the bits of their numbers, so that nothing is rounded.
    static std::vector<std::string> Placements(UserInfo& user) {
        std::vector<std::string> lines;
        for (const auto& [building, house] : user.BuildingPersistency().HousePersistency) {
            for (int room = 0; room < kRoomsPerHouse; ++room) {
                for (const auto& item : house->GetItemsByRoom(room)) {
                    // Printed as bits, 1.0 becomes 3F800000 and -2.0 becomes C0000000, so even a
                    // difference in the last bit shows, as does the one between 0 and -0.
                    const SerializableVector3& at = item->worldPosition;
                    lines.push_back(Format("{} {} {} {} in '{}' at {:08X} {:08X} {:08X}", NameOf(building), room,
                                           item->ItemID, item->ItemGUID, item->ParentGUID,
                                           std::bit_cast<std::uint32_t>(at.x), std::bit_cast<std::uint32_t>(at.y),
                                           std::bit_cast<std::uint32_t>(at.z)));
                }
            }
        }
        std::ranges::sort(lines);
        return lines;
    }

    /// What the scene shows: each item, where it stands and what it lies in. A toy in water bobs in a rhythm of its
    /// own, so only its distance along the water counts.
    static std::vector<std::string> Arrangement() {
        std::vector<std::string> lines;
        for (const Item& item : Scenes::FindAll<ItemView>(Inactive::Include)) {
            const Item container = ContainerOf(item);
            const Surface* surface = item->GetItemDropHandler()->CurrentSurface();
            const Vec3 place = item->GetObject().Position();
            lines.push_back(Format("{} {} in room {} at {} on '{}'", item->ItemModelData()->ID, item->UniqueSceneGUID(),
                                   item->CurrentRoom(),
                                   surface && surface->IsWater ? Format("{:.2f}", place.x) : Format("{}", place),
                                   container ? container->UniqueSceneGUID() : ""));
        }
        std::ranges::sort(lines);
        return lines;
    }

    /// Runs the other reader on the save, which writes its own copy; gives what it printed, one line for each item.
    static std::vector<std::string> ReadElsewhere(const files::Path& copy) {
        // The quotes keep a path with spaces in one piece when the shell splits the command.
        const std::string command = Format("{} '{}' '{}'", MIMSY_SAVE_PEER, SaveFile().string(), copy.string());
        FILE* pipe = popen(command.c_str(), "r");
        // Returned as a line, so that the comparison fails and shows the reason. A program that is
        // missing does not end here: the shell starts all the same, and its status is reported at
        // the end.
        if (!pipe) return {"the other reader could not be started"};
        std::vector<std::string> lines;
        std::string line;
        // Kept as an int, because EOF must differ from every byte that can be read. A line is
        // handed over when its newline comes.
        for (int character = fgetc(pipe); character != EOF; character = fgetc(pipe)) {
            if (character != '\n') {
                line += static_cast<char>(character);
                continue;
            }
            lines.push_back(std::exchange(line, {}));
        }
        // Called after everything has been read, so the other side is not cut off while it still
        // prints. The status is the raw one: on Linux an exit code of 1 appears as 256.
        if (const int status = pclose(pipe); status != 0)
            lines.push_back(Format("the other reader ended with {}", status));
        return lines;
    }
};

TEST_F(KeepingTheSave, AnotherReaderAndWriterTakeTheFurnishedHouseThereAndBackWithEveryItemInPlace) {
    EnterHouse(kFurnishedHouse);
    const Item table = Place("test_table", {-1, -2});
    PlaceIn(table, "test_apple", {0, kTableTop});
    Step(10);
    const std::vector<std::string> placements = Placements(UserInfo::Instance());
    const std::vector<std::string> arrangement = Arrangement();
    // Guards against a comparison of two nearly empty lists, which would prove little.
    ASSERT_GT(placements.size(), 100u);
    // The game must be closed before the other program reads the file, and before the file is
    // replaced below.
    player.reset();

    const files::Path copy = options.dataFolder / "written-elsewhere.binary";
    // The lines are compared in order, so the other reader must print them sorted as Placements
    // does.
    EXPECT_EQ(ReadElsewhere(copy), placements);

    files::Replace(SaveFile(), files::Read(copy));
    ComeBack();
    EXPECT_EQ(Arrangement(), arrangement);
    EXPECT_EQ(Placements(UserInfo::Instance()), placements);

    // What the other writer left unset stays so through the game's own save.
    UserInfo::SaveUserData();
    const auto saved = wick::DataManager::LoadData<UserInfo>(wick::DataPath::UserInfo);
    // Read from the file again, not from the live object: the entry "peer" must have come through
    // the game's own save with its kind of clock unchanged.
    EXPECT_EQ(saved->GameProgress().DailyRewardsProgress().At("peer").LastValidateDate.Kind(), ClockKind::Local);
    std::size_t withoutList = 0;
    for (const auto& [building, house] : saved->BuildingPersistency().HousePersistency) {
        for (int room = 0; room < kRoomsPerHouse; ++room) {
            // Counts the items whose list of extensions is absent. An absent list must not turn
            // into an empty one on the way, or the count would be 0.
            for (const auto& item : house->GetItemsByRoom(room)) withoutList += item->Extensions ? 0 : 1;
        }
    }
    EXPECT_GT(withoutList, 0u);
}

TEST_F(KeepingTheSave, ARoomWhoseMarkWasDamagedIsNotFurnishedTwice) {
    EnterHouse(kFurnishedHouse);
    const std::vector<std::string> arrangement = Arrangement();
    player.reset();
    const files::Path file = options.dataFolder / Preferences::kFileName;
    // The mark is a number in the file and is replaced by true, which is not one. The rest of the
    // file stays as it was.
    const std::string mark = Format("\"{}\": 1", RoomRestoreKey(BuildingID::CUSTARDO, 0));
    std::string text = files::Read(file);
    // Checked first, because replacing at npos would throw.
    ASSERT_NE(text.find(mark), std::string::npos);
    files::Replace(file, text.replace(text.find(mark), mark.size(),
                                      Format("\"{}\": true", RoomRestoreKey(BuildingID::CUSTARDO, 0))));

    ComeBack();
    EXPECT_EQ(Arrangement(), arrangement);
    // The neighbouring room's mark must survive the damage, and the damaged one must be set anew,
    // without the room being furnished a second time.
    EXPECT_EQ(Use<Preferences>().GetInt(RoomRestoreKey(BuildingID::CUSTARDO, 1)), 1);
    EXPECT_EQ(Use<Preferences>().GetInt(RoomRestoreKey(BuildingID::CUSTARDO, 0)), 1);
    EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("dropped")));
}

TEST_F(KeepingTheSave, ADiskThatTakesNothingStillPlaysAndSavesOnceThereIsRoom) {
    EnterHouse();
    Place("test_apple", {-1, -3});
    player.reset();
    const std::string saved = files::Read(SaveFile());
    // Folders where the files would be written stand in for a disk that takes nothing.
    const files::Path probe = options.dataFolder / Format(".probe-{}", getpid());
    const files::Path draft = SaveFile().string() + ".new";
    files::CreateFolder(probe);
    files::CreateFolder(draft);

    // Reading still works, so the apple must be there and new things can be placed, even though
    // nothing can be written.
    ComeBack();
    EXPECT_EQ(ItemsOf("test_apple").size(), 1u);
    Place("test_star", {1, -3});
    UserInfo::SaveUserData();
    EXPECT_THAT(TakeProblems(), testing::Contains(testing::HasSubstr("not saved")));
    // The failed save must leave the last good file as it was, byte for byte.
    EXPECT_EQ(files::Read(SaveFile()), saved);

    // Only the draft's place is freed. The folder at the probe's place stays until the end, so a
    // probe that failed at the start must not keep later saves from working.
    files::Remove(draft);
    UserInfo::SaveUserData();
    EXPECT_THAT(Placements(*wick::DataManager::LoadData<UserInfo>(wick::DataPath::UserInfo)),
                testing::Contains(testing::HasSubstr("test_star")));
    files::Remove(probe);
}

TEST_F(KeepingTheSave, AnItemWhoseNameIsDamagedIsNamedInTheLogAndItsRecordKept) {
    EnterHouse();
    const Item apple = Place("test_apple", {-1, -3});
    const std::string guid = apple->UniqueSceneGUID();
    for (const auto& record : Records()) {
        // FF can never occur in UTF-8, and C3 begins a pair that the letter after it does not
        // complete, so each becomes one replacement character. The literal is in two parts because
        // the a of "apple" would otherwise be read as another hex digit of the escape.
        if (record->ItemGUID == guid)
            record->ItemID =
                "test_\xFF\xC3"
                "apple";
    }
    player.reset();

    ComeBack();
    EXPECT_TRUE(ItemsOf("test_apple").empty());
    EXPECT_THAT(Logged(),
                testing::Contains(testing::AllOf(testing::HasSubstr("test_\uFFFD\uFFFDapple"), testing::HasSubstr(guid),
                                                 testing::HasSubstr("cannot be placed"))));
    UserInfo::SaveUserData();
    const auto saved = wick::DataManager::LoadData<UserInfo>(wick::DataPath::UserInfo);
    // The record keeps its GUID and stays in the save, though no item could be made from it. Its
    // name is now in the readable form, with the two replacement characters.
    EXPECT_THAT(Placements(*saved), testing::Contains(testing::HasSubstr("test_\uFFFD\uFFFDapple " + guid)));
}

}  // namespace

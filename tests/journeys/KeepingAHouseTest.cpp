/*
 * Leaves a house in some state, starts the game again and checks that the items come back where
 * they lay. The usual path is to enter a house, change it with the steps of HouseTest, take
 * Arrangement as sorted text, restart, and compare with a second Arrangement. ComeBack is the
 * plain way to return, while PullThePlug puts back the files as they were before the player was
 * destroyed. The fixture adds a scene with an apple on a table, which is why so many checks expect
 * two records, and a diary with two Note components for text kept in a record.
 */
#include "WickFramework/data/DataManager.h"
#include "app/catalogue/ItemManager.h"
#include "app/save/IPersistencyExtension.h"
#include "app/save/RoomRestoreKey.h"
#include "app/save/UserInfo.h"
#include "engine/render/Camera.h"
#include "engine/storage/Files.h"
#include "engine/storage/ObjectGraph.h"
#include "engine/storage/Preferences.h"
#include "houses/dropping/ItemDropHandler.h"
#include "houses/persistence/ItemPersistenceHandler.h"
#include "houses/persistence/ItemRecords.h"
#include "houses/rooms/RoomController.h"
#include "houses/spawning/ItemGeneratorManager.h"
#include "houses/storage/Surface.h"
#include "houses/views/ViewInputHandler.h"
#include "support/HouseTest.h"
#include "support/SaveWatcher.h"

using namespace engine;
using namespace mimsy;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Keeps a text in its item's record and, as doors and lamps do, asks for a save whenever that changes.
struct Note : Component, IPersistencyExtension {
    static void Describe(Schema<Note>& schema) {
        schema.Field("key", &Note::key).Field("savesOnLoad", &Note::savesOnLoad);
    }

    std::string Key() const override { return key; }
    std::string SaveExtension() override { return text; }
    void LoadExtension(const std::string& json) override {
        // Thrown before the assignment, so a freshly made Note keeps its empty text when loading
        // fails.
        if (json == "torn") throw std::runtime_error("It is torn.");
        text = json;
        // Asks for a save in the middle of loading, when the item's other extension may not have
        // its text back yet. Such a save must not wipe what is still to be loaded.
        if (savesOnLoad) Write(json);
    }
    void Write(const std::string& written) {
        text = written;
        // The view is taken from the same object, so a Note works only on an item.
        GetComponent<ItemView>()->SaveCurrentState();
    }

    std::string key;
    std::string text;
    bool savesOnLoad = false;
};
ENGINE_REGISTER(Note);

class KeepingAHouse : public HouseTest {
protected:
    static constexpr const char* kFurnished = "Furnished";

    KeepingAHouse() {
        // Two components of one type on one item, told apart by their keys. Only the first saves
        // while it loads, so the second is the one whose text would be lost.
        AddContent("test/diary", R"(
extends: items/base/prop
with: {icon: open-book}
Prefab: {Note: {key: first, savesOnLoad: true}, "Note#2": {key: second}}
)");
        // The apple's position is relative to the table: 2 + 0.3 and -2.4 + 1.1 put it at (2.3,
        // -1.3) in the house, a place that a later test counts on. The id gives the scene a house
        // record of its own.
        AddContent("test/furnished", R"(
scene: Furnished
extends: houses/base/house
with: {id: CHRISTMAS}
children:
  Rooms/Room0/Items:
    children:
      Table:
        extends: test/plain_items/test_table#Prefab
        position: [2, -2.4]
        children: {Apple: {extends: test/plain_items/test_apple#Prefab, position: [0.3, 1.1]}}
)");
    }

    /// A toy in water bobs in a rhythm of its own, so its place is the water line that it must stay near.
    static Vec3 RestingPlace(const ItemView& item) {
        constexpr float kHighestBob = 0.2f;
        Vec3 place = item.GetObject().Position();
        // In water the height of the moment is only checked against the line, then replaced by it,
        // so two looks at different times give the same text. The line is relative to the parent,
        // hence the sum: a parent at -2 with a line at 0.5 gives -1.5.
        if (const Surface* surface = item.GetItemDropHandler()->CurrentSurface(); surface && surface->IsWater) {
            EXPECT_NEAR(item.GetObject().LocalPosition().y, surface->yPosition, kHighestBob) << item.Label();
            place.y = item.GetObject().Parent()->Position().y + surface->yPosition;
        }
        return place;
    }

    std::map<std::string, std::string> SavedPlaces() const {
        // Keyed by GUID, so the order of the records makes no difference to a comparison. The
        // positions are those relative to the parent, as saved, without room or container.
        std::map<std::string, std::string> places;
        for (const auto& record : Records()) places[record->ItemGUID] = Format("{}", record->LocalPosition.ToVector3());
        return places;
    }

    /// One line for each item: what and where it is, and what it lies in.
    static std::vector<std::string> Arrangement() {
        std::vector<std::string> lines;
        // Inactive items are included, or those in a room that is switched off would be missing
        // from the picture.
        for (const Item& item : Scenes::FindAll<ItemView>(Inactive::Include)) {
            const Object& body = item->GetObject();
            // Null when the item hangs on something that is no item itself, which then prints as
            // ''. The parent is used unchecked, so an item must have one.
            const Item container = body.Parent()->GetComponent<ItemView>();
            lines.push_back(Format("{} {} in room {} at {} on '{}'", item->ItemModelData()->ID, item->UniqueSceneGUID(),
                                   item->CurrentRoom(), RestingPlace(*item),
                                   container ? container->UniqueSceneGUID() : ""));
        }
        // Items may be found in another order after a restart, and that must not count as a
        // difference.
        std::ranges::sort(lines);
        return lines;
    }

    static std::filesystem::path SaveFile() { return wick::DataManager::GetStoredDataPath(wick::DataPath::UserInfo); }

    /// Starts again with the files as they are now, without what quitting would have written.
    void PullThePlug(const std::string& scene = kEmptyHouse) {
        // The order matters here. The files are read while the player still lives, because
        // destroying it may write; then the whole folder is emptied, so that a file which only
        // quitting made is gone too; and the game starts only after the old bytes are back.
        std::map<files::Path, std::string> disk;
        for (const auto& file : files::ListFiles(options.dataFolder)) disk[file] = files::Read(file);
        player.reset();
        for (const auto& file : files::ListFiles(options.dataFolder)) files::Remove(file);
        for (const auto& [file, bytes] : disk) files::Replace(file, bytes);
        Restart();
        EnterHouse(scene);
    }

    Item Generate(const std::string& id, Vec2 position, bool animated) {
        // The callback writes into this local variable, so the function must not return before the
        // item has been handed over. The wait sees to that, and it serves a callback that comes at
        // once as well as one that comes frames later.
        Item made;
        ItemGeneratorManager::GenerateItem(
            Vec3(position, 0), 0, house, ItemManager::Instance()->GetItemModelData(id),
            [&made](Item item) { made = item; }, animated);
        Await("the item to be made", [&] { return static_cast<bool>(made); });
        return made;
    }
};

TEST_F(KeepingAHouse, EveryHouseComesBackAsItWasFirstFound) {
    for (const char* scene : {"03.0 User House", "03.1 Custardo House", "03.2 Mimsy House", "03.3 Vexie House",
                              "03.5 Emtpy House 1", "03.6 Emtpy House 2", "03.7 Emtpy House 3", kFurnished}) {
        SCOPED_TRACE(scene);
        // The data folder is kept from one scene to the next, so the save gathers all the houses
        // for the count at the end.
        Restart();
        EnterHouse(scene);
        const auto found = Arrangement();
        const auto saved = SavedPlaces();
        PullThePlug(scene);
        EXPECT_EQ(Arrangement(), found);
        // Long enough for a save, had the visit made one.
        Step(20);
        EXPECT_EQ(SavedPlaces(), saved) << "A visit alone moved something in the save.";
    }
    // Records are those of the house entered last, the furnished one: a table and an apple.
    EXPECT_EQ(Records().size(), 2u);
    // Eight scenes were visited, and each must have its own entry. Two houses that shared an id
    // would leave seven.
    EXPECT_EQ(UserInfo::Instance().BuildingPersistency().HousePersistency.size(), 8u);
}

TEST_F(KeepingAHouse, MovingAStackWritesOnceAndAllOfItIsThereAfterAPowerCut) {
    EnterHouse();
    const Item table = Place("test_table", {0, -2.4f});
    // The inner call returns the basket, which the apple then goes into: a stack three deep, of
    // which only the table is touched below.
    PlaceIn(PlaceIn(table, "test_basket", {0, kTableTop}), "test_apple", {0, 0.3f});
    SetDesignMode(true);

    // Made after the stack has been placed, so that the count is about the move alone.
    SaveWatcher save;
    PickUp(*table);
    LookAt(16.6f);
    // The view travels while the table is held. Letting go before the table has caught up would
    // test a drop somewhere else.
    Await("the table to come along",
          [&] { return house->MainCamera()->View().Contains(Vec2(table->GetObject().Position())); });
    HoldAt({18, -2.6f});
    LetGo();
    // Three items change their room with this one drop, yet the file is to be written once, not
    // once for each.
    EXPECT_EQ(save.TakeWrites(), 1);
    EXPECT_EQ(TheItem("test_apple")->CurrentRoom(), 1);

    const auto left = Arrangement();
    PullThePlug();
    EXPECT_EQ(Arrangement(), left);
    ExpectHouseInOrder();
}

TEST_F(KeepingAHouse, ADropIsKeptWhenTheGameStopsBeforeItsSaveReachedTheDisk) {
    EnterHouse(kFurnished);
    const auto found = Arrangement();
    // Without this wait the file could still be an older save than the arrangement just taken.
    wick::DataManager::FinishSaving();
    const std::string before = files::Read(SaveFile());
    Carry(*TheItem("test_apple"), {-3, -2.6f});
    const auto dropped = Arrangement();
    // Were the two equal, the cases below could not tell whether the draft or the file had been
    // loaded.
    ASSERT_NE(dropped, found);
    wick::DataManager::FinishSaving();
    const std::string after = files::Read(SaveFile());
    EXPECT_EQ(after, WriteObjectGraph(UserInfo::Instance())) << "Not the bytes of a save that waits for the disk.";

    // The save of a drop is written beside the file in the frame, and renamed over it later: a stop in between
    // leaves the whole draft, and one in the middle of writing leaves a torn draft and the last save.
    const std::string torn = after.substr(0, after.size() / 2);
    // The file holds the old save in both cases. With the whole draft beside it the drop must be
    // there; with the half draft, say 500 bytes of 1000, the old arrangement must come back.
    for (const auto& [draft, expected] : {std::pair{after, dropped}, std::pair{torn, found}}) {
        // A save still on its way would otherwise land on top of the files that are laid out next.
        wick::DataManager::FinishSaving();
        files::Replace(SaveFile(), before);
        files::Replace(files::DraftOf(SaveFile()), draft);
        PullThePlug(kFurnished);
        EXPECT_EQ(Arrangement(), expected);
        // A draft must be gone after the start whether it was used or not, so that it cannot be
        // taken for a newer save at a later one.
        EXPECT_FALSE(files::IsFile(files::DraftOf(SaveFile())));
    }
}

TEST_F(KeepingAHouse, AnItemThatIsInTheAirWhenTheGameClosesIsBackWhereItLay) {
    EnterHouse(kFurnished);
    const auto before = Arrangement();
    // The apple is never let go, so the game closes with it in the hand. Its record still has the
    // place on the table, and that is what must count.
    PickUp(*TheItem("test_apple"));
    HoldAt({-3, 1});
    ComeBack();
    EXPECT_EQ(Arrangement(), before);
}

TEST_F(KeepingAHouse, ARoomThatWasEmptiedStaysEmpty) {
    EnterHouse(kFurnished);
    // The apple goes with the table. The scene itself still contains both, so an empty list of
    // records must not be taken for a first visit.
    RemoveWithContents(*TheItem("test_table"));
    PullThePlug(kFurnished);
    EXPECT_THAT(Arrangement(), testing::IsEmpty());
}

TEST_F(KeepingAHouse, AFirstVisitCutShortAfterTheSaveDoublesNothing) {
    EnterHouse(kFurnished);
    const auto found = Arrangement();
    // Leaves the records in the save but takes away the marks that say the rooms were furnished,
    // as if the game had stopped between the two. The next visit must find the records, add
    // nothing from the scene (two records, not four) and set the mark again.
    ClearRoomRestoreKeys();
    PullThePlug(kFurnished);
    EXPECT_EQ(Arrangement(), found);
    EXPECT_EQ(Records().size(), 2u);
    EXPECT_EQ(Use<Preferences>().GetInt(RoomRestoreKey(BuildingID::CHRISTMAS, 0)), 1);
}

TEST_F(KeepingAHouse, AFirstVisitThatCannotSaveLeavesNoRoomBare) {
    UserInfo::SaveUserData();
    const std::string draft = SaveFile().string() + ".new";
    // A folder where the draft would be written makes the save fail.
    files::CreateFolder(draft);
    EnterHouse(kFurnished);
    EXPECT_THAT(TakeProblems(), testing::Not(testing::IsEmpty()));

    // With the way free again, the next start must furnish the room from the scene. Had the failed
    // visit left a mark without records, the room would come back empty.
    files::Remove(draft);
    PullThePlug(kFurnished);
    EXPECT_EQ(Arrangement().size(), 2u);
    ExpectHouseInOrder();
}

TEST_F(KeepingAHouse, APropWhoseRecordComesFirstWaitsForItsContainer) {
    EnterHouse(kFurnished);
    const auto left = Arrangement();
    const auto table = TheItem("test_table")->PersistenceHandler()->ItemData();
    const auto apple = TheItem("test_apple")->PersistenceHandler()->ItemData();
    // Both records are filed again with the apple first, so on loading its ParentGUID names a
    // table that does not exist yet.
    house->Record().RemoveItem(0, table, false);
    for (const auto& record : {apple, table}) house->Record().SavePlacedItem(0, record, false);
    ComeBack();
    EXPECT_EQ(Arrangement(), left);
}

TEST_F(KeepingAHouse, AnUnknownItemStaysInTheSaveAndWhatLayOnItCanStillBePlayedWith) {
    EnterHouse(kFurnished);
    // Changes the id in the live record, which then goes through the save. No item can be made for
    // it, but the record must be kept for a game that knows it.
    TheItem("test_table")->PersistenceHandler()->ItemData()->ItemID = "from a later version";
    ComeBack();
    EXPECT_FALSE(TheItem("test_table"));
    // The table is missing, yet the apple stands where it stood on it: (2, -2.4) plus (0.3, 1.1).
    EXPECT_LT(Distance(TheItem("test_apple")->GetObject().Position(), Vec3(2.3f, -1.3f, 0)), 0.01f);

    Carry(*TheItem("test_apple"), {-3, -2});
    ASSERT_EQ(Records().size(), 2u);
    EXPECT_EQ(Records()[0]->ItemID, "from a later version");
    // Once carried away, the apple no longer belongs to the table that could not be made, so its
    // record must stop naming it.
    EXPECT_EQ(Records()[1]->ParentGUID, "");
}

TEST_F(KeepingAHouse, OneExtensionNeitherSavesOverAnotherNorStopsItByFailing) {
    EnterHouse();
    // Looked up at each call, because every restart makes a new diary and components kept from
    // before would be gone.
    const auto notes = [] { return TheItem("diary")->GetComponents<Note>(); };
    Place("diary", {0, -2});
    notes()[0]->Write("dear");
    notes()[1]->Write("diary");
    // Twice, because a text lost through the save during the first load would be missing only at
    // the second.
    for (int visit = 0; visit < 2; ++visit) PullThePlug();
    EXPECT_EQ(notes()[0]->text + " " + notes()[1]->text, "dear diary");

    // Writing this text succeeds; it is the next load that throws. The second note must still get
    // its text, with one problem reported for the first.
    notes()[0]->Write("torn");
    PullThePlug();
    EXPECT_EQ(notes()[1]->text, "diary");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("error LoadExtension 'first'")));
    EXPECT_THAT(Logged(), Contains(HasSubstr("no existe componente para extension 'first'")));
}

TEST_F(KeepingAHouse, ASpawnedItemIsKeptFromItsFirstPlacementOnWithItsLaterState) {
    EnterHouse();
    // The star is never placed by hand and so must be missing after the restart, while the diary,
    // carried once, must be there.
    ASSERT_TRUE(Generate("test_star", {-3, 0}, true));
    const Item diary = Generate("diary", {2, 0}, true);
    EXPECT_FALSE(diary->InputHandler()->InputEnabled());
    // The item cannot be grabbed while it hops. It was made at height 0 and ends one unit higher.
    Await("the diary's hop", [&] { return diary->InputHandler()->InputEnabled(); });
    EXPECT_NEAR(diary->GetObject().Position().y, 1, 0.1f);
    EXPECT_TRUE(Records().empty());

    Carry(*diary, {3, -2});
    const Vec3 rest = diary->GetObject().Position();
    // Long enough to have bobbed, had it gone on.
    Wait(0.5f);
    EXPECT_EQ(diary->GetObject().Position(), rest) << "It still bobs.";
    // Written after the drop, so it shows that the record made by the first placement also takes
    // later changes.
    diary->GetComponent<Note>()->Write("later");

    PullThePlug();
    EXPECT_FALSE(TheItem("test_star"));
    EXPECT_EQ(TheItem("diary")->GetComponent<Note>()->text, "later");
}

TEST_F(KeepingAHouse, APropOnATableThatWasNeverPlacedNamesNoDeadParent) {
    EnterHouse();
    const Item table = Generate("test_table", {0, -2.4f}, false);
    PlaceIn(table, "test_apple", {0, kTableTop});
    // In the scene the apple does hang on the table; only its record leaves the parent empty. The
    // table has no record, so its GUID would name something that no later visit can find.
    ASSERT_EQ(TheItem("test_apple")->GetObject().Parent(), &table->GetObject());
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0]->ParentGUID, "");
}

TEST_F(KeepingAHouse, ASpawnHopsTowardsWhereThereIsRoom) {
    EnterHouse();
    // Up is expected where it fits, then left at the ceiling, down in the upper left corner, and
    // right when a margin of 3 closes the other ways at the left edge. With a margin of 10 nothing
    // fits, and the expected answer is left. For example, (0, 3, 0) gives (-1, 3, 0).
    const struct {
        Vec3 from;
        float margin;
        Vec3 step;
    } cases[] = {{{0, 0, 0}, 1, {0, 1, 0}},
                 {{0, 3, 0}, 1, {-1, 0, 0}},
                 {{-6, 3, 0}, 1, {0, -1, 0}},
                 {{-6, 0, 0}, 3, {1, 0, 0}},
                 {{0, 0, 0}, 10, {-1, 0, 0}}};
    for (const auto& [from, margin, step] : cases) {
        EXPECT_EQ(ItemGeneratorManager::GetSafeOffsetPosition(from, 1, margin), from + step) << Format("{}", from);
    }
}

TEST_F(KeepingAHouse, EveryItemOfTheCatalogueCanBeSpawnedAndRestored) {
    EnterHouse();
    const auto& kinds = ItemManager::Instance()->ItemModels();
    std::size_t made = 0;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Sixty items to a row, each row 0.2 lower: item 125 goes to x = 5 and y = -1.9. Each of
        // these places must lie in a room, since the room is used unchecked.
        const Vec3 position(static_cast<float>(i % 60), -1.5f - 0.2f * static_cast<float>(i / 60), 0);
        const int room = house->GetRoomAtPosition(position)->RoomID();
        // Room and kind are captured by value, as the callback may run after this pass of the loop
        // has ended. The counter is shared by reference and outlives the callbacks through the
        // wait below.
        ItemGeneratorManager::GenerateItem(position, room, house, kinds[i], [&made, room, kind = kinds[i]](Item item) {
            EXPECT_EQ(item->ItemModelData(), kind);
            FileWithContents(*item, room, false);
            ++made;
        });
    }
    Await("every item to be made", [&] { return made == kinds.size(); });
    EXPECT_EQ(Records().size(), kinds.size());
    const auto left = Arrangement();
    ComeBack();
    EXPECT_EQ(Arrangement(), left);
}

}  // namespace

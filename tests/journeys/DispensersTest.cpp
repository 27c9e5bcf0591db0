/*
 * Taps the items that hand out others and checks what they give, what they sound like and what
 * reaches the save. A Generator lists what it has made, and an item leaves that list when it is
 * carried off; only then does it count as the child's and get saved. The tests therefore note the
 * list or the saved counts first, then tap, wait for the new items and compare. Counts are
 * compared with earlier ones because a home may already hold items of the same kind.
 */
#include <set>

#include "app/audio/AudioManager.h"
#include "drive/Masher.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "items/generators/Generator.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

using namespace engine;

constexpr int kKitchen = 0;
constexpr int kBedroom = 2;
constexpr Vec2 kFloorSpot{-1, -3};

class DispensersTest : public HouseTest {
protected:
    static std::vector<Item> Made(const Item& dispenser) {
        return dispenser->GetComponent<Generator>()->ItemsGenerated();
    }
    /// What it made since then, once all that has arrived and can be picked up.
    std::vector<Item> AwaitNew(const Item& dispenser, const std::vector<Item>& then) {
        // Filled anew on every try, so once the wait succeeds it holds the list of the last look,
        // without the items that were there before.
        std::vector<Item> made;
        const auto arrived = [&] {
            made = Made(dispenser);
            std::erase_if(made, [&](const Item& item) { return std::ranges::find(then, item) != then.end(); });
            // Two conditions: something new has come, and everything the dispenser still holds can
            // be picked up, older items included. Returning sooner would hand a test an item still
            // in flight.
            return !made.empty() && std::ranges::all_of(Made(dispenser), [](const Item& item) {
                return item->InputHandler()->InputEnabled();
            });
        };
        EXPECT_TRUE(WaitUntil(arrived, 3));
        return made;
    }
    std::vector<Item> TapAndTake(const Item& dispenser) {
        // The list is noted before the tap, since afterwards old and new items could not be told
        // apart.
        const std::vector<Item> then = Made(dispenser);
        TapItem(dispenser);
        return AwaitNew(dispenser, then);
    }
    std::size_t SavedOf(const std::string& id) const {
        return std::ranges::count_if(Records(), [&](const auto& record) { return record->ItemID == id; });
    }
    static auto CountPlaying(const std::string& clip) {
        return std::ranges::count_if(Scenes::FindAll<AudioSource>(), [&](const Ref<AudioSource>& source) {
            return source->IsPlaying() && source->Clip() && source->Clip()->Name() == clip;
        });
    }
    // Looks through the log for the words "not Found", so it depends on how a missing sound is
    // reported there.
    void ExpectNoMissingSound() {
        EXPECT_THAT(Logged(), testing::Not(testing::Contains(testing::HasSubstr("not Found")))) << "a sound is missing";
    }
};

TEST_F(DispensersTest, MimsysFruitBowlGivesItsFruitInTurnAndKeepsOnlyWhatIsPutDown) {
    EnterRoom("03.2 Mimsy House", kKitchen);
    const Item bowl = TheItem("fruit_bowl");
    ASSERT_TRUE(bowl);
    const std::size_t apples = SavedOf("apple");
    const std::size_t bananas = SavedOf("banana");

    TapItem(bowl);
    EXPECT_EQ(CountPlaying("tumble"), 1) << "the bowl is silent";
    // The empty list means that nothing was made before this tap, so whatever the bowl holds
    // counts as new.
    const Item apple = AwaitNew(bowl, {}).back();
    EXPECT_EQ(apple->ItemModelData()->ID, "apple");
    const Item banana = TapAndTake(bowl).back();
    EXPECT_EQ(banana->ItemModelData()->ID, "banana");
    Carry(*banana, kFloorSpot);
    // Two pieces were made and the banana was carried off, which leaves the apple as the only one
    // the bowl still owns.
    EXPECT_EQ(bowl->GetComponent<Generator>()->ItemsGenerated().size(), 1u);
    ExpectHouseInOrder();
    ExpectNoMissingSound();

    ComeBackToRoom();
    EXPECT_EQ(SavedOf("banana"), bananas + 1);
    EXPECT_EQ(SavedOf("apple"), apples) << "an apple that nobody took was saved";
    EXPECT_EQ(SavedOf("fruit_bowl"), 1u);
    EXPECT_TRUE(TheItem("fruit_bowl"));
}

TEST_F(DispensersTest, CustardosToyBoxThrowsOutAFreshHandfulAtATapOrAPull) {
    EnterRoom("03.1 Custardo House", kBedroom);
    const Item box = TheItem("toy_box_sunshine");
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->InputHandler()->IsDraggingDisabled()) << "furniture stands still in play";

    // A pull at a box that cannot move hands out a handful as a tap does.
    Press(drive::WorldToPixel(GripOf(*box)));
    Glide(drive::WorldToPixel(GripOf(*box) + Vec2(0.8f, 0.3f)), 10);
    Release();
    EXPECT_EQ(CountPlaying("spring"), 1);
    const std::vector<Item> first = AwaitNew(box, {});
    ASSERT_EQ(first.size(), 3u);
    std::set<std::string> ids;
    for (const Item& toy : first) ids.insert(toy->ItemModelData()->ID);
    // The set drops repeated ids, so three toys give three ids only if they are all of different
    // kinds.
    EXPECT_EQ(ids.size(), 3u) << "a toy came twice in one handful";

    const std::vector<Item> second = TapAndTake(box);
    ASSERT_EQ(second.size(), 3u);
    // The new handful takes the place of the old one: toys nobody took are destroyed, and their
    // references turn false.
    EXPECT_TRUE(std::ranges::none_of(first, [](const Item& toy) { return static_cast<bool>(toy); }));
    const std::string kept = second.front()->ItemModelData()->ID;
    const std::size_t before = SavedOf(kept);
    // Toys in one handful differ in kind, so the count of the toy left behind is not disturbed by
    // the one carried off.
    const std::string left = second[1]->ItemModelData()->ID;
    const std::size_t leftBefore = SavedOf(left);
    // The spot is given relative to a room. The kitchen is room 0 and takes it as it is; in the
    // bedroom InRoom has to convert it.
    Carry(*second.front(), InRoom(kFloorSpot));
    ExpectHouseInOrder();
    ExpectNoMissingSound();

    ComeBackToRoom();
    EXPECT_EQ(SavedOf(kept), before + 1);
    EXPECT_EQ(SavedOf(left), leftBefore) << "a toy that nobody took was saved";
}

TEST_F(DispensersTest, VexiesJarGivesSweetsAndHerSurpriseEggOpensOnce) {
    EnterRoom("03.3 Vexie House", kKitchen);
    const Item jar = TheItem("sweet_jar");
    ASSERT_TRUE(jar);
    TapItem(jar);
    EXPECT_EQ(CountPlaying("lid_pop"), 1);
    const Item sweet = AwaitNew(jar, {}).back();
    const std::string sweetID = sweet->ItemModelData()->ID;
    const std::size_t sweets = SavedOf(sweetID);
    Carry(*sweet, kFloorSpot);

    LookAtRoom(kBedroom);
    const Item egg = TheItem("surprise_egg");
    ASSERT_TRUE(egg);
    const std::size_t itemsBefore = Scenes::FindAll<ItemView>().size();
    TapItem(egg);
    EXPECT_EQ(CountPlaying("crack"), 1);
    EXPECT_TRUE(Find("Foil")) << "it vanished without a trace";
    // The egg's end has to be awaited first. Before it goes, the number of items already equals
    // itemsBefore, and the next wait would pass with no toy there. Afterwards the count is one
    // short until the toy arrives.
    Await("the egg to go", [&] { return !egg; });
    Await("a toy in its place", [&] { return Scenes::FindAll<ItemView>().size() == itemsBefore; });
    EXPECT_EQ(SavedOf("surprise_egg"), 0u);
    ExpectNoMissingSound();

    ComeBack();
    EXPECT_EQ(SavedOf("surprise_egg"), 0u);
    EXPECT_THAT(ItemsOf("surprise_egg"), testing::IsEmpty());
    EXPECT_EQ(SavedOf(sweetID), sweets + 1);
}

TEST_F(DispensersTest, EveryDispenserWorksWithTheEffectsMuted) {
    EnterRoom("03.1 Custardo House", kBedroom);
    // The call flips the setting, so repeating it after each Restart mutes only as long as a
    // restart begins with the sound on.
    AudioManager::Get()->SetSfxMute();
    const Item box = TheItem("toy_box_sunshine");
    for (int tap = 0; tap < 3; ++tap) EXPECT_EQ(TapAndTake(box).size(), 3u);
    EXPECT_EQ(CountPlaying("spring"), 0);

    Restart();
    EnterRoom("03.3 Vexie House", kBedroom);
    AudioManager::Get()->SetSfxMute();
    const Item egg = TheItem("surprise_egg");
    Tap(drive::WorldToPixel(GripOf(*egg)));
    Await("the egg to go", [&] { return !egg; });

    Restart();
    EnterRoom("03.2 Mimsy House", kKitchen);
    AudioManager::Get()->SetSfxMute();
    const Item bowl = TheItem("fruit_bowl");
    for (int tap = 0; tap < 5; ++tap) TapAndTake(bowl);
    // Each of the five taps gave something new, yet three pieces remain: the bowl caps what lies
    // around untaken and removes the surplus.
    EXPECT_EQ(bowl->GetComponent<Generator>()->ItemsGenerated().size(), 3u);
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

TEST_F(DispensersTest, ThreeWildFingersLeaveEveryDispenserAndTheHouseInOrder) {
    EnterHouse();
    Place("fruit_bowl", {-3.5f, -2.4f});
    Place("sweet_jar", {-1.2f, -3.2f});
    Place("toy_box", {1.2f, -2.2f});
    Place("surprise_egg", {3.5f, -3});
    drive::Masher(*player, 1).Play(1800);
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
    AwaitSettled();
    // Four items were placed by hand, so a fifth must have come from a dispenser.
    EXPECT_GT(Scenes::FindAll<ItemView>().size(), 4u) << "no dispenser gave anything";
    ExpectHouseInOrder();
    // Counted once everything has settled. Coming back must neither lose a record nor add one for
    // an item that nobody took.
    const std::size_t saved = Records().size();
    ComeBack();
    EXPECT_EQ(Records().size(), saved);
    ExpectHouseInOrder();
}

TEST_F(DispensersTest, EachStandsInSomeHomeAndInTheDrawer) {
    const auto kinds = {"fruit_bowl", "sweet_jar", "toy_box_sunshine", "surprise_egg"};
    std::set<std::string> found;
    for (const char* scene : {"03.1 Custardo House", "03.2 Mimsy House", "03.3 Vexie House"}) {
        Restart();
        EnterHouse(scene);
        for (const auto& generator : Scenes::FindAll<Generator>()) {
            // The generator sits on the dispenser itself, so the id comes from the ItemView beside
            // it.
            found.insert(generator->GetComponent<ItemView>()->ItemModelData()->ID);
        }
    }
    // The homes are taken together: each kind has to stand in at least one of them, not in all
    // three. Other dispensers may turn up as well.
    EXPECT_THAT(found, testing::IsSupersetOf(kinds));

    EXPECT_THAT(DrawerIds(), testing::IsSupersetOf(kinds));
}

}  // namespace
}  // namespace mimsy

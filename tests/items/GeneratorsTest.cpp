/*
 * Tests dispensers that make items from a list when tapped: which item comes next, how many
 * untouched ones may stand about, and what reaches the save. A placed dispenser is kept in the
 * fixture, and its generator's list of made items is the main thing observed. Taps wait until the
 * items have settled, while direct Generate calls do not, and that difference decides whether
 * older items can make room. Carrying an item off takes it from the list and puts it in the save.
 */
#include "items/generators/MultipleItemsGenerator.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

using namespace engine;

constexpr Vec2 kDispenserSpot{0, -2.6f};
constexpr Vec2 kElsewhere{-4, -3};

// The entries build on the fruit bowl unless they name another base. A limit of 20 keeps the order
// tests from losing items to the cap; the apples leave it out and show a cap of three. The toy
// lists hold five and two kinds, one above and one below a full handful of three.
constexpr const char* kDispensers = R"(
each: {extends: items/generators/fruit/fruit_bowl}
assets:
  test_apples: {with: {gives: [test/plain_items/test_apple]}}
  test_in_turn: {with: {most: 20, gives: [test/plain_items/test_apple, test/plain_items/test_star, items/props/fruit/pear]}}
  test_at_random: {with: {most: 20, order: Random, gives: [test/plain_items/test_apple, test/plain_items/test_star]}}
  test_nothing: {with: {gives: []}}
  test_used_up: {with: {gives: [test/plain_items/test_apple]}, Prefab: {Generator: {_destroyAfterGenerate: true}}}
  test_toys:
    extends: items/generators/bedroom/toy_box
    Prefab:
      MultipleItemsGenerator:
        itemsToGenerate: [items/props/toys/car, items/props/toys/robot, items/props/toys/dice, items/props/toys/star,
                          items/props/toys/gem]
  test_two_toys:
    extends: items/generators/bedroom/toy_box
    Prefab: {MultipleItemsGenerator: {itemsToGenerate: [items/props/toys/car, items/props/toys/robot]}}
)";

class GeneratorsTest : public HouseTest {
protected:
    void SetUp() override {
        AddContent("test/dispensers", kDispensers);
        EnterHouse();
    }

    Ref<Generator> PlaceDispenser(const std::string& id) {
        // Kept in the fixture so that taps and save checks reach the item; placing another
        // dispenser replaces the handle but does not remove the old one.
        dispenser = Place(id, kDispenserSpot);
        return dispenser->GetComponent<Generator>();
    }
    /// A child's tap, and the time that what it makes needs to arrive and settle.
    void TapDispenser() {
        TapAt(dispenser, {0, 0.3f});
        AwaitSettledItems();
    }
    void AwaitSettledItems() {
        // Looks at the item views present now, the dispenser included. It cannot know of an item
        // still to be made, so a caller that starts several requests has to wait for their number
        // first.
        Await("what it made to be ready", [] {
            return std::ranges::all_of(Scenes::FindAll<ItemView>(),
                                       [](const Item& item) { return item->InputHandler()->InputEnabled(); });
        });
    }
    static std::vector<std::string> IdsOf(const std::vector<Ref<ItemView>>& items) {
        std::vector<std::string> ids;
        for (const auto& item : items) ids.push_back(item->ItemModelData()->ID);
        return ids;
    }
    // Matches by the scene's unique id and not by the model, so two apples are told apart.
    bool IsSaved(const Item& item) const {
        return std::ranges::any_of(Records(),
                                   [&](const auto& record) { return record->ItemGUID == item->UniqueSceneGUID(); });
    }

    Item dispenser;
};

TEST_F(GeneratorsTest, TheOldestUntouchedItemMakesRoomButOneThatWasPickedUpStays) {
    const Ref<Generator> bowl = PlaceDispenser("test_apples");
    for (int tap = 0; tap < 3; ++tap) TapDispenser();
    ASSERT_EQ(bowl->ItemsGenerated().size(), 3u);
    // These handles turn false when their item is destroyed, which is how the test sees who made
    // room.
    const Item taken = bowl->ItemsGenerated()[0];
    const Item second = bowl->ItemsGenerated()[1];
    EXPECT_FALSE(IsSaved(taken)) << "nothing is saved before it is put down";

    Carry(*taken, kElsewhere);
    EXPECT_TRUE(IsSaved(taken));
    // Leaving the list frees a place: two apples remain on it, so the next tap brings it to three
    // without removing any.
    EXPECT_EQ(bowl->ItemsGenerated().size(), 2u) << "it is the child's now";
    TapDispenser();
    EXPECT_TRUE(second) << "there was room for one more";
    EXPECT_EQ(ItemsOf("test_apple").size(), 4u);

    // Now the list is full, and its oldest entry is the second apple, since the first was carried
    // off. House total: four, minus one, plus one.
    TapDispenser();
    EXPECT_FALSE(second) << "the oldest untouched one made room";
    EXPECT_TRUE(taken);
    EXPECT_EQ(bowl->ItemsGenerated().size(), 3u);
    EXPECT_EQ(ItemsOf("test_apple").size(), 4u);
    ExpectHouseInOrder();

    // Coming back rebuilds the house from the save, where the untouched apples were never
    // recorded.
    ComeBack();
    EXPECT_EQ(ItemsOf("test_apple").size(), 1u) << "only the one put down was kept";
    EXPECT_TRUE(TheItem("test_apples"));
}

TEST_F(GeneratorsTest, TakingAwayOneItemForgetsThatOneAndNoOther) {
    const Ref<Generator> bowl = PlaceDispenser("test_in_turn");
    for (int tap = 0; tap < 3; ++tap) TapDispenser();
    // A copy, so the removed item's handle can still be examined after the generator has dropped
    // it.
    const std::vector<Item> made = bowl->ItemsGenerated();
    ASSERT_EQ(made.size(), 3u);
    bowl->RemoveItem(*made[1]);
    Step();
    EXPECT_FALSE(made[1]);
    EXPECT_THAT(bowl->ItemsGenerated(), testing::ElementsAre(made[0], made[2]));
}

TEST_F(GeneratorsTest, RequestsThatAllComeBeforeTheFirstItemCannotMakeRoom) {
    const Ref<Generator> bowl = PlaceDispenser("test_apples");
    // No request waits for the one before. The list is still empty as they arrive, so nothing can
    // be cleared and four apples pass a cap of three.
    for (int tap = 0; tap < 4; ++tap) bowl->Generate();
    Await("four apples", [] { return ItemsOf("test_apple").size() == 4; });
    AwaitSettledItems();
    EXPECT_EQ(bowl->ItemsGenerated().size(), 4u);
}

TEST_F(GeneratorsTest, OneInTurnGoesRoundTheListAndOneAtRandomMayRepeatItself) {
    const Ref<Generator> inTurn = PlaceDispenser("test_in_turn");
    for (int tap = 0; tap < 4; ++tap) TapDispenser();
    // Three kinds and four taps: the fourth shows the step from the end of the list back to its
    // start.
    EXPECT_THAT(IdsOf(inTurn->ItemsGenerated()), testing::ElementsAre("test_apple", "test_star", "pear", "test_apple"));
    // The old dispenser must go first, because the next one is placed on the same spot.
    dispenser->GetObject().Destroy();

    const Ref<Generator> atRandom = PlaceDispenser("test_at_random");
    for (std::size_t tap = 1; tap <= 12; ++tap) {
        atRandom->Generate();
        Await("the next one", [&] { return atRandom->ItemsGenerated().size() == tap; });
    }
    const std::vector<std::string> ids = IdsOf(atRandom->ItemsGenerated());
    EXPECT_THAT(ids, testing::AllOf(testing::Contains("test_apple"), testing::Contains("test_star")));
    // Finding two equal neighbours proves that repeats are allowed. If both kinds are equally
    // likely, 2 of the 4096 possible sequences of twelve have no repeat, and another 2 lack one
    // kind.
    EXPECT_NE(std::ranges::adjacent_find(ids), ids.end()) << "never the same twice in a row";
}

TEST_F(GeneratorsTest, AHandfulHoldsNoToyTwiceGoesRoundAnArcAndReplacesTheLastHandful) {
    const struct {
        const char* id;
        std::size_t handful;
    } cases[] = {{"test_toys", 3}, {"test_two_toys", 2}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.id);
        const Ref<Generator> box = PlaceDispenser(each.id);
        TapDispenser();
        const std::vector<Item> first = box->ItemsGenerated();
        ASSERT_EQ(first.size(), each.handful);
        std::vector<std::string> ids = IdsOf(first);
        std::ranges::sort(ids);
        // Sorting brings equal ids together, so unique finds nothing to remove only if the ids all
        // differ.
        EXPECT_EQ(std::ranges::unique(ids).begin(), ids.end()) << "a toy came twice";

        // From the upper left to the upper right, over the middle.
        const auto whereIs = [](const Item& item) { return Vec2(item->GetObject().Position()); };
        for (std::size_t next = 1; next < first.size(); ++next) {
            EXPECT_LT(whereIs(first[next - 1]).x, whereIs(first[next]).x);
        }
        // Only a handful of three has a middle toy, which must stand at least 0.3 above the left
        // one for the row to be an arc.
        if (first.size() == 3) EXPECT_GT(whereIs(first[1]).y, whereIs(first[0]).y + 0.3f);

        TapDispenser();
        // The copied handles must all be false: the second tap clears the whole first handful and
        // not just enough to stay under the cap.
        EXPECT_TRUE(std::ranges::none_of(first, [](const Item& item) { return static_cast<bool>(item); }));
        EXPECT_EQ(box->ItemsGenerated().size(), each.handful) << "the cap stays where the list brought it";
        dispenser->GetObject().Destroy();
        // Destroying the box does not take its toys along, so they are removed one by one before
        // the next case starts.
        for (const Item& item : box->ItemsGenerated()) item->GetObject().Destroy();
        Step();
    }
}

TEST_F(GeneratorsTest, OneThatIsUsedUpLeavesTheRoomAndTheSaveAndWhatItMade) {
    PlaceDispenser("test_used_up");
    // Confirms that the dispenser was saved in the first place; otherwise its absence later would
    // prove nothing.
    ASSERT_TRUE(IsSaved(dispenser));
    TapDispenser();
    EXPECT_FALSE(dispenser);
    const Item apple = TheItem("test_apple");
    ASSERT_TRUE(apple);
    Carry(*apple, kElsewhere);
    // The single record is the carried apple, so the used-up dispenser's own record is gone.
    EXPECT_EQ(Records().size(), 1u);

    ComeBack();
    EXPECT_FALSE(TheItem("test_used_up"));
    EXPECT_TRUE(TheItem("test_apple"));
}

TEST_F(GeneratorsTest, AnEmptyListMakesNothingAndSaysSo) {
    PlaceDispenser("test_nothing");
    TapDispenser();
    EXPECT_THAT(TakeProblems(),
                testing::ElementsAre(testing::HasSubstr("Generator list is empty or not initialized.")));
    // The one view left is the dispenser itself, so no half-made item was left behind.
    EXPECT_EQ(Scenes::FindAll<ItemView>().size(), 1u);
}

}  // namespace
}  // namespace mimsy

/*
 * Drops one item on another and checks what becomes of the two: a new item, an input that returns
 * to its place, or nothing at all. DropOn does the carrying and waits until the merge has ended,
 * so the checks after it see the final state. Some tests then come back to the house, to see that
 * the save agrees with the scene.
 */
#include "app/catalogue/ItemManager.h"
#include "houses/merging/IDrinkable.h"
#include "houses/merging/MergeHandler.h"
#include "houses/views/ViewInputHandler.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

using namespace engine;
using testing::IsEmpty;

constexpr Vec2 kLeft{-4, -2.5f};
constexpr Vec2 kRight{3, -2.5f};

// A drinkable that reports itself full, added to an item to keep it from merging.
class FullGlass : public Component, public IDrinkable {
    bool IsGlassFill() const override { return true; }
};

class MergingTest : public HouseTest {
protected:
    void SetUp() override { EnterHouse(); }

    void DropOn(const Item& dragged, const Item& other) {
        Carry(*dragged, Vec2(other->GetObject().Position()) + Vec2(0, 0.2f));
        // The merge counts as over when every item in the scene can be grabbed again, not just the
        // two involved.
        Await("the merge to be over", [] {
            return std::ranges::all_of(Scenes::FindAll<ItemView>(),
                                       [](const Item& item) { return item->InputHandler()->InputEnabled(); });
        });
        AwaitSettled();
    }

    // Swaps the handler from the content for one with default settings, with which the item
    // outlasts a merge. A frame passes after each change before the item is used.
    void MakeLasting(const Item& item) {
        item->GetComponent<MergeHandler>()->DestroyComponent();
        Step();
        item->GetObject().AddComponent<MergeHandler>();
        Step();
    }

    static void ExpectWhole(const Item& item) {
        // A failure here ends this helper, not the test that called it.
        ASSERT_TRUE(item);
        EXPECT_EQ(item->GetObject().LocalScale().x, 1);
        EXPECT_TRUE(item->InputHandler()->InputEnabled());
    }
};

TEST_F(MergingTest, CheeseOnBreadMakesASandwichForGood) {
    std::string merged;
    // The dragged item's id is added first, so "cheesebread" also proves which of the two was
    // taken for the dragged one, and that the event came once.
    MergeHandler::OnItemsMerged.Subscribe(*house, [&](auto dragged, auto other) { merged += dragged->ID + other->ID; });
    DropOn(Place("cheese", kLeft), Place("bread", kRight));
    EXPECT_EQ(merged, "cheesebread");
    ASSERT_TRUE(TheItem("sandwich"));
    Carry(*TheItem("sandwich"), kLeft);

    ComeBack();
    ExpectWhole(TheItem("sandwich"));
    EXPECT_EQ(Records().size(), 1u);
}

TEST_F(MergingTest, ALastingInputGoesBackToTheTableThatItCameFrom) {
    const Item home = Place("test_table", kLeft);
    const Item salt = PlaceIn(home, "salt", {0.4f, kTableTop});
    const Item potato = PlaceIn(Place("dining_table", kRight), "potato", {0, kTableTop});
    MakeLasting(salt);
    MakeLasting(potato);
    DropOn(salt, potato);
    EXPECT_TRUE(TheItem("fries"));
    ExpectWhole(salt);
    ExpectHouseInOrder();

    ComeBack();
    ExpectWhole(TheItem("salt"));
    ExpectWhole(TheItem("potato"));
    // The salt was dropped on the other table, yet it must be back on its own, at the 0.4 where it
    // was first put.
    EXPECT_EQ(ContainerOf(TheItem("salt")), TheItem("test_table"));
    EXPECT_NEAR(TheItem("salt")->GetObject().LocalPosition().x, 0.4f, 0.01f);
}

TEST_F(MergingTest, NothingComesOfAWrongPairAFullGlassOrSomethingThrownAway) {
    DropOn(Place("salt", kLeft), Place("bread", {-2, -2.5f}));

    const Item cheese = Place("cheese", kLeft);
    cheese->GetObject().AddComponent<FullGlass>();
    DropOn(cheese, Place("bread", {0.5f, -2.5f}));

    const Item meat = Place("meat", kLeft);
    // Destroys the meat as it is let go, as a bin would, so that there is nothing left to merge
    // with the bread.
    meat->InputHandler()->OnEndDrag.Subscribe(*meat, [meat] { meat->GetObject().Destroy(); }, end_drag::kLetGo);
    DropOn(meat, Place("bread", kRight));

    // One bread from each of the three attempts: none was used up.
    EXPECT_EQ(ItemsOf("bread").size(), 3u);
    EXPECT_THAT(ItemsOf("sandwich"), IsEmpty());
    EXPECT_THAT(ItemsOf("hamburger"), IsEmpty());
}

TEST_F(MergingTest, TheInputsComeBackWhenTheResultCannotBeMade) {
    // Without a prefab the sandwich cannot be made, and the failure comes after the merge has
    // begun. The inputs must then be whole and usable again.
    ItemManager::Instance()->GetItemModelData("sandwich")->Prefab = {};
    DropOn(Place("cheese", kLeft), Place("bread", kRight));
    EXPECT_THAT(TakeProblems(), testing::Contains(testing::HasSubstr("error al instanciar")));
    ExpectWhole(TheItem("cheese"));
    ExpectWhole(TheItem("bread"));

    ComeBack();
    ExpectWhole(TheItem("cheese"));
    // The cheese stays where it was dropped, near x = 3, and does not return to -4 where it
    // started.
    EXPECT_NEAR(TheItem("cheese")->GetObject().Position().x, kRight.x, 0.1f);
}

}  // namespace
}  // namespace mimsy

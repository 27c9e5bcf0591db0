/*
 * Drops items into bins, or lets them remove themselves, and checks that they vanish from the
 * house and, where they should, from its saved records. An item handle turns false once its item
 * is gone, and ComeBack reloads the house before the records are counted.
 */
#include "houses/trash/TrashControl.h"

#include "engine/render/SpriteRenderer.h"
#include "houses/trash/RemoveItem.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

using namespace engine;

constexpr Vec2 kBin{3, -2.5f};
constexpr Vec2 kFloor{-3, -2.5f};
constexpr Vec2 kOverBin = kBin + Vec2(0, 0.75f);

using TrashTest = HouseTest;

TEST_F(TrashTest, ThePedalBinTakesABasketWithAllThatIsInItUnlessItIsSwitchedOff) {
    EnterHouse();
    const Item bin = Place("pedal_bin", kBin);
    const Item basket = Place("basket", kFloor);
    PlaceIn(basket, "apple", {0.3f, 0.4f});
    bin->GetComponent<TrashControl>()->Enabled = false;
    Carry(*basket, kBin + Vec2(0, 0.5f));
    // A disabled bin must leave the basket alone; a basket that was taken would make this handle
    // false.
    ASSERT_TRUE(basket);

    bin->GetComponent<TrashControl>()->Enabled = true;
    Carry(*basket, kFloor);
    PickUp(*basket);
    HoldAt(kBin + Vec2(0, 0.5f));
    // The bin swells while something is held over it, and must be back at exactly 1 afterwards.
    EXPECT_GT(bin->GetObject().LocalScale().x, 1.05f);
    LetGo();
    // The apple lies in the basket, so its disappearance shows that the contents went too.
    Await("the bin to take the basket", [] { return !TheItem("apple"); });
    AwaitStill(bin->GetObject());
    EXPECT_EQ(bin->GetObject().LocalScale().x, 1);
    EXPECT_EQ(bin->GetComponentInDescendants<Renderer>()->Tint(), Color::White());

    ComeBack();
    EXPECT_EQ(Records().size(), 1u);
}

TEST_F(TrashTest, TheWheelieBinOpensForAPropAndKeepsIt) {
    EnterHouse();
    const auto picture = Place("wheelie_bin", kBin)->GetComponentInDescendants<SpriteRenderer>();
    // Kept to compare with, since the open lid is known only by a different sprite.
    const auto closed = picture->Sprite();
    PickUp(*Place("apple", kFloor));
    HoldAt(kOverBin);
    EXPECT_NE(picture->Sprite(), closed);
    HoldAt(kFloor);
    EXPECT_EQ(picture->Sprite(), closed);

    HoldAt(kOverBin);
    LetGo();
    Await("the bin to take the apple", [] { return !TheItem("apple"); });
    Await("the lid to close", [&] { return picture->Sprite() == closed; });
    AwaitStill(picture->GetObject());
    EXPECT_EQ(picture->GetObject().LocalScale().x, 1);

    ComeBack();
    EXPECT_EQ(Records().size(), 1u);
}

TEST_F(TrashTest, AnItemThatRemovesItselfKeepsItsRecordOnlyWhenAskedTo) {
    AddContent("test/vanishing", R"(
assets:
  test_bubble: {extends: items/base/prop, with: {icon: star}, Prefab: {RemoveItem: {_persistency: false}}}
  test_sweet: {extends: items/base/prop, with: {icon: star}, Prefab: {RemoveItem: {_delayTime: 1}}}
)");
    EnterHouse();
    Place("test_bubble", kBin)->GetComponent<RemoveItem>()->Remove();
    const Item sweet = Place("test_sweet", kFloor);
    sweet->GetComponent<RemoveItem>()->Remove();
    // The removal is already under way with its delay of one second, and being carried must not
    // call it off.
    Carry(*sweet, {0, -2.5f});
    Await("the sweet to be thrown away", [&] { return !sweet; });

    EXPECT_FALSE(TheItem("test_bubble"));
    ASSERT_EQ(Records().size(), 1u);
    // With _persistency false the bubble leaves the house but not the records, while the sweet
    // leaves both.
    EXPECT_EQ(Records().front()->ItemID, "test_bubble");
}

}  // namespace
}  // namespace mimsy

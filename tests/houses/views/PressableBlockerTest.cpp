/*
 * Checks that a PressableBlocker on the front of a basket takes presses for the basket, so that an
 * apple behind it answers where it shows above the front. Both handlers write to one string, which
 * also gives the order.
 */
#include "houses/views/ViewInputHandler.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

using PressableBlockerTest = HouseTest;

TEST_F(PressableBlockerTest, ThePartThatHidesAnItemTakesThePressForItsView) {
    AddContent("test/hamper", R"(
        extends: items/base/basket
        with: {picture: items/furniture/basket}
        Prefab:
          children:
            Picture!:
              Skeleton: {rig: {class: Rig, drawing: items/furniture/basket, animations: {idle: {}}}}
              children:
                Front:
                  SkeletonPart: {bones: [front], layer: SubChildView}
                  PolygonCollider: {}
                  PressableBlocker: {})");
    EnterHouse();
    const Item hamper = Place("hamper", {0, -2.5f});
    const Item apple = PlaceIn(hamper, "test_apple", {0, 0.3f});
    std::string clicked;
    hamper->InputHandler()->OnPress.Subscribe(*hamper, [&] { clicked += "hamper "; });
    apple->InputHandler()->OnPress.Subscribe(*apple, [&] { clicked += "apple "; });

    const Vec2 hiddenPartOfApple = drive::WorldToPixel({0, -2.1f});
    Tap(hiddenPartOfApple);
    Tap(drive::WorldToPixel({0, -1.7f}));
    // The front still blocks when the hamper's input is off: the last tap reaches neither the
    // hamper nor the apple, and the string does not grow.
    hamper->InputHandler()->SetInputEnabled(false);
    Tap(hiddenPartOfApple);
    EXPECT_EQ(clicked, "hamper apple ");
}

}  // namespace
}  // namespace mimsy

/*
 * Moves characters into a house, finds them again and handles them by touch, on the ground as well
 * as through the drawer's panel. MoveIn places a character directly, while PullOut brings one in
 * from the panel under a held finger. The lookups search the live scene at each call, so their
 * results reflect the moment they are made.
 */
#include "support/CharacterTest.h"

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "houses/dropping/DefaultDropStrategy.h"
#include "houses/dropping/ViewDropHandler.h"
#include "houses/house/CharacterModelDataSO.h"

using namespace engine;
using namespace mimsy;

CharacterTest::Character CharacterTest::MoveIn(Characters who, Vec2 position) {
    const auto models = Assets::WithLabel<CharacterModelDataSO>("CharacterModelData");
    // The result of the search is used as it is, so the character needs a model among the labelled
    // assets.
    const auto model = *std::ranges::find_if(models, [who](const auto& each) { return each->Type == who; });
    const auto object = Instantiate(model->Prefab.Get(), {house->CharacterTransform(), Vec3(position, 0)});
    const Character character = object->GetComponent<CharacterView>();
    character->Setup(house);
    Step();
    return character;
}

CharacterTest::Character CharacterTest::The(Characters who) {
    for (const Character& character : Scenes::FindAll<CharacterView>()) {
        if (character->CharacterType() == who) return character;
    }
    return {};
}

Puppet& CharacterTest::BodyOf(const Character& character) { return *character->GetComponentInDescendants<Puppet>(); }

// A seated character hangs below its furniture in the object tree, so the nearest item above it is
// the seat.
HouseTest::Item CharacterTest::SeatOf(const Character& character) {
    return character->GetComponentInAncestors<ItemView>();
}

// The drop point is set above the furniture's origin: for a seat at (2, 1) the character is let go
// at (2, 2.2).
void CharacterTest::Seat(const Character& character, const Item& furniture) {
    Carry(*character, Vec2(furniture->GetObject().Position()) + Vec2(0, 1.2f));
}

void CharacterTest::Give(const Character& character, const Item& item) {
    Carry(*item, Vec2(character->GetObject().Position()) + Vec2(0, 0.3f));
}

// Measured from the hat bone and not from the character's origin, so the point follows the head in
// any pose.
void CharacterTest::PutOnHead(const Character& character, const Item& item) {
    Carry(*item, BodyOf(character).BonePosition("hat") - Vec2(0, 0.3f));
}

void CharacterTest::TapPaw() {
    Tap(*Find("CharacterButton"));
    // Touches are aimed at pixels, so the panel, the camera and the icons must all have settled,
    // or a position taken now would be out of date by the next touch.
    Await("the panel to be still", [this] {
        const auto icons = Scenes::FindAll<InventoryCharacterView>();
        return IsStill(*Find("CharacterPanel")) && IsStill(house->MainCamera()->GetObject()) &&
               std::ranges::all_of(icons, [](const auto& icon) { return icon->GetObject().LocalScale().x == 1; });
    });
}

std::vector<Characters> CharacterTest::Offered() {
    std::vector<Characters> offered;
    for (const auto& icon : Find("CharacterPanel")->GetComponentsInDescendants<InventoryCharacterView>()) {
        offered.push_back(icon->CharacterType());
    }
    return offered;
}

Ref<InventoryCharacterView> CharacterTest::IconOf(Characters who) {
    for (const auto& icon : Scenes::FindAll<InventoryCharacterView>()) {
        if (icon->CharacterType() == who) return icon;
    }
    return {};
}

// The panel must be open and offer this character. The finger glides to 65 percent of the icon's
// height, from y 200 to 130 for instance, with x unchanged. The result is empty if the pull
// brought nobody into the house.
CharacterTest::Character CharacterTest::PullOut(Characters who) {
    const Vec2 icon = PixelOf(*IconOf(who));
    Press(icon);
    Glide({icon.x, icon.y * 0.65f});
    return The(who);
}

void CharacterTest::WaitForLanding(const Character& character) {
    // One frame is run first so that the release can take effect; asked sooner, the character
    // might not be in flight yet and the wait would end at once. A landing that never comes is
    // recorded as a failure, but the test goes on.
    Step();
    EXPECT_TRUE(WaitUntil([&] { return !character->DropHandler()->DropStrategy()->IsInFlight(); }));
}

/*
 * Plays in a furnished house: it enters, places and carries items, and checks the scene against
 * the saved records. EnterHouse must come before the other steps in a house, since it finds the
 * building they work on, and ComeBack finds it anew after a restart. Positions are in the world
 * and become pixels just before a touch, so the camera must already look at the spot. A carry runs
 * through PickUp, HoldAt and LetGo, which share what is remembered for each finger.
 */
#include "support/HouseTest.h"

#include "app/catalogue/ItemCategory.h"
#include "app/catalogue/ItemManager.h"
#include "app/touch/PressRanking.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "houses/dropping/ItemDropHandler.h"
#include "houses/dropping/PropDropStrategy.h"
#include "houses/house/IHouseCharacter.h"
#include "houses/persistence/ItemPersistenceHandler.h"
#include "houses/persistence/ItemRecords.h"
#include "houses/rooms/RoomController.h"
#include "houses/storage/ItemStorageHandler.h"
#include "houses/views/OutlineHandler.h"
#include "houses/views/ViewInputHandler.h"

using namespace engine;
using namespace mimsy;

namespace {

// The top of test_table is the same 1.1 as kTableTop in the header, so the two must change
// together.
constexpr const char* kPlainItems = R"(
assets:
  test_apple: {extends: items/base/prop, with: {icon: red-apple}}
  test_star: {extends: items/base/prop, with: {icon: star}}
  test_plant: {extends: items/base/furniture, with: {picture: items/furniture/leafy_plant}}
  test_table: {extends: items/base/table, with: {picture: items/furniture/dining_table, top: 1.1, width: 2.1}}
  test_picture: {extends: items/base/wall_item, with: {picture: items/furniture/landscape}}
  test_rug: {extends: items/base/rug, with: {picture: items/furniture/round_rug}}
  test_lamp: {extends: items/base/ceiling_lamp, with: {picture: items/furniture/pendant_lamp}}
  test_balloon: {extends: items/base/balloon, with: {picture: items/furniture/balloon}}
  test_basket: {extends: items/base/basket, with: {picture: items/furniture/basket}}
)";

constexpr float kDoorSeconds = 0.5f;
constexpr int kGlideFrames = 8;
/// A dragged view trails the finger by a smoothing of its own. These frames are part of the gesture: a hold that ended
/// as soon as the view stopped would leave it elsewhere than a child's hold does.
constexpr int kCatchUpFrames = 14;

// Gathers the pressables under the point, lets the game's own ranking choose among them, and
// compares the view that owns the winner. An apple lying on a table therefore wins its spot for
// itself and not for the table.
bool IsOnTopAt(const InteractiveView& view, Vec2 point) {
    std::vector<Ref<IPressable>> hits;
    for (const auto& collider : physics::AtPoint(point)) {
        if (const auto pressable = collider->GetComponent<IPressable>()) hits.push_back(pressable);
    }
    const auto top = TopPressable(hits);
    return top && top->SelfGameObject()->GetComponentInAncestors<InteractiveView>() == &view;
}

}  // namespace

// Added before a house is entered; Restart adds it again, so these items outlast ComeBack.
HouseTest::HouseTest() { AddContent("test/plain_items", kPlainItems); }

void HouseTest::EnterHouse(const std::string& scene) {
    Boot();
    Open(_scene = scene);
    house = Find<BuildingControl>();
    // The building is found as soon as the scene is there, but steps that touch items need it to
    // be ready.
    Await("the house to be furnished", [this] { return house->IsReady(); });
}

void HouseTest::ComeBack() {
    Restart();
    // The copy keeps the argument from referring to the very member that EnterHouse assigns.
    EnterHouse(std::string(_scene));
}

void HouseTest::SetDesignMode(bool design) {
    // The switch toggles, so calling it in the right mode already would leave that mode.
    if (house->IsDesignMode() != design) house->SwitchGameMode();
}

void HouseTest::LookAt(float x) {
    Object& camera = house->MainCamera()->GetObject();
    // Moves sideways only; the camera keeps its height.
    camera.SetPosition(Vec2(x, camera.Position().y));
}

void HouseTest::EnterRoom(const std::string& scene, int room) {
    EnterHouse(scene);
    LookAtRoom(room);
}

void HouseTest::LookAtRoom(int room) {
    // Each room is as wide as the view at 16:9, and the first is centred on x 0.
    constexpr float kRoomWidth = 16.6f;
    // Room 2 is centred on 33.2, so InRoom turns the spot (1, -2) into (34.2, -2). ComeBackToRoom
    // uses the same value, because a restart brings a new camera.
    _roomX = kRoomWidth * static_cast<float>(room);
    LookAt(_roomX);
}

void HouseTest::ComeBackToRoom() {
    ComeBack();
    LookAt(_roomX);
}

void HouseTest::TapItem(const Item& item) {
    Tap(drive::WorldToPixel(GripOf(*item)));
    Step();
}

HouseTest::Item HouseTest::Place(const std::string& id, Vec2 position) {
    // The position decides the room, and with it both the parent object and the room id that the
    // item is initialised with, so it must lie inside one.
    const auto room = house->GetRoomAtPosition(position);
    const auto prefab = ItemManager::Instance()->GetItemModelData(id)->Prefab.Get();
    const Item item = Instantiate(prefab, {room->ItemsContainer(), Vec3(position, 0)})->GetComponent<ItemView>();
    item->InitializeItem(room->RoomID(), house);
    Step();
    return item;
}

HouseTest::Item HouseTest::PlaceIn(const Item& container, const std::string& id, Vec2 offset) {
    // The item is first placed loose: a container at (2, -3) and an offset of (0, 1.1) put it at
    // (2, -1.9). It is then stored through its own drop code instead of being attached by hand.
    const Item item = Place(id, Vec2(container->GetObject().Position()) + offset);
    // Comes before AddToStorage, which is not told the container.
    item->GetItemDropHandler()->SetCurrentStorageHandler(container->GetComponent<ItemStorageHandler>());
    item->GetItemDropHandler()->GetPropDropStrategy()->AddToStorage(true);
    FileWithContents(*item, container->CurrentRoom());
    return item;
}

std::vector<HouseTest::Item> HouseTest::ItemsOf(const std::string& id) {
    auto items = Scenes::FindAll<ItemView>();
    std::erase_if(items, [&](const Item& item) { return item->ItemModelData()->ID != id; });
    return items;
}

HouseTest::Item HouseTest::TheItem(const std::string& id) {
    const auto items = ItemsOf(id);
    return items.size() == 1 ? items.front() : nullptr;
}

std::set<std::string> HouseTest::DrawerIds() {
    // A set, so an item listed under several tabs counts once.
    std::set<std::string> listed;
    for (const auto& category : engine::Assets::InFolder<mimsy::ItemCategory>("ItemCategories")) {
        for (const auto& tab : category->SubCategories) {
            for (const auto& item : tab->Items) listed.insert(item->ID);
        }
    }
    return listed;
}

HouseTest::Item HouseTest::ContainerOf(const Item& item) {
    // Looks at the direct parent and no further, so for an apple in a basket on a table this is
    // the basket.
    return item->GetObject().Parent()->GetComponent<ItemView>();
}

void HouseTest::TapAt(const Item& item, Vec2 offset) {
    Tap(drive::WorldToPixel(Vec2(item->GetObject().Position()) + offset));
    Wait(kDoorSeconds);
}

Vec2 HouseTest::GripOf(const InteractiveView& view) {
    const Rect box = view.DropHandler()->ItemBounds();
    // Tries 25 points in a grid, the middle first and each height across before the next. For a
    // box from (2, -1) of size (1, 2) the first is (2.5, 0) and the second (2.3, 0). Points near
    // the edges serve views that are largely covered.
    for (const float up : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
        for (const float across : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
            const Vec2 point = box.min + box.Size() * Vec2(across, up);
            if (IsOnTopAt(view, point)) return point;
        }
    }
    // Marks the test as failed but lets it go on, so the caller still gets a point.
    ADD_FAILURE() << view.Label() << " cannot be touched";
    return box.Center();
}

void HouseTest::PickUp(const InteractiveView& view, int finger) {
    const Vec2 pixel = drive::WorldToPixel(GripOf(view));
    player->Down(finger, pixel);
    Step();
    // One pixel of movement turns the press into a drag, and the frames after it let the view
    // catch up.
    player->Move(finger, pixel + Vec2(0, -1));
    Step(kCatchUpFrames);
    // Measured after catching up, since the gap between finger and pivot is still changing before
    // that.
    const Vec2 reach = Vec2(view.GetObject().Position()) - view.InputHandler()->PointerWorldPosition();
    _hands[finger] = {&view, pixel + Vec2(0, -1), reach};
}

void HouseTest::HoldAt(Vec2 position, int finger) {
    Hand& hand = _hands.at(finger);
    // The finger aims beside the target by the reach: with a pivot 0.4 above the finger, holding
    // at (3, -1) sends the finger to (3, -1.4). The new pixel is stored as the start of the next
    // move. A finger that has picked nothing up makes the lookup throw.
    const Vec2 from = std::exchange(hand.pixel, drive::WorldToPixel(position - hand.reach));
    for (int frame = 1; frame <= kGlideFrames; ++frame) {
        player->Move(finger, Lerp(from, hand.pixel, static_cast<float>(frame) / kGlideFrames));
        Step();
    }
    Step(kCatchUpFrames);
}

void HouseTest::LetGo(int finger) {
    player->Up(finger);
    Step();
    const auto view = _hands.at(finger).view;
    // The view may be gone by now, in which case there is no landing to wait for. Running out of
    // time fails the test without ending it.
    EXPECT_TRUE(WaitUntil([&] { return !view || !view->DropHandler()->DropStrategy()->IsInFlight(); }));
}

void HouseTest::Carry(const InteractiveView& view, Vec2 position) {
    PickUp(view);
    HoldAt(position);
    LetGo();
}

void HouseTest::AwaitSettled() {
    const auto isSettled = [](const Ref<InteractiveView>& view) {
        // A view without an outline handler counts as not outlined.
        const auto outline = view->GetComponent<OutlineHandler>();
        return !view->InputHandler()->IsDragging() && !view->DropHandler()->DropStrategy()->IsInFlight() &&
               !(outline && outline->IsOutlined());
    };
    // The views are gathered afresh each time, so those that appear or vanish while fingers are
    // lifted are taken into account.
    Await(
        "everything to settle", [&] { return std::ranges::all_of(Scenes::FindAll<InteractiveView>(), isSettled); },
        kPatience,
        [&] {
            std::string unsettled;
            // Names the views that still hold things up, by the same test as the wait.
            for (const auto& view : Scenes::FindAll<InteractiveView>()) {
                if (!isSettled(view)) unsettled += " " + view->Label();
            }
            return "these were not:" + unsettled;
        });
}

std::vector<std::shared_ptr<PlacedItemData>> HouseTest::Records() const {
    std::vector<std::shared_ptr<PlacedItemData>> records;
    for (int room = 0; room < kRoomsPerHouse; ++room) {
        for (const auto& record : house->Record().GetItemsByRoom(room)) records.push_back(record);
    }
    return records;
}

void HouseTest::ExpectHouseInOrder() const {
    std::size_t saved = 0;
    for (const Item& item : Scenes::FindAll<ItemView>()) {
        SCOPED_TRACE(item->Label());
        EXPECT_FALSE(item->InputHandler()->IsDragging());
        EXPECT_FALSE(item->GetComponent<OutlineHandler>()->IsOutlined());
        // Items that are not saved must still be at rest, but have no record to compare and are
        // left out of the count.
        if (item->PersistencyDisabled()) continue;

        ++saved;
        const auto record = item->PersistenceHandler()->ItemData();
        // Stops here if there is no record, because the checks below read from it.
        ASSERT_TRUE(record);
        EXPECT_TRUE(house->Record().GetItemsByRoom(item->CurrentRoom()).Contains(record));
        // What a character holds keeps the record of where it last lay.
        if (item->GetComponentInAncestors<IHouseCharacter>()) continue;
        EXPECT_EQ(item->GetComponentInAncestors<RoomController>()->RoomID(), item->CurrentRoom());
        const Item container = item->GetObject().Parent()->GetComponent<ItemView>();
        // A loose item must name no parent, which is the empty string.
        EXPECT_EQ(record->ParentGUID, container ? container->UniqueSceneGUID() : "");
    }
    // The loop goes from items to records, and the count covers the other way: 3 saved items with
    // 4 records means that one record has no item. Two items sharing one record would show here
    // too.
    EXPECT_EQ(Records().size(), saved);
}

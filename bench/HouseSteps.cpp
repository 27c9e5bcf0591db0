/*
 * Drives the open house through simulated touches and camera moves, one frame at a time, so that a
 * caller can time the frames. Carrying looks up the items, aims at the centre of one, lifts it,
 * leads it round a loop and lets go. Whether props or furniture are carried follows from the
 * drawer's state, so the drawer has to be toggled before carrying starts. Steps that had no effect
 * throw, so that an idle run is not taken for a measurement.
 */
#include "HouseSteps.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "houses/dropping/ViewDropHandler.h"
#include "houses/house/BuildingControl.h"
#include "houses/rooms/RoomController.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"

namespace bench {

int thingsToCarry = 8;

using namespace engine;
using namespace mimsy;

namespace {

constexpr int kFramesToLift = 14;
constexpr int kFramesToCarry = 180;
constexpr int kFramesToRest = 45;
constexpr int kFramesPerRoom = 30;
/// In a room's own coordinates.
constexpr Rect kFloor{{-6.5f, -3.6f}, {6.5f, -1}};
/// In pixels: clear of the edges that scroll the house, and of the drawer.
constexpr Rect kCarryingArea{{260, 150}, {820, 600}};

Ref<BuildingControl> House() { return Scenes::FindFirst<BuildingControl>(); }

std::vector<Ref<ItemView>> Items() { return Scenes::FindAll<ItemView>(Inactive::Include); }

Vec2 GripOf(const ItemView& item) { return drive::WorldToPixel(item.DropHandler()->ItemBounds().Center()); }

/// Among many, the finger often gets another thing that lies over the one aimed at: it counts if it is of the kind
/// wanted. False when the finger got nothing, or something of another kind.
bool Lift(Playthrough& game, Vec2 grip, bool wantsProps) {
    game.Player().Down(0, grip);
    game.Step();
    // The finger moves by one pixel, then holds still while the drag gets its frames to begin.
    game.Player().Move(0, grip + Vec2(0, -1));
    game.Step(kFramesToLift);
    const auto held = ViewInputHandler::OldestDrag();
    const auto item = held ? held->GetComponent<ItemView>() : nullptr;
    return item && item->IsProp() == wantsProps;
}

/// Out to the far side of the area and back in a loop.
void CarryRound(Playthrough& game, Vec2 grip) {
    const Vec2 centre = kCarryingArea.Center();
    for (int frame = 1; frame <= kFramesToCarry; ++frame) {
        // 180 frames turn the grip by 2 degrees each about the centre (540, 375). A grip at (300,
        // 375) is at (780, 375) on frame 90 and back on frame 180. Points that the turn takes
        // outside the area are pulled to its border.
        const float degrees = 360.0f * static_cast<float>(frame) / kFramesToCarry;
        game.Player().Move(0, kCarryingArea.ClosestPoint(centre + Rotated(grip - centre, degrees)));
        game.Step();
    }
}

void GlideTo(Playthrough& game, float x) {
    Object& camera = House()->MainCamera()->GetObject();
    const Vec2 from = camera.Position();
    for (int frame = 1; frame <= kFramesPerRoom; ++frame) {
        // The fraction ends at exactly 1, so the camera stops on `x`. Its height stays as it was.
        camera.SetPosition(Lerp(from, Vec2(x, from.y), static_cast<float>(frame) / kFramesPerRoom));
        game.Step();
    }
}

}  // namespace

int CountItems() { return static_cast<int>(Items().size()); }

void FillHouse(Playthrough& game, int count) {
    const auto house = House();
    // Taken before anything is added, so only the original items serve as patterns. There must be
    // at least one, since the remainder below divides by their number. With 40 items at first,
    // item 40 copies example 0 and item 41 example 1. A `count` already reached adds nothing.
    const auto examples = Items();
    for (int index = CountItems(); index < count; ++index) {
        const auto room = house->GetRoomByIndex(index % kRoomsPerHouse);
        const Vec3 spot(Random::Range(kFloor.min.x, kFloor.max.x), Random::Range(kFloor.min.y, kFloor.max.y), 0);
        const auto prefab = examples[static_cast<std::size_t>(index) % examples.size()]->ItemModelData()->Prefab.Get();
        const auto item = Instantiate(prefab, {room->ItemsContainer(), room->GetObject().Position() + spot});
        item->GetComponent<ItemView>()->InitializeItem(room->RoomID(), house, {.autoSavePersistencyData = false});
    }
    game.Step(kFramesToRest);
}

void LookAround(Playthrough& game) {
    const auto& rooms = House()->RoomControllers();
    for (const auto& room : rooms) GlideTo(game, room->GetObject().Position().x);
    // Starts one before the last room, where the camera already stands: three rooms are visited as
    // 0, 1, 2, 1, 0.
    for (auto room = rooms.rbegin() + 1; room != rooms.rend(); ++room) GlideTo(game, (*room)->GetObject().Position().x);
}

void ToggleDrawer(Playthrough& game) {
    const bool wasOpen = House()->IsDesignMode();
    game.Tap("EditButton");
    game.Step(kFramesToRest);
    if (House()->IsDesignMode() == wasOpen) throw std::runtime_error("The drawer did not answer its button.");
}

void CarryThings(Playthrough& game) {
    const bool wantsProps = !House()->IsDesignMode();
    int carried = 0;
    for (const Ref<ItemView>& item : Scenes::FindAll<ItemView>()) {
        // Frames run between the items of this list, so each is checked again when its turn comes,
        // and its grip is worked out only then.
        if (!item || !item->GetObject().IsActive() || item->IsProp() != wantsProps) continue;
        const Vec2 grip = GripOf(*item);
        if (!kCarryingArea.Contains(grip)) continue;
        const bool isLifted = Lift(game, grip, wantsProps);
        if (isLifted) CarryRound(game, grip);
        game.Player().Up(0);
        // A thing that was carried gets time to settle; a miss needs just the frame that sees the
        // finger go up. One carried thing thus takes 1 + 14 + 180 + 45 = 240 frames.
        game.Step(isLifted ? kFramesToRest : 1);
        if (isLifted && ++carried == thingsToCarry) return;
    }
    // Fewer than `thingsToCarry` is accepted, but none at all would leave only failed attempts in
    // the timing.
    if (carried == 0) throw std::runtime_error("Nothing could be picked up.");
}

}  // namespace bench

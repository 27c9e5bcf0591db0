/*
 * Swaps an empty balloon dropped on the tank for its full counterpart, in timed steps.
 * InflateBalloons finds the counterpart and pins the empty balloon at the nozzle; after
 * _removeItemDelay, Generate asks for the full one's prefab. When the instance arrives,
 * OnInstanceSuccess registers it in the room and removes the empty balloon, and Swell plays the
 * animation and lets the new one go after _dropItemDelay. Both waits are unscaled, so a changed
 * time scale does not stretch them.
 */
#include "items/garden/HelliumTankInflateBalloons.h"

#include "app/catalogue/ItemModelData.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/SortingGroup.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "houses/dropping/ItemDropHandler.h"
#include "houses/house/BuildingControl.h"
#include "houses/rooms/RoomController.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"
#include "items/common/FindOwn.h"

namespace mimsy {

using namespace engine;

namespace {

/// Over everything else while it is at the nozzle, as whatever a finger carries is.
void BringToFront(ItemView& item) {
    if (const auto group = item.GetComponent<SortingGroup>()) group->SetLayer(SortingLayer::Dragging);
}

}  // namespace

ENGINE_REGISTER(HelliumTankInflateBalloons);

void HelliumTankInflateBalloons::Describe(Schema<HelliumTankInflateBalloons>& schema) {
    schema.Extends<ItemBehaviour>()
        .Field("_inflatePosition", &HelliumTankInflateBalloons::_inflatePosition)
        .Field("_removeItemDelay", &HelliumTankInflateBalloons::_removeItemDelay)
        .Field("_dropItemDelay", &HelliumTankInflateBalloons::_dropItemDelay)
        .Field("_balloonsCollection", &HelliumTankInflateBalloons::_balloonsCollection)
        .Field("_inflateAnimationName", &HelliumTankInflateBalloons::_inflateAnimationName)
        .Operation("InflateBalloons", &HelliumTankInflateBalloons::InflateBalloons);
}

// Accepts any item that has model data, balloon or not. Whether it has a full counterpart is
// decided later, in InflateBalloons, which puts back what it cannot inflate.
bool HelliumTankInflateBalloons::IsValid(Ref<ActionEvent> /*actionEvent*/, Ref<Object> broadcaster) {
    const auto view = broadcaster ? broadcaster->GetComponent<ItemView>() : nullptr;
    return view && view->ItemModelData();
}

Vec3 HelliumTankInflateBalloons::Nozzle() const {
    return _inflatePosition ? _inflatePosition->Position() : GetObject().Position();
}

void HelliumTankInflateBalloons::InflateBalloons(Ref<Object> balloonGO) {
    const auto balloon = balloonGO ? balloonGO->GetComponent<ItemView>() : nullptr;
    if (!balloon || balloon->DropHandler()->IsTaken()) return;
    if (!balloon->ItemModelData()) return Log::Info("Empty Balloon Model Data Not Found. Skip Inflate.");
    const Definition* inflated = _balloonsCollection.Find(balloon->ItemModelData());
    // Two misses are told apart here: no entry for this item, and an entry whose full balloon was
    // left unset. Both end in PutBack.
    if (!inflated || !*inflated) {
        // Anything else goes back where it came from, rather than hang at the nozzle for ever.
        Log::Info("Empty Balloon not found in dictionary. Skip Inflate.");
        return PutBack(*balloon);
    }

    Hold(*balloon);
    balloon->GetObject().SetPosition(Nozzle());
    balloon->GetObject().SetRotation(FromAngle(0));
    BringToFront(*balloon);
    Log::Info("Valor encontrado: {}", (*inflated)->Name());
    // The definition is copied into the callback, so the delayed step does not lean on a pointer
    // into _balloonsCollection.
    tween::After(*this, _removeItemDelay, [this, kind = *inflated, balloon] { Generate(kind, balloon); }).Unscaled();
}

void HelliumTankInflateBalloons::Generate(Definition inflatedBalloonModelData, Ref<ItemView> balloon) {
    // The room is found from where the tank stands now, after the delay, and not from where the
    // balloon was dropped.
    const auto house = Self().GetBuildingController();
    const auto room = house ? house->GetRoomByPosition(GetObject().Position()) : nullptr;
    if (!room) return Log::Error("Fall\uFFFD la generaci\uFFFDn del prefab: {}", inflatedBalloonModelData->Name());
    const Placement placement{.parent = room->ItemsContainer(), .position = Nozzle(), .rotation = FromAngle(0)};
    // The empty balloon is handed on to the callback and stays at the nozzle until its replacement
    // exists, so the nozzle is not bare while the prefab loads.
    Assets::InstantiateLater(*this, inflatedBalloonModelData->Prefab, placement, [this, balloon](Ref<Object> made) {
        if (made) OnInstanceSuccess(*made, balloon);
    });
}

void HelliumTankInflateBalloons::OnInstanceSuccess(Object& made, Ref<ItemView> balloon) {
    const auto inflated = made.GetComponent<ItemView>();
    // Looked up again because the instance arrives later, and the tank may have changed rooms
    // meanwhile. An instance without an ItemView or a room is destroyed before it is registered.
    const auto room = Self().GetBuildingController()->GetRoomByPosition(GetObject().Position());
    if (!inflated || !room) return made.Destroy();
    inflated->InitializeItem(room->RoomID(), Self().GetBuildingController(), {.forceNewGUID = true});
    if (balloon) TakeAway(*balloon);
    // The placement was fixed when the load was requested; setting the position again follows a
    // tank that has moved since.
    made.SetPosition(Nozzle());
    BringToFront(*inflated);
    Swell(*inflated);
}

void HelliumTankInflateBalloons::Swell(ItemView& inflated) {
    const auto skeleton = FindOwn<Skeleton>(inflated.GetObject());
    if (!skeleton || !skeleton->HasAnimation(_inflateAnimationName)) return;
    skeleton->Play(0, _inflateAnimationName);
    skeleton->Queue(0, "idle", true);
    // Out of reach while it swells, so that no finger carries it off before it is let go.
    inflated.InputHandler()->SetInputEnabled(false);
    // With the default delays the balloon is let go about 0.3 + 0.8 = 1.1 seconds after the drop,
    // plus the loading time. The timer is started on the balloon, not on the tank, because the
    // callback uses the balloon by reference.
    tween::After(inflated, _dropItemDelay, [&inflated] {
        inflated.InputHandler()->SetInputEnabled(true);
        inflated.GetItemDropHandler()->PutDownAfresh();
    }).Unscaled();
}

}  // namespace mimsy

#include "items/hanging/HangableItemBase.h"

#include <algorithm>

#include "app/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Queries.h"
#include "engine/storage/Json.h"
#include "engine/tween/Tweens.h"
#include "houses/actions/ActionsBroadcaster.h"
#include "houses/dropping/ViewDropHandler.h"
#include "houses/house/BuildingControl.h"
#include "houses/persistence/ItemPersistenceHandler.h"
#include "houses/rooms/RoomController.h"
#include "houses/views/DragFeedback.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"
#include "houses/views/ViewRenderingHandler.h"
#include "items/hanging/HangingZone.h"

namespace mimsy {

using namespace engine;

namespace {

/// How close to where it was picked up a landing must be to count as a return there.
constexpr float kReturnedWithin = 0.01f;
/// Each anchor along a rack rings a step higher than the one before, so that a row of hooks plays a little scale.
constexpr float kPitchStep = 1.0595f * 1.0595f;
/// The angles through which a newly hung item swings on its hook before it comes to rest.
constexpr float kSwing[] = {10, -7, 4, -2, 0};
constexpr float kSwingStepSeconds = 0.18f;

float PitchOf(const HangingZone& zone, const Object& anchor) {
    const auto& anchors = zone.AnchorPoints();
    const auto index =
        std::ranges::find_if(anchors, [&](const Ref<Object>& each) { return each == &anchor; }) - anchors.begin();
    return std::pow(kPitchStep, static_cast<float>(index));
}

}  // namespace

void HangableItemBase::Describe(Schema<HangableItemBase>& schema) {
    schema.Extends<ItemBehaviour>()
        .Field("detectionRadius", &HangableItemBase::_detectionRadius)
        .Field("hangSound", &HangableItemBase::_hangSound)
        .Shown("anchorPoint", &HangableItemBase::_anchorPoint)
        .Shown("_currentZone", &HangableItemBase::_currentZone);
}

void HangableItemBase::OnCreate() {
    ItemBehaviour::OnCreate();
    const auto input = GetComponent<ViewInputHandler>();
    if (!input) return;
    input->OnBeginDrag.Subscribe(*this, &HangableItemBase::OnBeginDrag);
    // Before every handler that can be called off, since a hook that takes the item calls them off.
    input->OnEndDrag.Subscribe(*this, &HangableItemBase::OnDrop, end_drag::kLetGo, Ignorable::No);
    if (const auto drop = GetComponent<ViewDropHandler>()) drop->OnLanded.Subscribe(*this, &HangableItemBase::OnLanded);
    HangOnParentAnchor();
}

void HangableItemBase::HangOnParentAnchor() {
    const Ref<Object> parent = GetObject().Parent();
    const auto zone = parent ? parent->GetComponentInAncestors<HangingZone>() : nullptr;
    if (zone && std::ranges::count(zone->AnchorPoints(), parent) > 0) zone->TryAttachItem(*this, parent->Position());
}

void HangableItemBase::OnBeginDrag() {
    _leftZone = _currentZone;
    _leftFrom = GetObject().Position();
    Detach();
}

void HangableItemBase::OnDrop() { TryAttatch(); }

bool HangableItemBase::TryAttatch() {
    if (IsBeingDestroyed()) return false;
    const Vec3 position = GetObject().Position();
    for (const Ref<Collider>& collider : physics::InCircle(Vec2(position), _detectionRadius)) {
        const auto zone = collider->GetComponent<HangingZone>();
        if (!zone || zone->GetObject().IsWithin(GetObject()) || !zone->TryAttachItem(*this, position)) continue;
        Self().InputHandler()->OnEndDrag.IgnoreOnce = true;
        OnAttatchSucceed();
        return true;
    }
    return false;
}

void HangableItemBase::AttachTo(HangingZone& zone, Object& point) {
    _currentZone = &zone;
    _anchorPoint = &point;
    GetObject().SetParent(&point, Keep::LocalPose);
    GetObject().SetLocalPosition(Vec3(0));
    GetObject().SetLocalRotation(Quat(1, 0, 0, 0));
    // Its contact shadow belongs on the floor; the next landing brings it back.
    if (const auto feedback = GetComponent<DragFeedback>()) feedback->ShowShadow(false);
}

void HangableItemBase::OnAttatchSucceed() {
    // The drop that the hook called off would have ended these too.
    if (const auto broadcaster = GetComponent<ActionsBroadcaster>()) broadcaster->EndDragWithoutDrop();
    Self().RenderingHandler()->SetDraggingState(false);
    Self().DropHandler()->OnPlacementFinished();
    const auto house = Self().GetBuildingController();
    if (house && !ViewInputHandler::IsAnyDragging()) house->EnableCameraScroll(true);
    RingOnHook();
    SwingOnHook();
}

void HangableItemBase::SwingOnHook() const {
    // The anchor turns, so that what hangs on it swings about the point that it hangs by. The hook owns the swing, so
    // that it comes to rest upright even if the item goes first.
    Object& anchor = *_anchorPoint;
    tween::KillAll(anchor);
    Sequence swing = tween::Sequence(*_currentZone);
    for (const float degrees : kSwing) {
        swing = swing.Then(tween::RotateLocal(*_currentZone, anchor, degrees, kSwingStepSeconds).Ease(Ease::InOutSine));
    }
}

void HangableItemBase::RingOnHook() const {
    const auto audio = AudioManager::Get();
    if (!audio || !_hangSound) return;
    // Muted, there is no source to tune.
    if (const auto source = audio->PlaySound(_hangSound, GetObject().Position())) {
        source->SetPitch(PitchOf(*_currentZone, *_anchorPoint));
    }
}

void HangableItemBase::Detach() {
    if (!_currentZone) return;
    _currentZone->DetachItem(*this);
    _currentZone = nullptr;
    _anchorPoint = nullptr;
    const auto house = Self().GetBuildingController();
    const auto room = house ? house->GetRoomByIndex(Self().CurrentRoom()) : nullptr;
    GetObject().SetParent(room ? room->ItemsContainer() : nullptr);
}

void HangableItemBase::OnLanded() {
    const Ref<HangingZone> zone = std::exchange(_leftZone, nullptr);
    const bool isBackWhereItHung = Distance(Vec2(GetObject().Position()), Vec2(_leftFrom)) < kReturnedWithin;
    if (!zone || IsHung() || !isBackWhereItHung) return;
    if (zone->TryAttachItem(*this, _leftFrom)) Self().SaveCurrentState();
}

HangableItemDto HangableItemBase::SavedPlace() const {
    const auto hook = _currentZone ? _currentZone->ItemView() : nullptr;
    if (!hook) return {};
    return {.ZoneUGUI = hook->UniqueSceneGUID(), .AnchorPointPosition = GetObject().Position()};
}

std::string HangableItemBase::SaveExtension() { return ToJson(SavedPlace()); }

void HangableItemBase::LoadExtension(const std::string& json) {
    if (json.empty()) return;
    try {
        HangWhenZoneComes(FromJson<HangableItemDto>(json));
    } catch (const JsonError& error) {
        Log::Error("HangableItem.LoadExtension: error parsing json: {}", error.what());
    }
}

void HangableItemBase::HangWhenZoneComes(const HangableItemDto& saved) {
    if (!saved.ZoneUGUI.empty())
        StartRoutine(WaitZoneAndTryAttach(saved.ZoneUGUI, saved.AnchorPointPosition.ToVector3()));
}

Routine HangableItemBase::WaitZoneAndTryAttach(std::string zoneUGUI, Vec3 storedPoint) {
    // Rooms bring their items in over several frames, and the hook may come after what hangs on it. An item that has
    // been put somewhere else meanwhile has a new record, and hangs there no more.
    const auto record = Self().PersistenceHandler() ? Self().PersistenceHandler()->ItemData() : nullptr;
    const auto isStillWaiting = [&] {
        return !Self().PersistenceHandler() || Self().PersistenceHandler()->ItemData() == record;
    };
    Ref<ItemView> hook;
    while (!(hook = Self().GetBuildingController()->FindItemInRoomByGUID(Self().CurrentRoom(), zoneUGUI))) {
        co_await NextFrame();
        if (!isStillWaiting() || Self().InputHandler()->IsDragging()) co_return;
    }
    const auto zone = hook->GetComponent<HangingZone>();
    if (!zone || !zone->TryAttachItem(*this, storedPoint)) {
        Log::Warning("[HangableItem] ERROR trying to attach item from persistency data.");
    }
}

}  // namespace mimsy

// What a character holds and wears.
#include <algorithm>

#include "characters/expressions/CharacterExpressionHandler.h"
#include "characters/expressions/ObjectWithMenuEntries.h"
#include "characters/views/CharacterAnimationsHandler.h"
#include "characters/views/CharacterView.h"
#include "characters/views/ItemToss.h"
#include "engine/core/Log.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/tween/Tweens.h"
#include "houses/dropping/ItemDropHandler.h"
#include "houses/house/BuildingControl.h"
#include "houses/persistence/ItemRecords.h"
#include "houses/rooms/RoomController.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"
#include "houses/views/ViewRenderingHandler.h"

namespace mimsy {

using namespace engine;

namespace {

// Null for a free slot, and also for one whose item has since been taken elsewhere, even while
// AttachedItem still points at it.
Ref<ItemView> ItemIn(const BoneSlot& slot) {
    return CharacterView::IsSlotOcuppied(slot) ? slot.AttachedItem->GetComponent<ItemView>() : nullptr;
}

/// An item that has never been put down, such as one handed straight from the drawer, has no record, and would be gone
/// at the next visit. It is filed where it would land if the character let go of it.
void FileAtFeet(ItemView& item, const CharacterView& character) {
    const auto house = character.GetBuildingController();
    const Vec3 feet = character.GetObject().Position();
    const auto room = house ? house->GetRoomAtPosition(feet) : nullptr;
    if (!room) return Log::Error("No room under {} for the item that it takes", character.GetObject().Name());
    Object& object = item.GetObject();
    const Vec3 held = object.Position();
    // The item stands at its landing place only while it is filed, and then goes back to where it
    // was held. Its own depth is kept: only x and y come from the feet.
    object.SetPosition(Vec3(feet.x, LandingHeight(feet.y), held.z));
    FileWithContents(item, room->RoomID());
    object.SetPosition(held);
}

/// Puts the item's grip on the slot. It takes on the slot's scale, which is how a hat comes to fit a large head.
void PoseIn(Object& slot, const ItemView& item) {
    const Ref<Object> pivot = item.CustomPivot();
    const Vec3 scale = item.RenderingHandler()->OriginalScale();
    // Undoing the pivot's own turn lines the grip up with the slot, and moving by minus the turned
    // grip brings it to the slot's origin. With a pivot at (1, 0), a scale of 2 and a turn of 90
    // degrees, the grip is (2, 0), turns back to (0, -2), and the item goes to (0, 2).
    const Quat rotation = pivot ? glm::inverse(pivot->LocalRotation()) : FromAngle(0);
    const Vec3 grip = pivot ? pivot->LocalPosition() * scale : Vec3();

    Object& object = item.GetObject();
    object.SetParent(&slot, Keep::LocalPose);
    object.SetLocalScale(scale);
    object.SetLocalRotation(rotation);
    object.SetLocalPosition(-(rotation * grip));
}

}  // namespace

// The pointer alone does not count: the item must still hang directly under the slot's transform.
// A slot can thus be free with AttachedItem set, and the next attachment overwrites it.
bool CharacterView::IsSlotOcuppied(const BoneSlot& slot) {
    // One drop can reach an appliance too, which then takes the item from under the character's nose.
    return slot.AttachedItem && slot.AttachedItem->Parent() == slot.Transform;
}

bool CharacterView::IsSlotOcuppied(const std::string& bone) const {
    const auto slot = std::ranges::find(_boneSlots, bone, &BoneSlot::BoneName);
    return slot != _boneSlots.end() && IsSlotOcuppied(*slot);
}

// Compares addresses, so the slot must be an element of _boneSlots itself; a copy is never a hand.
bool CharacterView::IsHandSlot(const BoneSlot& slot) const {
    return &slot == &_boneSlots[0] || &slot == &_boneSlots[1];
}

// Gives the second hand only when it alone is full. The result is therefore occupied exactly when
// at least one hand is, which is how FindFreeHand and TryAttachItem ask about both at once.
const BoneSlot& CharacterView::HandSlot() const {
    return !IsSlotOcuppied(_boneSlots[0]) && IsSlotOcuppied(_boneSlots[1]) ? _boneSlots[1] : _boneSlots[0];
}

bool CharacterView::HasAttachedItem() const {
    return std::ranges::any_of(_boneSlots, [](const BoneSlot& slot) { return IsSlotOcuppied(slot); });
}

// None stands for every slot here, not for no slot. The span looks into _boneSlots, so changes
// made through it reach the character.
std::span<BoneSlot> CharacterView::SlotsOf(GenericBone boneType) {
    switch (boneType) {
        case GenericBone::None: return _boneSlots;
        case GenericBone::Hand: return std::span(_boneSlots).first(kHandCount);
        case GenericBone::Head: return std::span(_boneSlots).subspan(kHeadSlot, 1);
    }
    return {};
}

std::vector<Ref<ItemView>> CharacterView::HeldItems() const {
    std::vector<Ref<ItemView>> items;
    for (const BoneSlot& slot : _boneSlots) {
        if (const auto item = ItemIn(slot)) items.push_back(item);
    }
    return items;
}

void CharacterView::ShowBoneSlots(bool show) {
    for (const auto& item : HeldItems()) item->GetObject().SetActive(show);
}

std::vector<Ref<ObjectWithMenuEntries>> CharacterView::GetHeldObjectEntries() const {
    std::vector<Ref<ObjectWithMenuEntries>> entries;
    for (const auto& item : HeldItems()) {
        if (const auto own = item->GetComponent<ObjectWithMenuEntries>()) entries.push_back(own);
    }
    return entries;
}

// A full head slot refuses the item, whereas a full hand is emptied first. Any other bone type is
// refused.
bool CharacterView::TryAttachItem(GenericBone boneType, ItemView& item) {
    BoneSlot* slot = nullptr;
    if (boneType == GenericBone::Head && !IsSlotOcuppied(HeadSlot())) {
        slot = &_boneSlots[kHeadSlot];
    } else if (boneType == GenericBone::Hand) {
        // If Release finds no room, the old item stays in the hand, FindFreeHand then gives null,
        // and the new item is refused.
        if (IsSlotOcuppied(HandSlot())) DettachAndDropItem();
        slot = FindFreeHand(item.UseCharacterRotation());
    }
    if (slot) AttachToSlot(*slot, item);
    return slot != nullptr;
}

// Unlike the overload above, this never drops anything to make way. The name must be that of a
// free hand, but FindFreeHand decides which hand takes the item, and refuses when the other one is
// full.
bool CharacterView::TryAttachItem(const std::string& bone, ItemView& item) {
    const auto named = std::ranges::find(_boneSlots, bone, &BoneSlot::BoneName);
    if (named == _boneSlots.end() || IsSlotOcuppied(*named) || !IsHandSlot(*named)) return false;

    if (const auto follower = named->SkeletonBone.As<BoneFollower>()) {
        follower->SetFollowsRotation(item.UseCharacterRotation());
    }
    BoneSlot* hand = FindFreeHand(item.UseCharacterRotation());
    if (hand) AttachToSlot(*hand, item);
    return hand != nullptr;
}

// The hands hold one item between them: with either one full there is no free hand. Otherwise
// `rotation` picks the first hand, and its absence the second.
BoneSlot* CharacterView::FindFreeHand(bool rotation) {
    return IsSlotOcuppied(HandSlot()) ? nullptr : &_boneSlots[rotation ? 0 : 1];
}

void CharacterView::AttachToSlot(BoneSlot& slot, ItemView& item) {
    // A fall that is still running would go on moving the item after it is posed in the slot.
    tween::KillAll(item.GetObject());
    if (item.PersistencyDisabled()) FileAtFeet(item, *this);
    // Over a seated character the item was being aimed at the seat.
    item.GetItemDropHandler()->SetCurrentStorageHandler(nullptr);
    slot.AttachedItem = &item.GetObject();
    PoseIn(*slot.Transform, item);
    item.InputHandler()->OnBeginDrag.Subscribe(*this, [this] { DeattachItem(); });
    // Raised last, when both the pointer and the parent are set and the slot already counts as
    // occupied.
    OnAttachObject.Raise(&item);
}

void CharacterView::DeattachItem() {
    // Listed before the release, since Release clears the slots and they could no longer tell what
    // fell out of them.
    const auto held = HeldItems();
    DeattachItem(GenericBone::None, true);
    for (const auto& item : held) {
        // An item that Release could not place is still within the character and stays there, and
        // a dragged one belongs to the finger. Only what is left over falls.
        const bool isLeftInTheAir =
            item && !item->GetObject().IsWithin(GetObject()) && !item->InputHandler()->IsDragging();
        if (isLeftInTheAir) TossToFloor(*item, GetObject().Position().y);
    }
}

void CharacterView::DettachAndDropItem() {
    if (HasAttachedItem()) DeattachItem();
}

// Only lets go: nothing falls from here, so the caller decides what becomes of the items. The
// expression entries are reset for empty slots too.
void CharacterView::DeattachItem(GenericBone boneType, bool setIdleAnimation) {
    for (BoneSlot& slot : SlotsOf(boneType)) {
        if (ItemIn(slot)) Release(slot, setIdleAnimation);
        CharacterExpressionHandler::ResetExpressionEntriesBuffer();
    }
}

// The slot must hold an item, as the caller has checked.
void CharacterView::Release(BoneSlot& slot, bool setIdleAnimation) {
    const Ref<ItemView> item = ItemIn(slot);
    const Vec3 position = item->GetObject().Position();
    Log::Info("Deattaching item at position: {}", position);

    // An item that stays in the hand stays hooked to its drag start, so that a finger can still take it from there.
    const auto house = GetBuildingController();
    if (!house) return Log::Error("BuildingController is null!");
    auto room = house->GetRoomByPosition(position);
    // The item may be held out over a spot that belongs to no room, so the character's own
    // position is the second choice.
    if (!room) room = house->GetRoomAtPosition(GetObject().Position());
    if (!room) return Log::Error("No room found at position {}", position);

    item->InputHandler()->OnBeginDrag.UnsubscribeAll(*this);
    item->GetObject().SetParent(room->ItemsContainer());
    // In the slot the item took on the slot's scale, which it must not carry into the room.
    item->GetObject().SetLocalScale(item->RenderingHandler()->OriginalScale());
    // Cleared before the event, so that listeners find the slot free and the item already in its
    // room.
    slot.AttachedItem = nullptr;
    if (setIdleAnimation) _animationsHandler->SetIdleAnimation(CharacterAnimationsHandler::kBodyTrack);
    OnDeattachObject.Raise(item);
}

// Needs no room and raises no OnDeattachObject. An item that has moved to another parent is
// skipped, and so is not removed with the character's things.
void CharacterView::DeleteAttachedItems() {
    for (BoneSlot& slot : _boneSlots) {
        const auto item = ItemIn(slot);
        if (!item) continue;
        RemoveWithContents(*item);
        slot.AttachedItem = nullptr;
    }
}

}  // namespace mimsy

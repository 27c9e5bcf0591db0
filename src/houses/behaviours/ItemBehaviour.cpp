#include "houses/behaviours/ItemBehaviour.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "houses/dropping/DefaultDropStrategy.h"
#include "houses/dropping/ItemDropHandler.h"
#include "houses/dropping/PropDropStrategy.h"
#include "houses/house/BuildingControl.h"
#include "houses/persistence/ItemPersistenceHandler.h"
#include "houses/persistence/ItemRecords.h"
#include "houses/rooms/RoomController.h"
#include "houses/spawning/ItemGeneratorManager.h"
#include "houses/storage/ItemStorageHandler.h"
#include "houses/views/ItemRenderingHandler.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"

namespace mimsy {

using namespace engine;

namespace {

/// Between this item and one that is put down beside it.
constexpr float kGap = 0.15f;
/// How long something made in an item's place takes to pop in.
constexpr float kPopInSeconds = 0.2f;
/// Above this item's base, so that a spot beside it finds the surface that it stands on.
constexpr float kAboveBase = 0.3f;

/// Ends whatever the item's drop was about to do with it.
void HoldDrop(ItemView& item) {
    const auto handler = item.GetItemDropHandler();
    if (const auto strategy = handler->DropStrategy()) strategy->CancelFlight();
    handler->SetBehaviourDisabled(true);
}

/// Whether the item lay at rest, and was filed there, when its drag began.
bool BeganAtRest(const ItemView& item) {
    return !item.PersistencyDisabled() && item.PersistenceHandler() && item.PersistenceHandler()->ItemData();
}

/// The item takes no more of the drop that brought it here, which would send it off again, and is free once it has
/// landed: to be merged with, say.
void SitOutRestOfDrop(ItemView& item) {
    const auto handler = item.GetItemDropHandler();
    handler->SetBehaviourDisabled(true);
    // The subscription has an owner of its own, so that it can end without taking the item's others along.
    const auto& once = item.Make<Entity>();
    handler->OnLanded.Subscribe(once, [&item, &once] {
        item.GetItemDropHandler()->SetBehaviourDisabled(false);
        item.Discard(&once);
    });
}

}  // namespace

void ItemBehaviour::Describe(Schema<ItemBehaviour>& schema) { schema.Extends<Component>(); }

void ItemBehaviour::OnCreate() {
    _itemView = GetComponent<ItemView>();
    if (!_itemView) Log::Error("Please add an ItemView on this object");
    // The view may not have found its partners yet.
    if (const auto input = GetComponent<ViewInputHandler>()) input->OnPress.Subscribe(*this, [this] { OnTouched(); });
}

ItemView& ItemBehaviour::Self() const { return *_itemView; }

void ItemBehaviour::TakeAway(ItemView& item, bool save) {
    HoldDrop(item);
    RemoveWithContents(item, save);
    item.GetObject().Destroy();
}

void ItemBehaviour::PutBack(ItemView& refused) const {
    refused.InputHandler()->SetInputEnabled(true);  // after Hold
    const auto strategy = refused.GetItemDropHandler()->DropStrategy();
    if (!BeganAtRest(refused) || !strategy || !strategy->ReturnToStart()) {
        refused.GetObject().SetPosition(SpotBeside(refused));
        refused.GetItemDropHandler()->PutDownAfresh();
    }
    SitOutRestOfDrop(refused);
}

Vec3 ItemBehaviour::SpotBeside(const ItemView& item) const {
    const Rect self = Self().DropHandler()->ItemBounds();
    const Rect other = item.DropHandler()->ItemBounds();
    const float pivotToCentre = other.Center().x - item.GetObject().Position().x;
    const float reach = other.Width() / 2 + kGap;
    const Rect view = Camera::Main()->View();

    const float left = self.min.x - reach;
    const float right = self.max.x + reach;
    const bool leftHasMoreRoom = left - view.min.x > view.max.x - right;
    const float x = (leftHasMoreRoom ? left : right) - pivotToCentre;
    return {x, Self().GetObject().Position().y + kAboveBase, item.GetObject().Position().z};
}

bool ItemBehaviour::IsShutAwayItself() const {
    const auto storage = Self().GetItemDropHandler()->CurrentStorageHandler();
    return storage && storage->IsHidden(Self());
}

void ItemBehaviour::SetTouchable(bool touchable) const { Self().InputHandler()->SetInputEnabled(touchable); }

void ItemBehaviour::PutOutOfReach() const {
    SetTouchable(false);
    if (const auto outline = GetComponent<PolygonCollider>()) outline->SetEnabled(false);
}

void ItemBehaviour::MakeBeside(Ref<ItemModelData> kind, Vec3 position, OnMade onMade) {
    const auto ifStillHere = [self = Ref<ItemBehaviour>(this), onMade = std::move(onMade)](Ref<ItemView> item) {
        if (self && onMade) onMade(item);
    };
    ItemGeneratorManager::GenerateItem(position, Self().CurrentRoom(), Self().GetBuildingController(), kind,
                                       ifStillHere, true);
}

void ItemBehaviour::MakeInPlace(const AssetLink<Object>& kind, OnMade onMade, Leaving leaving) {
    const Placement placement{
        .parent = GetObject().Parent(), .position = GetObject().Position(), .rotation = FromAngle(0)};
    const auto made = [this, kind, onMade = std::move(onMade), leaving](Ref<Object> object) {
        const auto item = object ? object->GetComponent<ItemView>() : nullptr;
        if (!item) {
            Log::Error("{} is no item, and cannot come out of {}", kind.Path(), GetObject().Name());
            return Destroy(object);
        }
        SetInPlace(*item, leaving);
        if (onMade) onMade(item);
    };
    Assets::InstantiateLater(*this, kind, placement, made);
}

void ItemBehaviour::SetInPlace(ItemView& item, Leaving leaving) {
    // Bound to the house at once, since whatever a finger does to it needs one; touchable only once it is saved.
    item.InitializeItem(Self().CurrentRoom(), Self().GetBuildingController(),
                        {.disableItemPersistency = true, .forceNewGUID = true});
    item.InputHandler()->SetInputEnabled(false);
    item.GetItemDropHandler()->DropStrategy()->SetIgnoreStartPosition(false);

    const auto& own = *Self().GetItemDropHandler();
    const auto strategy = item.GetItemDropHandler()->GetPropDropStrategy();
    if (const auto storage = own.CurrentStorageHandler(); storage && strategy) {
        item.GetItemDropHandler()->SetCurrentStorageHandler(storage, own.CurrentSurface());
        strategy->AddToStorage(true);
    } else {
        // A storage orders what it holds by itself.
        item.GetRenderingHandler()->SetSortingOrder(Self().GetRenderingHandler()->SortingOrder());
    }

    // Whatever its drop was about to do, it would file this item again.
    HoldDrop(Self());
    if (leaving == Leaving::Goes) {
        Self().GetItemDropHandler()->LeaveStorage();
        GetObject().SetActive(false);
    }

    Object& body = item.GetObject();
    const Vec3 fullSize = body.LocalScale();
    body.SetLocalScale(0.0f);
    const auto takePlace = [self = Ref<ItemBehaviour>(this), &item, room = Self().CurrentRoom(), leaving] {
        if (self) {
            RemoveWithContents(self->Self(), /*save=*/false);
            // What lingers is no longer kept.
            self->Self().SetPersistencyDisabled(true);
        }
        FileWithContents(item, room);
        item.InputHandler()->SetInputEnabled(true);
        if (self && leaving == Leaving::Goes) self->GetObject().Destroy();
    };
    tween::Scale(item, body, fullSize, kPopInSeconds).Ease(Ease::OutBack).OnComplete(takePlace);
}

void ItemBehaviour::Hold(ItemView& item) const {
    HoldDrop(item);
    item.GetItemDropHandler()->LeaveStorage();
    item.InputHandler()->SetInputEnabled(false);
}

void ItemBehaviour::ShutAway(ItemView& item) const {
    Hold(item);
    item.GetObject().SetParent(&GetObject());
    item.GetObject().SetActive(false);
}

Object& ItemBehaviour::RoomItems() const {
    return *Self().GetBuildingController()->GetRoomByIndex(Self().CurrentRoom())->ItemsContainer();
}

void ItemBehaviour::GiveBack(ItemView& item, Vec3 offset) const {
    Object& body = item.GetObject();
    body.SetParent(&RoomItems());
    body.SetPosition(GetObject().Position() + offset);
    body.SetActive(true);
    ItemGeneratorManager::PopAndHop(item, [&item] {
        item.InputHandler()->SetInputEnabled(true);
        item.GetItemDropHandler()->PutDownAfresh();
    });
}

void ItemBehaviour::HandBack(ItemView& item) const {
    item.GetObject().SetParent(&RoomItems());
    item.GetItemDropHandler()->PutDownAfresh();
}

}  // namespace mimsy

/*
 * Makes an item from its prefab in a room, gives it a new GUID and, if asked, an entrance. Control
 * passes through callbacks: GenerateItem returns before the item exists, the finished load calls
 * Welcome, the end of the hop starts the bobbing, and only then is input let in. The first drag
 * ends the bobbing.
 */
#include "houses/spawning/ItemGeneratorManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "houses/dropping/DefaultDropStrategy.h"
#include "houses/dropping/ItemDropHandler.h"
#include "houses/house/BuildingControl.h"
#include "houses/rooms/RoomController.h"
#include "houses/views/DragFeedback.h"
#include "houses/views/ItemRenderingHandler.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"

namespace mimsy {
namespace {

using engine::Ease;
using engine::Log;
using engine::Object;
using engine::Ref;
using engine::Vec3;
namespace tween = engine::tween;

constexpr float kPopSeconds = 0.2f;
constexpr float kHopSeconds = 0.5f;
constexpr float kHopDistance = 1;
constexpr float kHopMargin = 1;
constexpr float kBobHeight = 0.3f;
constexpr float kBobSeconds = 1;

void BobUntilDragged(ItemView& item) {
    Object& body = item.GetObject();
    // Starts from where the hop ended: an item at y = 2 moves between 2 and 2.3 and does not sink
    // below its landing place.
    tween::MoveY(item, body, body.Position().y + kBobHeight, kBobSeconds)
        .Ease(Ease::InOutSine)
        .Forever(engine::LoopMode::Yoyo);
    item.GetRenderingHandler()->StartMergeParticles();

    // The subscription has an owner of its own, so that it can end without taking the item's others along.
    const auto& once = item.Make<engine::Entity>();
    item.InputHandler()->OnBeginDrag.Subscribe(once, [&item, &once] {
        // An endless tween would go on moving the item against the finger.
        tween::KillAll(item.GetObject());
        item.GetRenderingHandler()->StopParticles();
        // Comes last, because it ends the subscription that this lambda belongs to.
        item.Discard(&once);
    });
}

void Welcome(ItemView& item, int roomID, Ref<BuildingControl> house, bool playMergeAnimation) {
    item.InitializeItem(roomID, house, {.disableItemPersistency = true, .forceNewGUID = true});
    item.GetItemDropHandler()->DropStrategy()->SetIgnoreStartPosition(false);
    // A drag during the entrance would pull against its tweens, and nothing would stop them yet:
    // BobUntilDragged subscribes only after the hop.
    item.InputHandler()->SetInputEnabled(!playMergeAnimation);
    if (!playMergeAnimation) return;
    ItemGeneratorManager::CreateMergeAppearanceAnimation(item, [&item] { item.InputHandler()->SetInputEnabled(true); });
}

}  // namespace

void ItemGeneratorManager::GenerateItem(Vec3 position, int roomID, Ref<BuildingControl> house,
                                        Ref<ItemModelData> itemData, OnSpawned onComplete, bool playMergeAnimation,
                                        std::function<void()> onFailure) {
    if (!itemData || !house) {
        Log::Warning("ItemGenerator: itemData o buildingControl es null.");
        if (onFailure) onFailure();
        return;
    }
    const engine::Placement placement{.parent = house->GetRoomByIndex(roomID)->ItemsContainer(),
                                      .position = position,
                                      .rotation = engine::FromAngle(0)};
    engine::Assets::InstantiateLater(*house, itemData->Prefab, placement, [=](Ref<Object> made) {
        if (const auto item = made ? made->GetComponent<ItemView>() : nullptr) {
            Welcome(*item, roomID, house, playMergeAnimation);
            if (onComplete) onComplete(item);
            return;
        }
        // A prefab that loads without an ItemView counts as a failure too, and its object must not
        // stay in the room.
        Log::Error("ItemGenerator: error al instanciar {}.", itemData->Prefab.Path());
        engine::Destroy(made);
        if (onFailure) onFailure();
    });
}

void ItemGeneratorManager::CreateMergeAppearanceAnimation(ItemView& item, std::function<void()> onReady) {
    if (const auto feedback = item.GetComponent<DragFeedback>()) feedback->ShowShadow(false);
    // BobUntilDragged goes first, so that its subscription stands when onReady lets the finger in.
    PopAndHop(item, [&item, onReady = std::move(onReady)] {
        BobUntilDragged(item);
        if (onReady) onReady();
    });
}

void ItemGeneratorManager::PopAndHop(ItemView& item, std::function<void()> onHopped) {
    Object& body = item.GetObject();
    item.GetRenderingHandler()->SetDraggingLayer();

    tween::PopIn(item, body, kPopSeconds);

    const Vec3 landing = GetSafeOffsetPosition({body.Position().x, body.Position().y, 0}, kHopDistance, kHopMargin);
    // Runs together with the pop: the item has its size after 0.2 seconds and lands after 0.5,
    // which is when onHopped is called.
    tween::Move(item, body, landing, kHopSeconds).OnComplete(std::move(onHopped));
}

Vec3 ItemGeneratorManager::GetSafeOffsetPosition(Vec3 originalPosition, float marginDistance, float securityMargin) {
    // The view shrunk by the margin. With a safe area from -8 to 8 across and -4 to 4 up, a step
    // of 1 from (0, 3.5) would end at 4.5, so it goes left to (-1, 3.5).
    const engine::Rect safe = engine::Camera::Main()->View().Grown(-securityMargin);
    const Vec3 across{marginDistance, 0, 0};
    const Vec3 up{0, marginDistance, 0};
    if (originalPosition.y + marginDistance <= safe.max.y) return originalPosition + up;
    if (originalPosition.x - marginDistance >= safe.min.x) return originalPosition - across;
    if (originalPosition.y - marginDistance >= safe.min.y) return originalPosition - up;
    if (originalPosition.x + marginDistance <= safe.max.x) return originalPosition + across;
    // Reached only when the safe area is less than two steps wide and high.
    return originalPosition - across;
}

}  // namespace mimsy

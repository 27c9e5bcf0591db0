/*
 * Merges a dropped item with the nearest free one that it overlaps, if the house knows a result
 * for the two. OnDrop picks the partner, PerformMerge shrinks both and asks for the result to be
 * generated, and the answer arrives later through a callback. Settle then uses up or brings back
 * each input, while CallOff restores both if the generation failed. Throughout, the dragged item's
 * handler leads and holds the partner, and disabled input marks both as busy.
 */
#include "houses/merging/MergeHandler.h"

#include <algorithm>
#include <utility>

#include "app/effects/FXManager.h"
#include "app/save/UserInfo.h"
#include "engine/core/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Queries.h"
#include "engine/tween/Tweens.h"
#include "houses/dropping/ItemDropHandler.h"
#include "houses/dropping/PropDropStrategy.h"
#include "houses/house/BuildingControl.h"
#include "houses/merging/IDrinkable.h"
#include "houses/persistence/ItemRecords.h"
#include "houses/rooms/RoomController.h"
#include "houses/spawning/ItemGeneratorManager.h"
#include "houses/storage/ItemStorageHandler.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"
#include "houses/views/ViewRenderingHandler.h"

namespace mimsy {

using namespace engine;

namespace {

// Settle waits for just as long as Shrink takes, so both use this one value.
constexpr float kScaleSeconds = 0.25f;

std::string NameOr(const Ref<ItemStorageHandler>& storage, const char* none) {
    return storage ? storage->GetObject().Name() : none;
}

}  // namespace

ENGINE_REGISTER(MergeHandler);

void MergeHandler::Describe(Schema<MergeHandler>& schema) {
    schema.Extends<Component>()
        .Field("destroyOnMerge", &MergeHandler::_destroyOnMerge)
        .Shown("EnableMerge", &MergeHandler::_enableMerge);
}

void MergeHandler::OnStart() {
    _itemView = GetComponent<ItemView>();
    _dropHandler = GetComponent<ItemDropHandler>();
    NoteStorage();
    // An item that is pulled out of the drawer is in the air before its first frame.
    _initialDragPosition = GetObject().Position();

    const auto input = GetComponent<ViewInputHandler>();
    input->OnEndDrag.Subscribe(*this, &MergeHandler::OnDrop, end_drag::kMerge);
    // Only the position is noted here. `_storage` keeps its value from the last rest, since by now
    // the item may have left its container.
    input->OnBeginDrag.Subscribe(*this, [this] { _initialDragPosition = GetObject().Position(); });
}

// If the dragged item goes in the middle of a merge, nobody else would restore the partner, which
// is shrunk and has its input disabled. After the merge is settled `_partner` is empty, and
// nothing happens here.
void MergeHandler::OnDestroy() {
    if (_partner && !_partner->IsBeingDestroyed()) _partner->GrowBack();
}

void MergeHandler::OnDrop() {
    Log::Info("🧪 [OnDrop] Iniciado");
    // The same drop may have thrown it away, cooked it, or put it into somebody's hand.
    if (!CheckMergeable() || !IsFree()) return;

    if (const auto partner = FindPartner()) {
        // A full glass on either side ends the attempt; the next nearest candidate is not tried.
        if (IsFullGlass() || partner->IsFullGlass()) return;
        Log::Info("🎯 [OnDrop] Iniciando merge con: {}", partner->GetObject().Name());
        PerformMerge(*partner);
    } else {
        NoteStorage();
        Log::Info("📦 [OnDrop] No se encontró merge válido. Item se considera almacenado en: {}",
                  NameOr(_storage, "null"));
    }
    Log::Info("✅ [OnDrop] Finalizado");
}

// A missing house leaves the flag alone, so the next drop asks again. Only a plain no from the
// house switches merging off, and it then spares later drops the question.
bool MergeHandler::CheckMergeable() {
    if (!_enableMerge) {
        Log::Info("⛔ [OnDrop] EnableMerge es false (antes de verificar IsMergeable)");
        return false;
    }
    const auto house = _itemView->GetBuildingController();
    if (!house) {
        Log::Error("❌ [OnDrop] GetBuildingController() devolvió null");
        return false;
    }
    _enableMerge = house->IsMergeable(_itemView->ItemModelData());
    Log::Info("✅ [OnDrop] IsMergeable = {}", _enableMerge);
    if (!_enableMerge) Log::Info("⛔ [OnDrop] EnableMerge es false tras verificar IsMergeable");
    return _enableMerge;
}

// Distance alone decides, not the recipes: a nearest neighbour that has no recipe with this item
// is still returned, and PerformMerge then finds no result.
Ref<MergeHandler> MergeHandler::FindPartner() const {
    Log::Info("🔍 [OnDrop] Comprobando colliders solapados");
    const auto colliders = physics::Overlapping(*_dropHandler->InputBoundsCollider());
    Log::Info("✅ [OnDrop] OverlapCollider encontró {} colliders", colliders.size());

    std::vector<Ref<MergeHandler>> candidates;
    for (const auto& collider : colliders) {
        if (const auto candidate = CandidateOf(collider)) candidates.push_back(candidate);
    }
    Log::Info("✅ [OnDrop] Colliders válidos tras filtro: {}", candidates.size());

    // On a crowded table, the child means the one that the item is most squarely on.
    const Vec2 center = _dropHandler->ItemBounds().Center();
    const auto nearest = std::ranges::min_element(candidates, {}, [center](const Ref<MergeHandler>& each) {
        return Distance(center, each->_dropHandler->ItemBounds().Center());
    });
    // With no candidates, min_element returns the end, which must not be dereferenced.
    return nearest != candidates.end() ? *nearest : nullptr;
}

// The handler has to sit on the collider's own object. Only polygon colliders count, and things
// held inside the dragged item are left out, so that a container does not merge with its contents.
Ref<MergeHandler> MergeHandler::CandidateOf(const Ref<Collider>& collider) const {
    Object& other = collider->GetObject();
    const auto handler = other.GetComponent<MergeHandler>();
    Log::Info("➡️ [OnDrop] Collider: {}, tipo: {}, tiene MergeHandler: {}, mismo root: {}", other.Name(),
              collider->Class().name, bool(handler), &other.Root() == &GetObject().Root());
    const bool isOutlineOfOther = collider.As<PolygonCollider>() && !other.IsWithin(GetObject());
    return isOutlineOfOther && handler && handler->IsFree() ? handler : nullptr;
}

// `_itemView` is empty until OnStart, so an item that has not started yet is not free. Nor is one
// in the middle of a merge, because Shrink disables its input, or one that another finger is
// dragging.
bool MergeHandler::IsFree() const {
    if (!_itemView || _dropHandler->IsTaken()) return false;
    const auto input = _itemView->InputHandler();
    return input->InputEnabled() && !input->IsDragging();
}

bool MergeHandler::IsFullGlass() const {
    const auto glass = GetComponent<IDrinkable>();
    return glass && glass->IsGlassFill();
}

// Looks at the direct parent only. An item that lies loose in a room gets an empty storage, and
// ReturnToStart relies on that.
void MergeHandler::NoteStorage() {
    const auto parent = GetObject().Parent();
    _storage = parent ? parent->GetComponent<ItemStorageHandler>() : nullptr;
}

void MergeHandler::PerformMerge(MergeHandler& partner) {
    const auto kind = _itemView->ItemModelData();
    const auto partnerKind = partner._itemView->ItemModelData();
    Log::Info("🧪 [PerformMerge] Iniciado con '{}' y '{}'", GetObject().Name(), partner.GetObject().Name());
    Log::Info("🔍 [PerformMerge] Buscando resultado de merge entre '{}' y '{}'", kind->Name(), partnerKind->Name());

    const auto result = _itemView->GetBuildingController()->GetMergeResult(kind, partnerKind);
    // Both kinds can be in recipes without there being one for this pair. The drop then counts as
    // an ordinary landing, and nothing has been shrunk yet.
    if (!result) {
        Log::Warning("❌ [PerformMerge] Resultado de merge no encontrado. Mostrando como almacenado.");
        NoteStorage();
        return Log::Info("📦 [PerformMerge] Item se considera almacenado en: {}", NameOr(_storage, "null"));
    }
    Log::Info("✅ [PerformMerge] Resultado de merge encontrado: '{}'", result->Name());

    // Set before anything is shrunk, so that OnDestroy can restore the partner from here on;
    // SpawnResult reads it too.
    _partner = &partner;
    // Landing would file it at the size that it has shrunk to.
    _dropHandler->DropStrategy()->CancelFlight();
    Shrink();
    partner.Shrink();

    // The particles burst at the partner's centre, while the result is generated at the dragged
    // item's own position.
    const Vec2 burst = partner._dropHandler->ItemBounds().Center();
    Log::Info("✨ [PerformMerge] Instanciando FX en posición: {}", burst);
    if (const auto effects = FXManager::Get()) effects->MergeParticles(burst);

    Log::Info("🛠 [PerformMerge] Generando nuevo item '{}' en posición: {}", result->Name(), GetObject().Position());
    OnItemsMerged.Raise(kind, partnerKind);
    SpawnResult(result);
}

// The answer may come after this item is gone, so both callbacks test their reference before
// starting a routine. The partner's name is copied now because the partner may be gone by then as
// well.
void MergeHandler::SpawnResult(Ref<ItemModelData> result) {
    const auto onSpawned = [self = Ref(this), partnerName = _partner->GetObject().Name()](Ref<ItemView> made) {
        Log::Info("✅ [PerformMerge] Callback de generación recibida. Llamando a OnInstanceSuccess con '{}' y '{}'",
                  made->GetObject().Name(), partnerName);
        if (self) self->StartRoutine(self->Settle());
    };
    const auto onFailure = [self = Ref(this)] {
        if (self) self->StartRoutine(self->CallOff());
    };
    ItemGeneratorManager::GenerateItem(GetObject().Position(), _itemView->CurrentRoom(),
                                       _itemView->GetBuildingController(), result, onSpawned, true, onFailure);
}

// Each side follows its own flag: if the dragged item's is false and the partner's true, the
// partner is used up and the dragged item goes back to its start. A partner that was destroyed in
// the meantime is skipped.
Routine MergeHandler::Settle() {
    co_await Seconds(kScaleSeconds);
    // Emptied before anything is consumed. Otherwise the OnDestroy that follows this item's own
    // Consume would still find a partner to grow back.
    if (const auto partner = std::exchange(_partner, nullptr)) {
        partner->_destroyOnMerge ? partner->Consume() : partner->GrowBack();
    }
    _destroyOnMerge ? Consume() : ReturnToStart();
    // One write for both, so that an interruption never leaves half a merge.
    UserInfo::SaveUserData();
}

Routine MergeHandler::CallOff() {
    if (const auto partner = std::exchange(_partner, nullptr)) partner->GrowBack();
    GrowBack();
    // Waits for full size, since putting it down while it is small would file the wrong scale.
    // This makes up for the landing that PerformMerge cancelled.
    co_await _scaling;
    _dropHandler->PutDownAfresh();
}

void MergeHandler::Shrink() {
    // This also keeps it out of a second merge.
    _itemView->InputHandler()->SetInputEnabled(false);
    _scaling = tween::Scale(*this, GetObject(), 0.0f, kScaleSeconds);
}

// Input comes back only when the growing is done, so until then the item can be neither merged nor
// picked as a partner.
void MergeHandler::GrowBack() {
    const auto storage = _dropHandler->CurrentStorageHandler();
    // An item hidden in its container stays at zero size, or it would show through a closed one.
    const bool isShutAway = storage && storage->IsHidden(*_itemView);
    const Vec3 size = isShutAway ? Vec3(0) : _itemView->RenderingHandler()->OriginalScale();
    // A failure can arrive while the item is still shrinking, and two tweens would then pull at
    // the same scale.
    _scaling.Kill();
    _scaling = tween::Scale(*this, GetObject(), size, kScaleSeconds).Ease(Ease::OutBounce).OnComplete([this] {
        _itemView->InputHandler()->SetInputEnabled(true);
        // Its record may have been written while it was small.
        _itemView->SaveCurrentState();
    });
}

// Leaves the saving to Settle, which writes once for both items.
void MergeHandler::Consume() {
    RemoveWithContents(*_itemView, false);
    GetObject().Destroy();
}

// Takes the item out of wherever the drop put it before moving it back. It returns into its old
// container only if that still exists and the item has a prop strategy; otherwise it lies loose at
// the place where the drag began.
void MergeHandler::ReturnToStart() {
    Log::Info("MERGE ITEM STORAGE: {}", NameOr(_storage, ""));
    _dropHandler->LeaveStorage();
    GetObject().SetPosition(_initialDragPosition);

    const auto house = _itemView->GetBuildingController();
    PropDropStrategy* strategy = _dropHandler->GetPropDropStrategy();
    const auto container = _storage && strategy ? _storage->GetComponent<ItemView>() : nullptr;
    // The container's own room is used, because a position near a boundary could fall into a
    // neighbouring one. For a loose item GetRoomAtPosition falls back to the nearest room.
    const auto room =
        container ? house->GetRoomByIndex(container->CurrentRoom()) : house->GetRoomAtPosition(_initialDragPosition);
    GetObject().SetParent(room->ItemsContainer());
    if (container) {
        // Has to come before GrowBack, which asks the current storage whether the item is hidden.
        _dropHandler->SetCurrentStorageHandler(_storage);
        strategy->AddToStorage(true);
    }
    FileWithContents(*_itemView, room->RoomID(), false);
    GrowBack();
}

}  // namespace mimsy

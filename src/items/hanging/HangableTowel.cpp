/*
 * Keeps two flags, folded and hanging, and turns them into an animation, cloth inertia and an open
 * or closed top. The methods that change a flag do so first and then call RenderTowel, which reads
 * both. Hooks and drags are the base class's work: it calls Detach when a drag begins, TryAttatch
 * when it ends, and AttachTo is reached through the hook that accepts the towel. The record holds
 * both flags beside the base's saved place.
 */
#include "items/hanging/HangableTowel.h"

#include <algorithm>

#include "app/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Json.h"
#include "houses/dropping/ItemDropHandler.h"
#include "houses/storage/ItemStorageHandler.h"
#include "houses/views/ItemView.h"
#include "items/animated/ItemSkeleton.h"
#include "items/animated/SkeletonCollisionResizerHandler.h"
#include "items/common/FindOwn.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(HangableTowel);

void HangableTowel::Describe(Schema<HangableTowel>& schema) {
    schema.Extends<HangableItemBase>()
        .Field("skeletonGraphic", &HangableTowel::_skeletonGraphic)
        .Field("collisionResizerHandler", &HangableTowel::_collisionResizerHandler)
        .Field("pressAnimation", &HangableTowel::_pressAnimation)
        .Field("dropAnimation", &HangableTowel::_dropAnimation)
        .Field("dragAnimation", &HangableTowel::_dragAnimation)
        .Field("foldSound", &HangableTowel::_foldSound)
        .Field("isFolded", &HangableTowel::_isFolded)
        .Shown("isHanging", &HangableTowel::_isHanging)
        .Operation("RenderTowel", &HangableTowel::RenderTowel);
}

void HangableTowel::OnValidate() {
    for (const std::string* animation : {&_pressAnimation, &_dropAnimation, &_dragAnimation}) {
        CheckAnimationOf(*this, *animation);
    }
}

void HangableTowel::OnCreate() {
    // Both references must be found before the base runs: if it hangs the towel at once, AttachTo
    // renders, and a missing skeleton or storage handler is silently passed over there.
    _itemStorageHandler = GetComponent<ItemStorageHandler>();
    if (!_skeletonGraphic) _skeletonGraphic = FindOwn<Skeleton>(GetObject());
    // The base may hang it at once on the anchor that the scene put it on.
    HangableItemBase::OnCreate();
    // A towel that the base did not hang gets its first look here, folded or flat as its field
    // says.
    RenderTowel(true);
}

bool HangableTowel::HoldsSomething() const {
    // An empty reference in the list does not count as something held, so the size of the list
    // alone would not do.
    return _itemStorageHandler && std::ranges::any_of(_itemStorageHandler->StoredItems(),
                                                      [](const auto& item) { return static_cast<bool>(item); });
}

void HangableTowel::OnTouched() {
    // Both are asked because a towel carried by a finger has _isHanging set while IsHung is false.
    if (_isHanging || IsHung() || HoldsSomething()) return;
    _isFolded = !_isFolded;
    RenderTowel(true);
    if (const auto audio = AudioManager::Get()) audio->PlaySound(_foldSound);
    // A towel that is left folded is found folded at the next visit.
    Self().SaveCurrentState();
}

void HangableTowel::Detach() {
    // Folded, it is carried folded, with all that lies on it.
    if (_isFolded) return;
    HangableItemBase::Detach();
    // The base's Detach returns early for a towel on no hook, but the flag is set all the same, so
    // that one picked up from the floor also hangs from the finger.
    _isHanging = true;
    RenderTowel(true);
}

bool HangableTowel::TryAttatch() {
    // No hook is asked, so the end of the drag is not called off and the folded towel drops like
    // any other item.
    if (_isFolded) return false;
    if (HangableItemBase::TryAttatch()) return true;
    // No hook took it, so the flag that Detach set at the start of the drag is cleared and the
    // towel lies flat. On success AttachTo has already set the flag and rendered.
    _isHanging = false;
    RenderTowel(true);
    return false;
}

void HangableTowel::AttachTo(HangingZone& zone, Object& point) {
    HangableItemBase::AttachTo(zone, point);
    // Set here and not in TryAttatch, because hanging from a scene anchor, from a saved record or
    // after a return to the old hook comes through here without a search for hooks.
    _isHanging = true;
    RenderTowel(true);
}

void HangableTowel::RenderTowel(bool recalculateCollider) {
    // Hanging is tested before folded, so with both flags set the towel shows the hanging look and
    // its top is closed.
    if (_isHanging) {
        EnablePhysics(true);
        EnableItemStorage(false);
        ChangeSkeletonAnimation(_dragAnimation, recalculateCollider);
    } else if (_isFolded) {
        EnablePhysics(false);
        EnableItemStorage(true);
        ChangeSkeletonAnimation(_pressAnimation, recalculateCollider);
    } else {
        EnablePhysics(true);
        EnableItemStorage(false);
        ChangeSkeletonAnimation(_dropAnimation, recalculateCollider);
    }
}

void HangableTowel::EnablePhysics(bool enablePhysics) const {
    if (_skeletonGraphic) _skeletonGraphic->SetInertia(enablePhysics ? Vec2(1, 1) : Vec2(0, 0));
}

void HangableTowel::EnableItemStorage(bool enableStorage) const {
    if (!_itemStorageHandler) return;
    const auto& groups = _itemStorageHandler->SurfaceGroups();
    for (int index = 0; index < static_cast<int>(groups.size()); ++index) {
        if (enableStorage) {
            _itemStorageHandler->OpenSurfaceGroupByIndex(index);
            continue;
        }
        // A copy, since each removal changes the list.
        const std::vector<Ref<ItemView>> stored = _itemStorageHandler->StoredItems();
        for (const Ref<ItemView>& item : stored) {
            // Only what lies on this group's surfaces is released before the group closes; an item
            // on the second group stays stored through the first pass and goes in the second. Its
            // handler is cleared too, so that it no longer points at the towel's storage.
            if (item && groups[index].Holds(item->GetItemDropHandler()->CurrentSurface())) {
                _itemStorageHandler->RemoveFromStorage(item, false);
                item->GetItemDropHandler()->SetCurrentStorageHandler(nullptr);
            }
        }
        _itemStorageHandler->CloseSurfaceGroupByIndex(index);
    }
}

void HangableTowel::ChangeSkeletonAnimation(const std::string& animationName, bool recalculateCollider) {
    if (!_skeletonGraphic) return;
    const Ref<TrackEntry> entry = _skeletonGraphic->Play(0, animationName, true);
    if (!recalculateCollider || !_collisionResizerHandler) return;
    // The touch outline fits the new look at once, and then follows its motion after each pass.
    _collisionResizerHandler->RecalculateCollider();
    RefitAfter(entry, _collisionResizerHandler);
}

std::string HangableTowel::SaveExtension() {
    // On no hook, the saved place has an empty GUID, and the flags alone bring the look back.
    return ToJson(TowelDto{.baseData = SavedPlace(), .IsFolded = _isFolded, .IsHanging = _isHanging});
}

void HangableTowel::LoadExtension(const std::string& json) {
    if (json.empty()) return;
    // Parsed into a local first, so that a broken record leaves the towel's flags and look as they
    // were.
    TowelDto saved;
    try {
        saved = FromJson<TowelDto>(json);
    } catch (const JsonError& error) {
        Log::Error("TowelPersistencyExtension.LoadExtension: error parseando json: {}", error.what());
        return;
    }
    _isFolded = saved.IsFolded;
    _isHanging = saved.IsHanging;
    // Rendered before the hook is sought, since the hook may come some frames later; AttachTo
    // renders again once it is there. With an empty GUID the next call does nothing.
    RenderTowel(true);
    HangWhenZoneComes(saved.baseData);
}

}  // namespace mimsy

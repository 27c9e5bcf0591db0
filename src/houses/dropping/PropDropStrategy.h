#pragma once

#include "houses/dropping/DefaultDropStrategy.h"

namespace mimsy {

class ITrash;
class ItemDropHandler;
class ItemStorageHandler;
struct Surface;

/// A prop goes into a trash can, onto the surface of a storage, or onto a zone. Let go anywhere else, it falls to the
/// floor.
class PropDropStrategy : public DefaultDropStrategy {
public:
    explicit PropDropStrategy(ItemDropHandler& handler);

    void OnBeginDrag() override;
    void Drop() override;
    /// Into the storage that it was taken from, if that is still there.
    bool ReturnToStart() override;
    bool FindPossiblePlacements(Hits hits) override;
    void CheckPlacement() override { UpdateTrashHover(); }
    /// Passes over spots behind furniture, where a child would not find the prop again.
    bool FindFallbackSpot(engine::Vec3 position) override;

    /// Aims the prop at a surface of that storage, straight below or above where it is.
    void FindAndSetStorage(ItemStorageHandler& storage, const Surface* surface);
    bool IsTargetingStorage() const;
    /// Puts the prop into the handler's current storage, if it has one, without moving it.
    void AddToStorage(bool triggerEvent);
    void SetParentAndRenderLayer();
    /// Makes it draw as a loose item again.
    void RemoveStorageFurnitureLayer();

    /// The trash can under the finger that holds the prop, or empty.
    engine::Ref<ITrash> TryGetTrashUnderMouse() const;
    void UpdateTrashHover();

private:
    bool FindStorage(Hits hits);
    bool CanBeStoredIn(const ItemStorageHandler& storage) const;
    bool TryThrowAway();
    void Place();
    void Fall();
    bool FindZoneNearby();
    /// Sorts its storage again once it has landed there.
    void ReorderStorage() const;

    ItemDropHandler& _item;
    /// In the storage's own space.
    engine::Vec3 _lastValidatedStoragePlacement;
    engine::Ref<ITrash> _currentTrashHover;
    /// Where the last drag began, if that was in a storage: the storage, the surface, and the place in its own space.
    engine::Ref<ItemStorageHandler> _startStorage;
    const Surface* _startSurface = nullptr;
    engine::Vec3 _startInStorage;
};

}  // namespace mimsy

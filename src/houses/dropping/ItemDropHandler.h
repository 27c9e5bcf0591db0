#pragma once

#include "houses/dropping/ViewDropHandler.h"

namespace engine {
class AudioClip;
}

namespace mimsy {

class ItemStorageHandler;
class ItemUIBin;
class ItemView;
class PropDropStrategy;
struct Surface;

enum class CustomDropStrategy { NONE, FLOATING, CEIL_LAMP };
ENGINE_ENUM(CustomDropStrategy, NONE, FLOATING, CEIL_LAMP);

/// The drop handler of an item. It chooses the strategy, knows which storage the item is in, files the item's records
/// when it comes to rest, and throws it away when it is let go over the drawer's bin.
class ItemDropHandler : public ViewDropHandler {
public:
    static void Describe(engine::Schema<ItemDropHandler>& schema);

    void CheckPlacement() override;
    void OnDrop() override;
    void OnPlacementFinished() override;
    void OnPlacementFail() override;

    engine::Ref<mimsy::ItemView> ItemView() const;
    bool IsProp() const;
    /// From the bottom of its footprint to the top of all that is stacked in it; 0 without a footprint.
    float ItemHeight() const;

    /// Null for furniture, balloons and lamps.
    PropDropStrategy* GetPropDropStrategy() const;

    /// The storage that the item is in, or is being aimed at.
    engine::Ref<ItemStorageHandler> CurrentStorageHandler() const { return _currentStorageHandler; }
    /// One of that storage's surfaces, or null.
    const Surface* CurrentSurface() const { return _currentStorageHandler ? _currentSurface : nullptr; }
    /// The surface, if given, must be one of that storage's.
    void SetCurrentStorageHandler(engine::Ref<ItemStorageHandler> storage, const Surface* surface = nullptr);
    void ForgetSurface() { _currentSurface = nullptr; }
    /// Takes the item out of its storage, if it is in one.
    void LeaveStorage();
    /// The storage that it was last in or aimed at, until it could be put down elsewhere.
    engine::Ref<ItemStorageHandler> PreviousStorageHandler() const { return _previousStorageHandler; }

protected:
    void OnDestroy() override;
    std::unique_ptr<IDropStrategy> CreateDropStrategy() override;
    bool MayOverlap(const engine::Collider& other) const override;

private:
    void HoverOver(engine::Ref<ItemUIBin> bin);
    void ThrowIntoBin();

    CustomDropStrategy _customDropStrategy = CustomDropStrategy::NONE;
    engine::Ref<engine::AudioClip> _deleteSFX;

    engine::Ref<ItemStorageHandler> _currentStorageHandler;
    engine::Ref<ItemStorageHandler> _previousStorageHandler;
    const Surface* _currentSurface = nullptr;
    engine::Ref<ItemUIBin> _hoveredBin;
};

}  // namespace mimsy

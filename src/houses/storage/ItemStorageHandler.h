#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "app/save/SavedExtension.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "houses/storage/Surface.h"

namespace engine {
class SpriteMask;
}

namespace mimsy {

class ItemView;

/// Which doors are open.
struct ItemStorageDto {
    struct SurfaceGroupDto {
        static void ListMembers(auto& member) {
            member("SurfaceName", &SurfaceGroupDto::SurfaceName);
            member("IsOpen", &SurfaceGroupDto::IsOpen);
            member("IsOpenSurface", &SurfaceGroupDto::IsOpenSurface);
        }

        std::string SurfaceName;
        bool IsOpen = false;
        bool IsOpenSurface = false;
    };

    static constexpr std::string_view kExtensionKey = "ITEMSTORAGEHANDLER_PERSISTENCY_EXTENSION";
    static void ListMembers(auto& member) { member("SurfaceGroups", &ItemStorageDto::SurfaceGroups); }

    std::vector<SurfaceGroupDto> SurfaceGroups;
};

/// Makes an item hold props, which become its children. A tap opens or closes a group of its surfaces, and what lies in
/// a closed one stays there at scale 0. The surfaces that it hands out live as long as it does.
class ItemStorageHandler : public engine::Component, public SavedExtension<ItemStorageDto> {
public:
    static void Describe(engine::Schema<ItemStorageHandler>& schema);

    /// The nearest line over or under the position, or failing that the nearest of all. Null when none can be reached.
    const Surface* GetClosestSurfaceBelow(engine::Vec3 position, bool byPassClosedSurfaces) const;
    /// Those that are not well above the position, nearest first.
    std::vector<const Surface*> GetAllSurfacesBelow(engine::Vec3 position, bool byPassClosedSurfaces) const;
    /// Whether the line holds something that wide and tall let go there: its middle over the line, no wider than the
    /// line and a lip on either side, and not sitting across much of what already stands on the line.
    bool DoesItemFitOnSurface(engine::Vec3 itemPosition, float itemWidth, float itemHeight,
                              const Surface& surface) const;

    /// The caller makes the item a child.
    void AddItemView(engine::Ref<ItemView> item, bool triggerEvent);
    /// The item goes back to its room, and stays where it is.
    void RemoveFromStorage(engine::Ref<ItemView> item, bool fromDrag);
    const std::vector<engine::Ref<ItemView>>& StoredItems() const { return _storedItems; }

    /// Whether the item lies behind a closed door.
    bool IsHidden(const ItemView& item) const;

    /// Lists the children anew.
    void RefreshStoredItems(bool resetValues);
    /// Gives every stored item a surface, its place in the drawing order, and the scale that its door allows.
    void RefreshGroupVisibility();
    void RefreshChildsVisibility();
    void CleanMissingStoredItems() { RefreshStoredItems(true); }
    /// Stores the props that are its children already.
    void AutoInitChildItems(bool byPassClosedSurfaces);

    // Doors. An index that names no group is ignored.

    const std::vector<SurfaceGroup>& SurfaceGroups() const { return _surfaceGroups; }
    /// Toggles the group under the finger, and saves.
    void OnStoragePress();
    /// Toggles that group as a tap would, without saving.
    void OnStoragePress(int surfaceGroupIndex);
    /// These three neither move the door nor save.
    void InteractSurfaceGroupByIndex(int index);
    void OpenSurfaceGroupByIndex(int index) { SetGroupOpen(index, true); }
    void CloseSurfaceGroupByIndex(int index) { SetGroupOpen(index, false); }
    /// Shows or hides what lies in a group, whatever its door says.
    void ScaleChilds(int surfaceGroupIndex, bool scale);
    void ScaleChilds(const SurfaceGroup& group) { ShowContents(group, group.IsOpen); }

    /// What its props are cut to, if anything.
    engine::Ref<engine::SpriteMask> Mask() const { return _spriteMask; }

    bool IgnorePressStorage() const { return _ignorePressStorage; }
    void SetIgnorePressStorage(bool ignore) { _ignorePressStorage = ignore; }

    /// With the name of the group that a tap, or loading, has toggled.
    engine::Event<const std::string&> OnPressStorage;
    /// An item was put into any storage that has a sprite mask.
    inline static engine::Event<engine::Ref<ItemView>> OnItemDropped;

protected:
    void OnStart() override;
    std::optional<ItemStorageDto> Saved() override;
    /// Toggles each door that differs as a tap would, so that it is seen to move.
    void Restore(const ItemStorageDto& saved) override;

private:
    static void Show(ItemView& item, bool show);

    std::vector<const Surface*> SurfacesByDistance(float y, bool byPassClosedSurfaces) const;
    const SurfaceGroup* GroupOf(const Surface* surface) const;
    /// Whether a prop this wide, at x, would hang across no narrower neighbour on the surface by more than half.
    bool HasRoomBeside(float x, float width, const Surface& surface) const;
    SurfaceGroup* GroupAt(int index);
    void SetGroupOpen(int index, bool open);
    void ShowContents(const SurfaceGroup& group, bool show);
    void FloatIfOnWater(ItemView& item);
    void StopFloating(ItemView& item);

    engine::Ref<engine::SpriteMask> _spriteMask;
    std::vector<SurfaceGroup> _surfaceGroups;
    bool _debugLogs = false;

    std::vector<engine::Ref<ItemView>> _storedItems;
    std::unordered_map<engine::Ref<ItemView>, engine::Tween> _activeWaveTweens;
    bool _ignorePressStorage = false;
};

}  // namespace mimsy

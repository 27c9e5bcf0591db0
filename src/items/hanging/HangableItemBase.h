#pragma once

#include <optional>
#include <string>

#include "app/save/IPersistencyExtension.h"
#include "app/save/SerializableVector3.h"
#include "engine/core/Routine.h"
#include "houses/behaviours/ItemBehaviour.h"

namespace engine {
class AudioClip;
}

namespace mimsy {

class HangingZone;

/// Where a hung item hangs, as its record keeps it.
struct HangableItemDto {
    static void ListMembers(auto& member) {
        member("ZoneUGUI", &HangableItemDto::ZoneUGUI);
        member("AnchorPointPosition", &HangableItemDto::AnchorPointPosition);
    }

    /// The GUID of the hook's record; empty when it hangs nowhere.
    std::string ZoneUGUI;
    /// Its own position while it hangs.
    SerializableVector3 AnchorPointPosition;
};

/// An item that can hang on a hook (`HangingZone`). Let go with a hook within `detectionRadius` of its pivot, it hangs
/// on the nearest free anchor, inside the hook's item, and the rest of the drop is called off; picked up, it is free
/// again. Its record names the hook, and a room that is restored hangs it there again once the hook has come.
class HangableItemBase : public ItemBehaviour, public IPersistencyExtension {
public:
    static void Describe(engine::Schema<HangableItemBase>& schema);

    /// The anchor that it hangs on, or empty.
    engine::Ref<engine::Object> AnchorPoint() const { return _anchorPoint; }
    engine::Ref<HangingZone> CurrentZone() const { return _currentZone; }
    bool IsHung() const { return static_cast<bool>(_currentZone); }

    /// Looks for a hook about its position and hangs on the first that has a free anchor. Says whether it hangs.
    virtual bool TryAttatch();
    /// Hangs on that anchor of the hook, and moves with it from now.
    virtual void AttachTo(HangingZone& zone, engine::Object& point);
    /// Leaves its hook, if it hangs on one, and goes back among the room's items where it is.
    virtual void Detach();

    std::string SaveExtension() override;
    void LoadExtension(const std::string& json) override;

protected:
    void OnCreate() override;

    /// After it was hung by a finger: the drag ends here, and the item is filed where it hangs.
    virtual void OnAttatchSucceed();
    HangableItemDto SavedPlace() const;
    /// Hangs it on the hook of that GUID once the hook's room has brought it in.
    void HangWhenZoneComes(const HangableItemDto& saved);
    /// Waits, a frame at a time, until the item's room holds the hook of that GUID, and hangs it there.
    engine::Routine WaitZoneAndTryAttach(std::string zoneUGUI, engine::Vec3 storedPoint);

private:
    void OnBeginDrag();
    void OnDrop();
    /// A hung item whose drop sends it back to where it was picked up goes back onto its hook.
    void OnLanded();
    /// An item that the scene puts on an anchor starts there, hung.
    void HangOnParentAnchor();
    void RingOnHook() const;
    void SwingOnHook() const;

    float _detectionRadius = 0.5f;
    engine::Ref<engine::AudioClip> _hangSound;
    engine::Ref<engine::Object> _anchorPoint;
    engine::Ref<HangingZone> _currentZone;

    /// The hook that the last drag took it from, and where it hung there.
    engine::Ref<HangingZone> _leftZone;
    engine::Vec3 _leftFrom;
};

}  // namespace mimsy

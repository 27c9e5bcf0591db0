#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "houses/actions/ItemInteraction.h"

namespace mimsy {

class ItemView;

/// Makes an item act on other items and on characters, which it finds through its house. A press reaches every
/// receiver in the house, a drag lights them up and tells those that it passes over, and a drop goes to the nearest.
class ActionsBroadcaster : public engine::Component {
public:
    static void Describe(engine::Schema<ActionsBroadcaster>& schema);

    std::vector<ItemInteraction>& GetInteractions() { return _interactions; }
    const std::vector<ItemInteraction>& GetInteractions() const { return _interactions; }
    void BroadcastSecondaryEvents();
    /// Ends the drag of an item whose let-go was called off before this heard it (a hook that took it): the receivers
    /// stop sparkling, those that it was over hear it leave, and none gets a drop.
    void EndDragWithoutDrop();

    bool BoundsIgnoreRotation() const { return _boundsIgnoreRotation; }
    /// In the item's own space.
    engine::Rect DetectionBounds() const { return _detectionBounds; }
    void SetDetectionBounds(engine::Rect bounds) { _detectionBounds = bounds; }
    engine::Rect LocalToWorldBounds(bool considerRotation, bool useDefaultDetectionBounds) const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    using Listener = engine::Ref<IActionListener>;

    void OnUpdate() override;
    void OnPress();
    void OnBeginDrag();
    void OnEndDrag();

    void RefreshListeners();
    void ForgetEnteredListeners();
    void HideHighlights();
    engine::Rect ReachOf(const ItemInteraction& interaction) const;

    void TrackAreas(std::size_t interaction);
    void EnterArea(ItemInteraction& interaction, const Listener& listener);
    void ExitArea(ItemInteraction& interaction, const Listener& listener);

    void ExitAreasOnDrop();
    void DeliverDrop();
    Listener ChooseDropReceiver(const ItemInteraction& interaction, int number) const;

    engine::Rect _detectionBounds;
    bool _boundsIgnoreRotation = false;
    std::vector<ItemInteraction> _interactions;

    engine::Ref<ItemView> _selfView;
    bool _isDragging = false;
};

}  // namespace mimsy

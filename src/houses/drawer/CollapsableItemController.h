/*
 * Declares a drawer section that holds one pack's tiles and can fold. Its owner calls Initialize
 * with the entries and the pack, after which the section handles its own buttons, while taps and
 * drags on tiles leave through two static events. A listener therefore subscribes once for all
 * sections, and learns from the entry which tile was meant.
 */
#pragma once

#include "engine/scene/Component.h"
#include "houses/drawer/InventoryEntryData.h"

namespace engine {
class Button;
class Image;
class Text;
struct PointerEvent;
}  // namespace engine

namespace mimsy {

class InventoryAssetPackSO;
class InventoryEntryView;

/// One pack's tiles under a title bar, to which the section can fold up. Its object's first child is that bar.
class CollapsableItemController : public engine::Component {
public:
    static void Describe(engine::Schema<CollapsableItemController>& schema);

    /// It starts collapsed.
    void Initialize(const std::vector<InventoryEntryData>& entriesData, const InventoryAssetPackSO& pack);
    void ChangeColor(engine::Color base, engine::Color title);
    void ChangeTitle(const std::string& title);

    bool IsCollapsed() const { return _isColapsed; }
    // Goes by the flag, so a tap in the middle of a fold turns it round.
    void ToggleCollapse() { _isColapsed ? UnCollapse() : Collapse(); }
    void Collapse();
    void UnCollapse();
    float GetCollaspedHeight() const;
    float GetNonCollaspedHeight() const;

    /// For the tiles of every section.
    inline static engine::Event<const InventoryEntryData&> OnClickEntry;
    // The pointer event comes along so that the listener knows which finger holds the tile, and
    // where.
    inline static engine::Event<const engine::PointerEvent&, const InventoryEntryData&> OnBeginDragEntry;

protected:
    void OnStart() override { StartRoutine(ShowAnimation()); }
    void OnDisable() override;

private:
    void RenderEntries(const std::vector<InventoryEntryData>& entriesData, engine::Color outlineColor,
                       engine::Color bgColor);
    engine::Routine ShowAnimation();
    void Fold(float fromHeight, float toHeight);
    void ShowHeight(float height);

    engine::Ref<engine::Image> _baseColor;
    engine::Ref<engine::Image> _arrowImage;
    engine::Ref<engine::Image> _emblemImage;
    engine::Ref<engine::Button> _arrowButton;
    engine::Ref<engine::Button> _baseButtom;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Object> _contentTransform;
    engine::Ref<InventoryEntryView> _entryView;
    // In seconds, for a whole fold in either direction.
    float _animationDuration = 0.25f;
    float _entriesDelayTime = 0.05f;
    // A cap on the delay and not on the tiles: later ones appear together with the last delayed
    // one. It is a float so that it compares directly with the running index.
    float _maxNumberOfDelayedEnrties = 5;

    bool _isColapsed = true;
    // In the order of the entries, without those of type NONE, so an index here may differ from
    // one in the data.
    std::vector<engine::Ref<InventoryEntryView>> _entries;
    // The fold in progress, kept so that the next one can stop it.
    engine::RoutineHandle _folding;
};

}  // namespace mimsy

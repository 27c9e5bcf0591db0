#pragma once

#include "WickFramework/audio/GameAudio.h"
#include "characters/panel/InventoryCharacterView.h"
#include "engine/core/OrderedMap.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
}

namespace mimsy {

class ButtonRender;
class PlacementGapView;

/// The strip of the character panel: gap, icon, gap, and so on, ending in a gap. Give its element the pivot at the top
/// and the anchor at the bottom of the screen, so that it is wholly out of sight while closed.
class CharacterPlacementView : public engine::Widget {
public:
    using DragStart = InventoryCharacterView::DragStart;

    static void Describe(engine::Schema<CharacterPlacementView>& schema);

    void Initialize(engine::Ref<engine::Camera> camera);

    engine::Ref<ButtonRender> OpenButton() const { return _openButton; }
    engine::Element& InventoryPanel() const { return GetElement(); }
    float InventoryHeight() const { return GetElement().Height(); }

    /// The camera moves down as the panel comes up, so that the floor stays in view.
    void OpenMenu(const std::vector<Characters>& characters, const DragStart& onCharacterDragStart);
    void CloseMenu();
    void ActiveRender(bool show) { _renderTransform->SetActive(show); }
    void EnableRaycast(bool enable);

    /// Widens the gap nearest to a character that is being carried.
    void OnViewOverInventory(engine::Vec2 screenPosition);
    void OnViewExitInventory();
    /// Into the widened gap.
    void StoreCharacter(Characters character, const DragStart& onCharacterDragStart);
    void RemoveCharacterView(InventoryCharacterView& icon);

private:
    void ClearUI();
    void CreateCharacters(const std::vector<Characters>& characters, const DragStart& onCharacterDragStart);
    engine::Object& AddIcon(Characters character, const DragStart& onCharacterDragStart);
    engine::Object& AddGap();
    engine::Ref<PlacementGapView> GetClosestGap(float screenX) const;
    void ShowNoMoreCharacters(bool show);

    engine::Routine Open();
    engine::Routine Close();
    engine::Tween Slide(float panelY, float cameraY, float seconds);

    engine::OrderedMap<Characters, engine::Ref<InventoryCharacterView>> _characterViewPrefabs;
    engine::Ref<PlacementGapView> _gapPrefab;
    engine::Ref<engine::Object> _characterContentTransform;
    engine::Ref<engine::Object> _renderTransform;
    engine::Ref<ButtonRender> _openButton;
    engine::Ref<engine::Object> _noMoreCharactersText;
    float _openDuration = 0.25f;
    wick::GameAudio _openSFX;
    wick::GameAudio _closeSFX;
    wick::GameAudio _storeSFX;

    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::ScrollView> _inventoryScrollRect;
    float _cameraDisplacement = 0;
    std::vector<engine::Ref<InventoryCharacterView>> _inventoryCharacterViews;
    std::vector<engine::Ref<PlacementGapView>> _gapInstances;
    engine::Ref<PlacementGapView> _lastActiveGap;
    engine::RoutineSlot _animationCoroutine;
    engine::Tween _slide;
    engine::Tween _textAnim;
    bool _isTextShown = false;
};

}  // namespace mimsy

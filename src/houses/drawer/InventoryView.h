#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioClip;
class Element;
class ScrollView;
}  // namespace engine

namespace mimsy {

class ButtonRender;
class InventoryCategoryView;
class InventoryItemsModuleController;
class InventoryLayoutView;
class InventorySubCategoryView;
class ItemCategory;
class ItemsLayoutModelData;
class ItemSubCategory;

/// The drawer on screen: the sliding panel, its two rows of tabs, the layouts, and the overlay and bin of edit mode.
/// Its own object stays active; all that edit mode shows is below it.
class InventoryView : public engine::Component {
public:
    template <class T>
    using Ref = engine::Ref<T>;
    template <class T>
    using List = std::vector<engine::Ref<T>>;

    static void Describe(engine::Schema<InventoryView>& schema);

    void Initialize(const List<ItemCategory>& categories);

    Ref<ButtonRender> ToggleButton() const { return _toggleButton; }
    Ref<ButtonRender> EditModeButton() const { return _editModeButton; }

    void OnEditActiveChanged(bool editActive);
    void OnIsOpenChanged(bool isOpen);
    void OnClickCategory(int categoryIndex, const List<ItemSubCategory>& subCategories);
    void OnClickSubCategory(int index, const ItemSubCategory& subCategory);
    void ShowBinPanel(bool show);
    void ShowEditOverlayPattern(bool show);

    /// Each carries a place in the list that was given.
    engine::Event<int> OnCategoryClicked;
    engine::Event<int> OnSubCategoryClicked;
    engine::Event<int> OnLayoutClicked;

private:
    engine::Routine Appear();
    engine::Routine Disappear();
    // Each replaces the tween that it started before.
    engine::Tween ShowToggleButton(bool show);
    engine::Tween ToggleInventory(bool isOpen);
    engine::Tween RotateToggleArrow(float angle);

    void RenderCategories(const List<ItemCategory>& categories);
    void RenderSubCategories(const List<ItemSubCategory>& subCategories);
    void SetUpTab(ButtonRender& tab, int index, const engine::Event<int>& clicked);
    void RenderItems(const ItemSubCategory& subCategory);
    void RenderLayouts(const List<ItemsLayoutModelData>& layouts);

    Ref<engine::Object> _inventoryRender;
    Ref<ButtonRender> _toggleButton;
    Ref<ButtonRender> _editModeButton;
    Ref<engine::Object> _toggleArrow;
    Ref<engine::Element> _inventoryRectTransform;
    Ref<engine::Object> _editModeOverlayRectTransform;
    Ref<engine::Object> _binGameObject;
    /// It sticks out of the open panel, and is drawn in with it.
    Ref<engine::Element> _categoriesTransform;
    Ref<engine::Object> _subcategoriesTransform;
    Ref<engine::Object> _contentTransform;
    Ref<engine::ScrollView> _list;
    Ref<engine::AudioClip> _toggleInventorySFX;
    Ref<InventoryItemsModuleController> _itemsModule;
    Ref<InventoryCategoryView> _categoryViewPrefab;
    Ref<InventorySubCategoryView> _subCategoryPrefab;
    Ref<InventoryLayoutView> _layoutViewPrefab;
    /// The tabs take these in turn.
    std::vector<engine::Color> _categoryColors;
    float _delayBetweenSpawns = 0.1f;

    List<InventoryCategoryView> _categoryViews;
    List<InventorySubCategoryView> _subCategoryViews;
    /// What the model said last, and where the panel is or is heading. They differ outside edit mode.
    bool _isOpen = false;
    bool _isSlidIn = false;
    engine::RoutineSlot _modeChange;
    engine::Tween _slide;
};

}  // namespace mimsy

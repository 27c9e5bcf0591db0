/*
 * Draws the drawer and turns taps on it into events that carry list positions. Initialize comes
 * first and builds the first row of tabs; a tap raises an event, and whoever listens answers
 * through OnClickCategory or OnClickSubCategory, which fill the second row and then the list. Edit
 * mode and the open state arrive separately: both end in ToggleInventory, which remembers where
 * the panel is heading and so keeps repeated requests from starting a second slide.
 */
#include "houses/drawer/InventoryView.h"

#include <numeric>

#include "app/audio/AudioManager.h"
#include "app/catalogue/ItemCategory.h"
#include "app/catalogue/ItemModelData.h"
#include "app/catalogue/ItemsLayoutModelData.h"
#include "app/catalogue/RoomSurfaceModelData.h"
#include "app/save/InventoryData.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollView.h"
#include "houses/drawer/ClearContainer.h"
#include "houses/drawer/InventoryItemsModuleController.h"
#include "houses/drawer/InventoryLayoutView.h"
#include "houses/drawer/InventoryTabViews.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr float kButtonSeconds = 0.25f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kTurnSeconds = 0.1f;
constexpr float kOpenArrowAngle = 180;

/// To the left by its own width, or back.
Tween Slide(const Entity& owner, Element& element, bool out) {
    // The targets are absolute, so a slide cut short midway still ends in the right place: an
    // element 400 wide goes to x = -400 or to 0, and its y stays.
    return tween::MoveAnchored(owner, element, {out ? -element.Width() : 0, element.AnchoredPosition().y},
                               kSlideSeconds);
}

// It visits the whole row, so the tab chosen before is released in the same pass. A number that
// matches no tab, such as -1, leaves the row with none selected.
template <class Tab>
void Select(const std::vector<Ref<Tab>>& tabs, int selected) {
    for (int index = 0; const Ref<Tab>& tab : tabs) tab->ToggleSelected(index++ == selected);
}

}  // namespace

ENGINE_REGISTER(InventoryView);

void InventoryView::Describe(Schema<InventoryView>& schema) {
    // The quoted keys stand apart from the member names, some with an underscore and one in
    // capitals, so a member can be renamed while its key stays.
    schema.Extends<Component>()
        .Required("inventoryRender", &InventoryView::_inventoryRender)
        .Required("toggleButton", &InventoryView::_toggleButton)
        .Required("editModeButton", &InventoryView::_editModeButton)
        .Required("toggleArrow", &InventoryView::_toggleArrow)
        .Required("inventoryRectTransform", &InventoryView::_inventoryRectTransform)
        .Required("editModeOverlayRectTransform", &InventoryView::_editModeOverlayRectTransform)
        .Required("binGameObject", &InventoryView::_binGameObject)
        .Required("categoriesTransform", &InventoryView::_categoriesTransform)
        .Required("subcategoriesTransform", &InventoryView::_subcategoriesTransform)
        .Required("contentTransform", &InventoryView::_contentTransform)
        .Required("list", &InventoryView::_list)
        .Field("toggleInventorySFX", &InventoryView::_toggleInventorySFX)
        .Required("itemsModule", &InventoryView::_itemsModule)
        .Required("_categoryViewPrefab", &InventoryView::_categoryViewPrefab)
        .Required("_subCategoryPrefab", &InventoryView::_subCategoryPrefab)
        .Required("_layoutViewPrefab", &InventoryView::_layoutViewPrefab)
        .Required("categoryColors", &InventoryView::_categoryColors)
        .Field("DELAY_BETWEEN_SPAWNS", &InventoryView::_delayBetweenSpawns);
}

void InventoryView::Initialize(const List<ItemCategory>& categories) {
    ClearContainer(*_subcategoriesTransform);
    ClearContainer(*_contentTransform);
    RenderCategories(categories);
    ShowBinPanel(false);
    ShowEditOverlayPattern(false);
    ShowToggleButton(false);
}

// Coming and going

void InventoryView::OnEditActiveChanged(bool editActive) {
    ShowBinPanel(editActive);
    ShowEditOverlayPattern(editActive);
    // Both routines share one slot, so a quick flip of the mode drops the one under way instead of
    // letting the two animate against each other.
    _modeChange.Restart(*this, editActive ? Appear() : Disappear());
}

Routine InventoryView::Appear() {
    _inventoryRender->SetActive(true);
    RotateToggleArrow(kOpenArrowAngle);
    co_await ShowToggleButton(true);
    // The open state outlives edit mode, so a drawer that was open when the mode ended slides open
    // again here, once its button has grown.
    ToggleInventory(_isOpen);
}

Routine InventoryView::Disappear() {
    // The order matters: the panel slides shut, the button shrinks, and the object that holds them
    // is switched off last. Switched off sooner, it would hide both animations. _isOpen is left
    // alone for the next Appear.
    co_await ToggleInventory(false);
    co_await ShowToggleButton(false);
    _inventoryRender->SetActive(false);
}

void InventoryView::OnIsOpenChanged(bool isOpen) {
    _isOpen = isOpen;
    RotateToggleArrow(isOpen ? kOpenArrowAngle : 0);
    ToggleInventory(isOpen);
}

void InventoryView::ShowBinPanel(bool show) { _binGameObject->SetActive(show); }

void InventoryView::ShowEditOverlayPattern(bool show) { _editModeOverlayRectTransform->SetActive(show); }

Tween InventoryView::ShowToggleButton(bool show) {
    // Without this, a button still growing would be pulled towards 1 and 0 at once when the mode
    // flips within the quarter second.
    tween::KillAll(_toggleButton->GetObject());
    return tween::Scale(*this, _toggleButton->GetObject(), show ? 1.0f : 0.0f, kButtonSeconds);
}

Tween InventoryView::ToggleInventory(bool isOpen) {
    // Stores the new state and compares it with the old in one step. A repeated request makes no
    // sound and hands back the last slide, so if the drawer is already closing when edit mode
    // ends, Disappear waits for that same slide.
    if (std::exchange(_isSlidIn, isOpen) == isOpen) return _slide;
    if (const auto audio = AudioManager::Get()) audio->PlaySound(_toggleInventorySFX);
    _slide.Kill();
    // Panel and tabs move together, each by its own width, and are kept as one tween so that a
    // single Kill stops both.
    return _slide = tween::Sequence(*this)
                        .Then(Slide(*this, *_inventoryRectTransform, isOpen))
                        .With(Slide(*this, *_categoriesTransform, isOpen));
}

Tween InventoryView::RotateToggleArrow(float angle) {
    tween::KillAll(*_toggleArrow);
    return tween::RotateLocal(*this, *_toggleArrow, angle, kTurnSeconds);
}

// Tabs and what they list

void InventoryView::OnClickCategory(int categoryIndex, const List<ItemSubCategory>& subCategories) {
    // The layouts of the former category go at once; RenderLayouts fills the container again when
    // a second-row tab is chosen.
    ClearContainer(*_contentTransform);
    Select(_categoryViews, categoryIndex);
    RenderSubCategories(subCategories);
}

void InventoryView::OnClickSubCategory(int index, const ItemSubCategory& subCategory) {
    Select(_subCategoryViews, index);
    RenderItems(subCategory);
    RenderLayouts(subCategory.ItemLayouts);
    // Done after the new contents are in, so that the scroll position of the former tab does not
    // carry over.
    _list->SetProgress(0);
}

void InventoryView::RenderCategories(const List<ItemCategory>& categories) {
    // Objects and references are dropped together, so that Select meets just the new tabs and a
    // tab's place in the vector equals its index.
    ClearContainer(_categoriesTransform->GetObject());
    _categoryViews.clear();
    for (int index = 0; index < std::ssize(categories); ++index) {
        const auto tab =
            _categoryViews.emplace_back(Instantiate(_categoryViewPrefab, &_categoriesTransform->GetObject()));
        // The colours wrap round: with four of them, the tab at index 5 takes colour 1.
        tab->SetRestingColor(_categoryColors[index % _categoryColors.size()]);
        SetUpTab(tab->ChangeSprite(categories[index]->Icon), index, OnCategoryClicked);
    }
}

void InventoryView::RenderSubCategories(const List<ItemSubCategory>& subCategories) {
    ClearContainer(*_subcategoriesTransform);
    _subCategoryViews.clear();
    for (int index = 0; index < std::ssize(subCategories); ++index) {
        const auto tab = _subCategoryViews.emplace_back(Instantiate(_subCategoryPrefab, _subcategoriesTransform));
        SetUpTab(tab->ChangeSprite(subCategories[index]->Icon), index, OnSubCategoryClicked);
    }
}

void InventoryView::SetUpTab(ButtonRender& tab, int index, const Event<int>& clicked) {
    // The delay grows along the row, so the tabs appear one after another: at 0.1 seconds, the tab
    // at index 3 waits 0.3.
    tab.Show(index > 0, _delayBetweenSpawns * static_cast<float>(index));
    // The event is held by reference, so it must be a member that lives as long as the tabs, never
    // a temporary. The index is copied, as the loop variable moves on.
    tab.AssignMethodToButton(*this, [&clicked, index] { clicked.Raise(index); });
}

void InventoryView::RenderItems(const ItemSubCategory& subCategory) {
    using enum InventoryEntryData::ModelType;
    // Items and surfaces that name the same pack end up in one group, items first, each kind in
    // the order of its list.
    InventoryItemsModuleController::EntriesByPack packs;
    for (const auto& item : subCategory.Items) {
        packs[item->preferedAssetPack].push_back({item->ID, ITEM, item->Icon});
    }
    for (const auto& surface : subCategory.SurfaceMateruals) {
        packs[surface->preferedAssetPack].push_back({surface->ID(), SURFACE, surface->Icon()});
    }
    _itemsModule->Initialize(packs);
}

void InventoryView::RenderLayouts(const List<ItemsLayoutModelData>& layouts) {
    const auto isNew = [&](int index) {
        const EntrySaveData* owned = OwnedLayout(layouts[index]->ID);
        // A layout with no save entry counts as not new.
        return owned && owned->IsNewItem();
    };
    std::vector<int> order(layouts.size());
    std::iota(order.begin(), order.end(), 0);
    // New layouts move to the front, and both groups keep their order: with 1 and 3 new among
    // four, 0 1 2 3 becomes 1 3 0 2.
    std::ranges::stable_partition(order, isNew);

    ClearContainer(*_contentTransform);
    for (const int index : order) {
        const Ref<InventoryLayoutView> button = Instantiate(_layoutViewPrefab, _contentTransform);
        // The click reports the place in the given list, not the place on screen, so listeners
        // need not know of the reordering. It also takes off the new mark, but the button stays
        // where it is until the next render.
        button->Initialize(*layouts[index], isNew(index), *this, [this, button, index] {
            button->IsNew(false);
            OnLayoutClicked.Raise(index);
        });
    }
}

}  // namespace mimsy

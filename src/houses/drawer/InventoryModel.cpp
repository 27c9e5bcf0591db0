/*
 * Holds the drawer's open state, edit mode and selected tabs, and clears the new mark of entries
 * the player taps. Changes of the two states are raised as events, one of which the model itself
 * uses to inform the tips. Tab selection has an order: a category first, then a sub-category
 * within it, before the selected ones can be read.
 */
#include "houses/drawer/InventoryModel.h"

#include "app/catalogue/ItemCategory.h"
#include "app/catalogue/ItemsLayoutModelData.h"
#include "app/save/UserInfo.h"
#include "app/tips/TipManager.h"
#include "app/tips/TipNames.h"
#include "engine/assets/Assets.h"
#include "houses/drawer/InventoryEntryData.h"

namespace mimsy {

using namespace engine;

namespace {

// With 4 tabs, 7 gives 3 and -2 gives 0. With none it still gives 0, which the later at() answers
// with a throw.
int NearestIndex(int index, std::size_t count) { return std::max(0, std::min(index, static_cast<int>(count) - 1)); }

void MarkAsUsed(EntrySaveData* owned) {
    // An entry that is missing or already used costs no save.
    if (!owned || !owned->IsNewItem()) return;
    owned->MarkAsUsed();
    UserInfo::SaveUserData();
}

}  // namespace

void InventoryModel::Initialize() {
    _itemCategories = Assets::InFolder<ItemCategory>("ItemCategories");
    OnIsOpenChanged.Subscribe(*this, &InventoryModel::NotifyInventoryStateToTipManager);
    // The tips outlive a house, and the last one may have been left with its drawer open.
    NotifyInventoryStateToTipManager(_isOpen);
}

void InventoryModel::SetIsOpen(bool open) {
    // The new value is stored before the event goes out, so a listener that asks IsOpen gets the
    // same answer.
    if (std::exchange(_isOpen, open) != open) OnIsOpenChanged.Raise(open);
}

void InventoryModel::SetEditActive(bool active) {
    if (std::exchange(_editActive, active) != active) OnEditActiveChanged.Raise(active);
}

const ItemCategory& InventoryModel::SelectedCategory() const { return *_itemCategories.at(CategoryIndex()); }

const ItemSubCategory& InventoryModel::SelectedSubCategory() const {
    return *SelectedCategory().SubCategories.at(SubCategoryIndex());
}

bool InventoryModel::OnClickCategory(int index) {
    if (_categoryIndex == index) return true;
    // The old index counted within the previous category. Until OnClickSubCategory runs,
    // SubCategoryIndex throws.
    _subCategoryIndex.reset();
    _categoryIndex = NearestIndex(index, _itemCategories.size());
    return false;
}

bool InventoryModel::OnClickSubCategory(int index) {
    // An empty selection equals no index, so the first click after a reset always answers false.
    if (_subCategoryIndex == index) return true;
    _subCategoryIndex = NearestIndex(index, SelectedCategory().SubCategories.size());
    return false;
}

void InventoryModel::ResetValues() {
    _categoryIndex.reset();
    _subCategoryIndex.reset();
}

void InventoryModel::OnClickItem(const InventoryEntryData& entry) const {
    if (entry.ItemType == InventoryEntryData::ModelType::ITEM) MarkAsUsed(entry.Owned());
}

void InventoryModel::OnClickSurface(const InventoryEntryData& entry) const {
    if (entry.ItemType == InventoryEntryData::ModelType::SURFACE) MarkAsUsed(entry.Owned());
}

void InventoryModel::OnClickLayout(int index) const {
    MarkAsUsed(OwnedLayout(SelectedSubCategory().ItemLayouts.at(index)->ID));
}

void InventoryModel::NotifyInventoryStateToTipManager(bool isOpen) {
    if (const auto tips = TipManager::Instance()) tips->UpdateContext(tip_context::kInventoryOpen, isOpen);
}

}  // namespace mimsy

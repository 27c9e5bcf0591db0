#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"

namespace mimsy {

class ItemCategory;
class ItemSubCategory;
struct InventoryEntryData;

/// The state of the drawer: its mode, whether it is open, and which tabs are selected.
class InventoryModel : public engine::Entity {
public:
    /// Loads the categories, and from now on tells the tips whether the drawer is open.
    void Initialize();

    /// It stays true when edit mode ends with the drawer open.
    bool IsOpen() const { return _isOpen; }
    void SetIsOpen(bool open);
    bool EditActive() const { return _editActive; }
    void SetEditActive(bool active);

    const std::vector<engine::Ref<ItemCategory>>& ItemCategories() const { return _itemCategories; }
    /// These four throw until a selection was made.
    int CategoryIndex() const { return _categoryIndex.value(); }
    int SubCategoryIndex() const { return _subCategoryIndex.value(); }
    const ItemCategory& SelectedCategory() const;
    const ItemSubCategory& SelectedSubCategory() const;

    /// These select the nearest tab that there is, and answer whether that index was selected already.
    bool OnClickCategory(int index);
    bool OnClickSubCategory(int index);
    void ResetValues();

    /// These clear the mark of a new entry, and save that.
    void OnClickItem(const InventoryEntryData& entry) const;
    void OnClickSurface(const InventoryEntryData& entry) const;
    void OnClickLayout(int index) const;

    /// Raised only by a real change.
    engine::Event<bool> OnIsOpenChanged;
    engine::Event<bool> OnEditActiveChanged;

private:
    void NotifyInventoryStateToTipManager(bool isOpen);

    std::vector<engine::Ref<ItemCategory>> _itemCategories;
    std::optional<int> _categoryIndex;
    std::optional<int> _subCategoryIndex;
    bool _isOpen = false;
    bool _editActive = false;
};

}  // namespace mimsy

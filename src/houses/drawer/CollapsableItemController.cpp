/*
 * Builds one pack's section of the drawer and folds it between the height of its title bar and
 * that of all its children. Initialize makes the tiles and wires the buttons, and OnStart later
 * lets the tiles appear one after another. Both fold directions go through Fold, whose timer feeds
 * ShowHeight, the one place that sets the height and turns the arrow. _isColapsed changes as soon
 * as a fold begins, so it tells where the section is heading and not what is on screen.
 */
#include "houses/drawer/CollapsableItemController.h"

#include "WickFramework/utilities/CoroutineUtils.h"
#include "app/save/InventoryData.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "houses/drawer/ClearContainer.h"
#include "houses/drawer/InventoryAssetPackSO.h"
#include "houses/drawer/InventoryEntryView.h"

namespace mimsy {

using namespace engine;

namespace {

/// The arrow points down at rest, and up when the section is open.
constexpr float kOpenArrowAngle = 180;

// An object without an Element counts as 0, so it adds nothing to the sums below.
float HeightOf(const Object& object) {
    const Ref<Element> element = object.GetComponent<Element>();
    return element ? element->Height() : 0;
}

}  // namespace

ENGINE_REGISTER(CollapsableItemController);

void CollapsableItemController::Describe(Schema<CollapsableItemController>& schema) {
    using Section = CollapsableItemController;
    schema.Extends<Component>()
        .Required("baseColor", &Section::_baseColor)
        .Required("arrowImage", &Section::_arrowImage)
        .Required("emblemImage", &Section::_emblemImage)
        .Required("arrowButton", &Section::_arrowButton)
        .Required("baseButtom", &Section::_baseButtom)
        .Required("titleText", &Section::_titleText)
        .Required("contentTransform", &Section::_contentTransform)
        .Required("entryView", &Section::_entryView)
        .Field("animationDuration", &Section::_animationDuration)
        .Field("entriesDelayTime", &Section::_entriesDelayTime)
        .Field("maxNumberOfDelayedEnrties", &Section::_maxNumberOfDelayedEnrties)
        .Shown("_isColapsed", &Section::_isColapsed);
}

void CollapsableItemController::Initialize(const std::vector<InventoryEntryData>& entriesData,
                                           const InventoryAssetPackSO& pack) {
    _isColapsed = true;
    // The arrow works both ways, while the bar only opens: a tap on the bar of an open section
    // does nothing.
    _arrowButton->onClick.Subscribe(*this, &CollapsableItemController::ToggleCollapse);
    _baseButtom->onClick.Subscribe(*this, &CollapsableItemController::UnCollapse);
    RenderEntries(entriesData, pack.ItemOutlineColor, pack.ItemBgColor);
    ChangeColor(pack.MainColor, pack.SecondaryColor);
    ChangeTitle(pack.Name);
    _emblemImage->SetSprite(pack.Emblem);
}

void CollapsableItemController::ChangeColor(Color base, Color title) {
    _baseColor->SetTint(base);
    _titleText->SetTint(title);
    _arrowImage->SetTint(title);
}

void CollapsableItemController::ChangeTitle(const std::string& title) { _titleText->SetText(title); }

void CollapsableItemController::RenderEntries(const std::vector<InventoryEntryData>& entriesData, Color outlineColor,
                                              Color bgColor) {
    ClearContainer(*_contentTransform);
    // These refs point to the tiles that were just cleared away, so the list has to empty together
    // with the container.
    _entries.clear();
    for (const InventoryEntryData& entry : entriesData) {
        if (entry.ItemType == InventoryEntryData::ModelType::NONE) continue;
        const EntrySaveData* owned = entry.Owned();
        const auto tile = _entries.emplace_back(Instantiate(_entryView, _contentTransform));
        tile->GetObject().SetName(entry.ID);
        // The handlers hold a copy of the entry, because the vector belongs to the caller and may
        // be gone by the time of a tap. An entry with no save data counts as not new.
        tile->Initialize(
            entry.Image, outlineColor, bgColor, owned && owned->IsNewItem(), [entry] { OnClickEntry.Raise(entry); },
            [entry](const PointerEvent& event) { OnBeginDragEntry.Raise(event, entry); });
    }
}

Routine CollapsableItemController::ShowAnimation() {
    co_await EndOfFrame();
    for (float index = 0; const Ref<InventoryEntryView>& tile : _entries) {
        // The delay grows tile by tile up to a cap, so a long section does not keep the child
        // waiting. With the defaults, tile 0 starts at 0 s, tile 3 at 0.15 s, and tile 5 and those
        // after it at 0.25 s.
        tile->Show(true, std::min(index++, _maxNumberOfDelayedEnrties) * _entriesDelayTime);
    }
}

void CollapsableItemController::Collapse() {
    // The exchange gives the old state, so a second call while collapsed, or while already folding
    // up, starts nothing.
    if (!std::exchange(_isColapsed, true)) Fold(GetNonCollaspedHeight(), GetCollaspedHeight());
}

void CollapsableItemController::UnCollapse() {
    if (std::exchange(_isColapsed, false)) Fold(GetCollaspedHeight(), GetNonCollaspedHeight());
}

float CollapsableItemController::GetCollaspedHeight() const {
    return GetObject().ChildCount() > 0 ? HeightOf(*GetObject().Child(0)) : 0;
}

// Counts the bar too: a bar of 80 over content of 300 gives 380, against 80 when collapsed.
float CollapsableItemController::GetNonCollaspedHeight() const {
    float height = 0;
    for (const auto& child : GetObject().ChildSpan()) height += HeightOf(*child);
    return height;
}

void CollapsableItemController::Fold(float fromHeight, float toHeight) {
    // The running timer ends first, or two would write the height in turn. Both heights are fixed
    // when the fold starts: from 80 to 380, progress 0.5 shows 230.
    _folding.Stop();
    _folding = wick::CoroutineUtils::StartTimer(
        *this, _animationDuration, [=, this](float progress) { ShowHeight(Lerp(fromHeight, toHeight, progress)); });
}

// Hiding the drawer ends the timer, which would leave the section half open.
void CollapsableItemController::OnDisable() {
    // Goes straight to the end that _isColapsed names. It is skipped on destruction, as ShowHeight
    // reaches for other objects that may be gone by then.
    if (!IsBeingDestroyed()) ShowHeight(_isColapsed ? GetCollaspedHeight() : GetNonCollaspedHeight());
}

void CollapsableItemController::ShowHeight(float height) {
    Element& base = _baseColor->GetElement();
    base.SetSize({base.Size().x, height});
    // The arrow follows the height and needs no timer of its own: at 230 between 80 and 380,
    // openness is 0.5 and the angle 90.
    const float openness = InverseLerp(GetCollaspedHeight(), GetNonCollaspedHeight(), height);
    _arrowImage->GetObject().SetLocalAngle(kOpenArrowAngle * openness);
}

}  // namespace mimsy

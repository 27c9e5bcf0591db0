/*
 * Shows the panel as a row that alternates gaps and icons, and slides it in while the camera moves
 * to make room. The gap nearest to a carried character expands and is remembered in
 * _lastActiveGap, which decides where a stored character's icon goes. Adding and removing handle
 * an icon together with one gap, so the alternation holds. Opening and closing share one coroutine
 * and one slide, so the later request takes over from the earlier. Initialize must run before the
 * menu opens, as it supplies the camera, the scroll view and the distance.
 */
#include "characters/panel/CharacterPlacementView.h"

#include "app/widgets/ButtonRender.h"
#include "characters/panel/PlacementGapView.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollView.h"

namespace mimsy {

using namespace engine;

namespace {

/// World units to a canvas pixel.
constexpr float CONSTANT_DISPLACEMENT = 0.006946f;
constexpr float kIconInterval = 0.1f;
constexpr float kTextSeconds = 0.1f;

/// It leaves the row at once, and not only at the end of the frame.
void TakeOutOfRow(Object& part) {
    part.SetActive(false);
    // Destruction waits for the end of the frame, so the part moves behind the others, which keeps
    // the sibling indices of the remaining row contiguous.
    part.SetAsLastSibling();
    part.Destroy();
}

}  // namespace

ENGINE_REGISTER(CharacterPlacementView);

void CharacterPlacementView::Describe(Schema<CharacterPlacementView>& schema) {
    using Self = CharacterPlacementView;
    schema.Extends<Widget>()
        .Field("_characterViewPrefabs", &Self::_characterViewPrefabs)
        .Required("gapPrefab", &Self::_gapPrefab)
        .Required("characterContentTransform", &Self::_characterContentTransform)
        .Required("renderTransform", &Self::_renderTransform)
        .Required("openButton", &Self::_openButton)
        .Required("noMoreCharactersText", &Self::_noMoreCharactersText)
        .Field("openDuration", &Self::_openDuration)
        .Field("openSFX", &Self::_openSFX)
        .Field("closeSFX", &Self::_closeSFX)
        .Field("storeSFX", &Self::_storeSFX);
}

void CharacterPlacementView::Initialize(Ref<Camera> camera) {
    _mainCamera = camera;
    _inventoryScrollRect = GetComponentInDescendants<ScrollView>(Inactive::Include);
    // A panel 300 high moves the camera by 300 × 0.006946, about 2.08 world units.
    _cameraDisplacement = InventoryHeight() * CONSTANT_DISPLACEMENT;
    _noMoreCharactersText->SetLocalScale(0);
    ClearUI();
    ActiveRender(false);
}

void CharacterPlacementView::OpenMenu(const std::vector<Characters>& characters,
                                      const DragStart& onCharacterDragStart) {
    ClearUI();
    CreateCharacters(characters, onCharacterDragStart);
    ActiveRender(true);
    _openSFX.Play();
    // Restarting the shared coroutine matters when a closing is still under way, because its last
    // step would otherwise hide the panel that has just been opened.
    _animationCoroutine.Restart(*this, Open());
}

void CharacterPlacementView::CloseMenu() {
    _closeSFX.Play();
    _animationCoroutine.Restart(*this, Close());
}

Routine CharacterPlacementView::Open() {
    // This is a copy because icons can be added or removed while the routine waits, which would
    // upset a loop over the member.
    const auto icons = _inventoryCharacterViews;
    for (const auto& icon : icons) icon->GetObject().SetLocalScale(0);
    co_await Slide(InventoryHeight(), -_cameraDisplacement, _openDuration);
    for (const auto& icon : icons) {
        // An icon pulled out meanwhile is skipped, but its wait still runs. Three icons start 0,
        // 0.1 and 0.2 seconds after the slide.
        if (icon) icon->PlayShowAnimation(_openDuration);
        co_await Seconds(kIconInterval);
    }
}

// Shrinking and sliding take half the opening time each: with a duration of 0.4, that is 0.2 and
// 0.2. The panel is hidden last so that the slide can be seen.
Routine CharacterPlacementView::Close() {
    const float seconds = _openDuration / 2;
    for (const auto& icon : _inventoryCharacterViews) icon->Shrink(seconds);
    co_await Seconds(seconds);
    co_await Slide(0, 0, seconds);
    ActiveRender(false);
}

// Both heights are targets, not offsets, and 0 is where the panel and the camera rest when closed.
// The previous slide is killed first, or two tweens would pull the same objects to different
// places.
Tween CharacterPlacementView::Slide(float panelY, float cameraY, float seconds) {
    _slide.Kill();
    const Vec2 place(InventoryPanel().AnchoredPosition().x, panelY);
    _slide = tween::Sequence(*this)
                 .Then(tween::MoveAnchored(*this, InventoryPanel(), place, seconds))
                 .With(tween::MoveY(*this, _mainCamera->GetObject(), cameraY, seconds));
    return _slide;
}

void CharacterPlacementView::ClearUI() {
    for (const auto& part : _characterContentTransform->Children()) TakeOutOfRow(*part);
    _inventoryCharacterViews.clear();
    _gapInstances.clear();
    // The gap it pointed to has just been taken out of the row.
    _lastActiveGap = nullptr;
}

// Builds one more gap than there are icons: two characters give gap, icon, gap, icon, gap. An
// empty list still gets one gap, so there is a place to drop a character.
void CharacterPlacementView::CreateCharacters(const std::vector<Characters>& characters,
                                              const DragStart& onCharacterDragStart) {
    ShowNoMoreCharacters(characters.empty());
    // Finishes the text's scaling at once, so the panel does not open with the text halfway
    // through a change.
    _textAnim.Complete();
    AddGap();
    for (const Characters character : characters) {
        AddIcon(character, onCharacterDragStart);
        AddGap();
    }
}

// The icon is added at the end of the row, and a caller that wants it elsewhere moves it. The list
// of icons therefore follows the order of creation, not that of the row.
Object& CharacterPlacementView::AddIcon(Characters character, const DragStart& onCharacterDragStart) {
    const auto icon = Instantiate(_characterViewPrefabs.At(character), _characterContentTransform);
    icon->Initialize(character, _inventoryScrollRect, onCharacterDragStart);
    return _inventoryCharacterViews.emplace_back(icon)->GetObject();
}

Object& CharacterPlacementView::AddGap() {
    const auto gap = Instantiate(_gapPrefab, _characterContentTransform);
    gap->Initialize(_characterContentTransform);
    return _gapInstances.emplace_back(gap)->GetObject();
}

void CharacterPlacementView::EnableRaycast(bool enable) {
    for (const auto& icon : _inventoryCharacterViews) icon->SetRaycastTarget(enable);
}

void CharacterPlacementView::OnViewOverInventory(Vec2 screenPosition) {
    const auto gap = GetClosestGap(screenPosition.x);
    // This runs on each movement of the finger, so the gaps are animated just when the nearest one
    // changes.
    if (gap != _lastActiveGap) {
        if (_lastActiveGap) _lastActiveGap->Collapse(true);
        _lastActiveGap = gap;
        if (gap) gap->Expand(true);
    }
    ShowNoMoreCharacters(false);
}

void CharacterPlacementView::OnViewExitInventory() {
    // Forgetting the gap here means that a later store cannot use a place left over from an
    // earlier drag.
    if (const auto gap = std::exchange(_lastActiveGap, nullptr)) gap->Collapse(true);
    ShowNoMoreCharacters(_inventoryCharacterViews.empty());
}

Ref<PlacementGapView> CharacterPlacementView::GetClosestGap(float screenX) const {
    const auto distance = [screenX](const auto& gap) {
        return std::abs(gap->GetElement().ScreenBox().Center().x - screenX);
    };
    // For gaps centred at 100, 300 and 500 and a finger at 220, the distances are 120, 80 and 280,
    // so the middle one wins.
    return _gapInstances.empty() ? nullptr : *std::ranges::min_element(_gapInstances, {}, distance);
}

// Puts a new gap and the icon in front of the active gap. With that gap at index 2, the new gap
// takes 2, the icon 3, and the old gap ends at 4, so the row still alternates.
void CharacterPlacementView::StoreCharacter(Characters character, const DragStart& onCharacterDragStart) {
    const auto gap = std::exchange(_lastActiveGap, nullptr);
    if (!gap) return Log::Warning("No active gap selected for placement.");

    const int place = gap->GetObject().SiblingIndex();
    AddGap().SetSiblingIndex(place);
    AddIcon(character, onCharacterDragStart).SetSiblingIndex(place + 1);
    gap->Collapse(false);
    _storeSFX.Play();
}

// Takes the icon out with the gap that follows it; otherwise two gaps would stand side by side.
// The gap goes first, while the index worked out from the icon still holds.
void CharacterPlacementView::RemoveCharacterView(InventoryCharacterView& icon) {
    const int next = icon.GetObject().SiblingIndex() + 1;
    if (next < _characterContentTransform->ChildCount()) TakeOutOfRow(*_characterContentTransform->Child(next));
    TakeOutOfRow(icon.GetObject());

    // A part destroyed in this frame still has a live reference, so an empty Ref alone would not
    // reveal it.
    const auto isGone = [](const auto& part) { return !part || part->IsBeingDestroyed(); };
    std::erase_if(_inventoryCharacterViews, isGone);
    std::erase_if(_gapInstances, isGone);
    if (isGone(_lastActiveGap)) _lastActiveGap = nullptr;
    ShowNoMoreCharacters(_inventoryCharacterViews.empty());
}

void CharacterPlacementView::ShowNoMoreCharacters(bool show) {
    // Repeated requests for the same state stop here, so calls during a drag do not restart the
    // animation.
    if (std::exchange(_isTextShown, show) == show) return;
    _textAnim.Kill();
    _textAnim = tween::Scale(*this, *_noMoreCharactersText, show ? 1.0f : 0.0f, kTextSeconds);
}

}  // namespace mimsy

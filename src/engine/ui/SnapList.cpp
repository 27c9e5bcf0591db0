/*
 * Scrolls to whole panels by giving each a numbered slot along the axis. AimAt chooses the slot,
 * Coast springs the content to it, and PlacePanels then puts the panels at their slots. An endless
 * list lets slot numbers run on and moves its panels round to whichever lap is near the middle;
 * PanelAt turns a slot back into a panel index.
 */
#include "engine/ui/SnapList.h"

#include <limits>

namespace engine {
namespace {

/// A flick goes to the panel that its speed would reach in this time.
constexpr float kFlickSeconds = 0.2f;

}  // namespace

ENGINE_REGISTER(SnapList);

void SnapList::Describe(Schema<SnapList>& schema) {
    schema.Extends<ScrollView>()
        .Shorthand("content")
        .Field("endless", &SnapList::_endless)
        .Field("spacing", &SnapList::_spacing)
        .Field("startingPanel", &SnapList::_startingPanel)
        .Field("snapTime", &SnapList::_snapTime)
        .Field("onPanelCentered", &SnapList::onPanelCentered)
        .Operation("GoToPanel", &SnapList::GoToPanel)
        .Operation("GoToNextPanel", &SnapList::GoToNextPanel)
        .Operation("GoToPreviousPanel", &SnapList::GoToPreviousPanel);
}

void SnapList::Setup() {
    AimAt(_startingPanel);
    SetOffset(OffsetOf(_slot));
    StopMovement();
    PlacePanels();
    // Recorded here, so that the next update does not announce the starting panel as a change.
    _lastCentered = CenteredPanel();
}

std::vector<Ref<Object>> SnapList::Panels() const {
    std::vector<Ref<Object>> panels = Content().GetObject().Children();
    std::erase_if(panels, [](const Ref<Object>& each) { return !each->IsActiveSelf() || each->IsBeingDestroyed(); });
    return panels;
}

int SnapList::SelectedPanel() const { return PanelAt(_slot); }

int SnapList::CenteredPanel() const { return PanelAt(RoundToInt(Place())); }

void SnapList::GoToPanel(int index) {
    const int count = PanelCount();
    // Picks the lap that brings the panel nearest: with 5 panels, going from slot 4 to panel 0
    // gives round(4 / 5) = 1 lap and so slot 5, one step on instead of four back.
    const int laps = _endless && count > 0 ? RoundToInt(static_cast<float>(_slot - index) / count) : 0;
    AimAt(index + laps * count);
}

void SnapList::GoToNextPanel() { AimAt(_slot + 1); }

void SnapList::GoToPreviousPanel() { AimAt(_slot - 1); }

void SnapList::RemoveFromBack() {
    if (const std::vector<Ref<Object>> panels = Panels(); !panels.empty()) panels.back()->Destroy();
}

void SnapList::OnEndDrag(const PointerEvent& event) {
    const bool wasDragging = IsDragging();
    ScrollView::OnEndDrag(event);
    // The base class ignores fingers that do not hold the content, hence the check. The speed is
    // subtracted because a growing offset means a falling place: at place 2.2 with a stride of
    // 120, a velocity of -900 adds 1.5 and aims at slot 4.
    if (wasDragging && !IsDragging()) AimAt(RoundToInt(Place() - Velocity() * kFlickSeconds / Stride()));
}

// Goes one panel per call, however large the amount.
void SnapList::OnWheel(float amount) { amount < 0 ? GoToNextPanel() : GoToPreviousPanel(); }

ScrollView::Range SnapList::Limits() const {
    // A quarter of the largest float, so that the distance between the two limits is still finite.
    constexpr float kFar = std::numeric_limits<float>::max() / 4;
    return _endless ? Range{-kFar, kFar} : Range{OffsetOf(0), OffsetOf(std::max(PanelCount() - 1, 0))};
}

void SnapList::Coast(float seconds) {
    // Panels may have gone since it was aimed.
    AimAt(_slot);
    SpringTo(OffsetOf(_slot), _snapTime, seconds);
}

void SnapList::OnLateUpdate() {
    ScrollView::OnLateUpdate();
    PlacePanels();
    if (const int centered = CenteredPanel(); std::exchange(_lastCentered, centered) != centered) {
        onPanelCentered.Raise(centered);
    }
}

/// From one panel to the next along the axis: below 0 in a list that runs downwards.
float SnapList::Stride() const {
    const std::vector<Ref<Object>> panels = Panels();
    const float size = panels.empty() ? 0 : Element::Of(*panels.front()).Box().Size()[Along()];
    // At least 1 in size, because Place and OnEndDrag divide by it.
    return std::max(size + _spacing, 1.0f) * (_axis == Axis::Horizontal ? 1 : -1);
}

float SnapList::OffsetOf(int slot) const {
    // The content moves against the slots: with the view's centre at 0 and a stride of 120, slot 2
    // is in the middle at offset -240.
    return Element::BoxAbove(Content().GetObject()).Center()[Along()] - slot * Stride();
}

/// The slot in the middle, with a fraction between two.
float SnapList::Place() const { return (OffsetOf(0) - Offset()) / Stride(); }

int SnapList::PanelAt(int slot) const {
    const int count = PanelCount();
    if (count == 0) return 0;
    // The remainder of a negative slot is negative in C++, so the count is added: with 5 panels,
    // slot -1 gives (-1 + 5) % 5 = 4.
    return _endless ? (slot % count + count) % count : Clamp(slot, 0, count - 1);
}

// An endless list keeps the slot unwrapped, or stepping past the last panel would scroll all the
// way back.
void SnapList::AimAt(int slot) { _slot = _endless ? slot : PanelAt(slot); }

void SnapList::PlacePanels() {
    const std::vector<Ref<Object>> panels = Panels();
    const auto count = static_cast<float>(panels.size());
    const float place = Place();
    const float stride = Stride();
    float index = 0;
    for (const Ref<Object>& panel : panels) {
        // Chooses the lap nearest the middle: of 5 panels at place 4.6, panel 0 gets round(0.92) =
        // 1 lap and sits at slot 5, right after panel 4. An empty list does not reach this
        // division.
        const float laps = _endless ? Round((place - index) / count) : 0;
        Vec3 position = panel->LocalPosition();
        // Subtracting the box's centre puts the middle of the panel on the slot, wherever its
        // pivot is.
        position[Along()] = (index++ + laps * count) * stride - Element::Of(*panel).Box().Center()[Along()];
        panel->SetLocalPosition(position);
    }
}

}  // namespace engine

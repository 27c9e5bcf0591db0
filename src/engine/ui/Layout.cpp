/*
 * Queues the layouts whose input changed and applies them together. Invalidate climbs from a
 * changed object and marks layouts due, and RunPending works the queue off in rounds. Apply may
 * resize elements and so queue more layouts, which wait for the next round.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Guard.h"
#include "engine/ui/LayoutGroups.h"

namespace engine {
namespace {

/// Layouts that size each other settle in a few rounds. Any that fight go on in the next frame.
constexpr int kMostRounds = 8;

struct DueLayouts : Facility {
    std::vector<Ref<Layout>> layouts;
};

int DepthOf(const Ref<Layout>& layout) {
    int depth = 0;
    for (const Object* object = &layout->GetObject(); object; object = object->ParentPointer()) ++depth;
    return depth;
}

}  // namespace

ENGINE_REGISTER(LayoutItem);
ENGINE_REGISTER(SizeFitter);

void Layout::Describe(Schema<Layout>& schema) { schema.Extends<Widget>(); }

void Layout::RebuildNow(Object& object) {
    for (const Ref<Layout>& layout : object.GetComponentsInDescendants<Layout>()) layout->MarkDue();
    // This works off the whole queue, including layouts elsewhere that were already due.
    RunPending();
}

void Layout::Invalidate(const Object& object) {
    // What a group needs depends on its members, so a change climbs for as long as it meets layouts.
    for (const Object* each = &object; each; each = each->ParentPointer()) {
        const std::vector<Ref<Layout>> layouts = each->GetComponents<Layout>();
        // The first object may have no layout of its own, being a plain member, so the climb still
        // goes on to its parent.
        if (layouts.empty() && each != &object) return;
        for (const Ref<Layout>& layout : layouts) layout->MarkDue();
    }
}

void Layout::RunPending() {
    std::vector<Ref<Layout>>& due = Use<DueLayouts>().layouts;
    for (int round = 0; round < kMostRounds && !due.empty(); ++round) {
        // Emptying the queue first sends layouts marked during Apply to the next round, not into
        // the list being walked.
        std::vector<Ref<Layout>> batch = std::exchange(due, {});
        std::erase(batch, nullptr);
        // The deepest go first, so that a parent measures children that are already sized.
        std::ranges::stable_sort(batch, std::greater(), DepthOf);
        for (const Ref<Layout>& layout : batch) {
            // Cleared before Apply, so that a layout can be queued again by what it changes
            // itself.
            layout->_isDue = false;
            if (layout->IsActiveAndEnabled()) Guard(layout, [&] { layout->Apply(); });
        }
    }
}

void Layout::MarkDue() {
    // A disabled layout leaves its flag alone, and OnEnable marks it later.
    if (IsActiveAndEnabled() && !std::exchange(_isDue, true)) Use<DueLayouts>().layouts.emplace_back(this);
}

void LayoutItem::Describe(Schema<LayoutItem>& schema) {
    schema.Extends<Widget>()
        .Field("width", &LayoutItem::_width)
        .Field("height", &LayoutItem::_height)
        .Field("grow", &LayoutItem::_grow)
        .Field("ignore", &LayoutItem::_ignore);
}

void LayoutItem::SetPreferredWidth(float width) {
    _width = width;
    Layout::Invalidate(GetObject());
}

void LayoutItem::SetPreferredHeight(float height) {
    _height = height;
    Layout::Invalidate(GetObject());
}

void LayoutItem::SetIgnored(bool ignore) {
    _ignore = ignore;
    Layout::Invalidate(GetObject());
}

void SizeFitter::Describe(Schema<SizeFitter>& schema) {
    schema.Extends<Layout>().Shorthand("fit").Field("fit", &SizeFitter::_fit);
}

void SizeFitter::Apply() {
    Element& element = GetElement();
    const Vec2 now = element.Box().Size();
    const Vec2 needed = NeededSize(element);
    const Vec2 size{_fit == FitAxes::Height ? now.x : needed.x, _fit == FitAxes::Width ? now.y : needed.y};
    // An auto-sized element is set even at the right size, which ends its stretching. Otherwise a
    // near-equal size is left alone, so as not to set layouts off again.
    if (element.IsAutoSized() || !Approximately(size, now)) element.SetBoxSize(size);
}

}  // namespace engine

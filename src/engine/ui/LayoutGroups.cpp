/*
 * Measures and places the child elements of a group. Apply collects the members, has the subclass
 * arrange a cell for each, and makes each cover its cell, while PreferredSize measures the same
 * members and adds the padding. NeededSize lets groups nest, since measuring an auto-sized member
 * may ask the group on it in turn.
 */
#include "engine/ui/LayoutGroups.h"

#include "engine/ui/Graphic.h"

namespace engine {
namespace {

const LayoutItem* ItemOf(const Element& element) {
    // A disabled item counts as none.
    const LayoutItem* item = element.GetComponent<LayoutItem>().Get();
    return item && item->IsEnabled() ? item : nullptr;
}

std::vector<LineItem> LineItems(std::span<Element* const> members) {
    std::vector<LineItem> items;
    for (const Element* member : members) {
        // The box of an auto-sized member tells only what room it was given, so its content is
        // asked instead.
        LineItem& line = items.emplace_back(member->IsAutoSized() ? NeededSize(*member) : member->Box().Size());
        const LayoutItem* item = ItemOf(*member);
        if (!item) continue;
        line.grow = item->Grow();
        // Each axis is overridden by itself: a width of 80 with a height of -1 sets 80 and keeps
        // the measured height.
        if (item->PreferredWidth() >= 0) line.size.x = item->PreferredWidth();
        if (item->PreferredHeight() >= 0) line.size.y = item->PreferredHeight();
    }
    return items;
}

}  // namespace

ENGINE_REGISTER(HorizontalLayout);
ENGINE_REGISTER(VerticalLayout);
ENGINE_REGISTER(GridLayout);

Vec2 NeededSize(const Element& element) {
    // The group goes before the graphic, so a panel with a background picture is sized by its
    // members.
    if (const auto group = element.GetComponent<LayoutGroup>()) return group->PreferredSize();
    if (const auto graphic = element.GetComponent<Graphic>()) return graphic->PreferredSize();
    return element.Size();
}

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
    schema.Extends<Layout>().Field("padding", &LayoutGroup::_padding).Field("align", &LayoutGroup::_align);
}

Vec2 LayoutGroup::PreferredSize() const {
    // Padding runs left, bottom, right, top, so {10, 5, 10, 5} adds 20 to the width and 10 to the
    // height.
    return Measure(Members()) + Vec2(_padding.x + _padding.z, _padding.y + _padding.w);
}

void LayoutGroup::Apply() {
    const std::vector<Element*> members = Members();
    const std::vector<Rect> cells = Arrange(members);
    // Cells pair with members by index, so Arrange must return one for each, in the same order.
    for (std::size_t i = 0; i < members.size(); ++i) members[i]->Cover(cells[i]);
}

// This is in the group's own space, which is the parent's space that Cover expects for a direct
// child.
Rect LayoutGroup::Area() const {
    const Rect box = GetElement().Box();
    return {box.min + Vec2(_padding.x, _padding.y), box.max - Vec2(_padding.z, _padding.w)};
}

std::vector<Element*> LayoutGroup::Members() const {
    std::vector<Element*> members;
    for (const auto& child : GetObject().ChildSpan()) {
        Element* element = child->GetComponent<Element>().Get();
        // Inactive and dying children are left out, so they take up no cell.
        if (!element || !child->IsActiveSelf() || child->IsBeingDestroyed()) continue;
        if (const LayoutItem* item = ItemOf(*element); !item || !item->IsIgnored()) members.push_back(element);
    }
    return members;
}

void LineLayout::Describe(Schema<LineLayout>& schema) {
    schema.Extends<LayoutGroup>()
        .Field("spacing", &LineLayout::_spacing)
        .Field("stretch", &LineLayout::_stretch)
        .Field("spread", &LineLayout::_spread);
}

void LineLayout::SetSpacing(float spacing) {
    _spacing = spacing;
    Invalidate(GetObject());
}

// Measure and Arrange share the same items and rule, so the size asked for matches the placing.
Vec2 LineLayout::Measure(std::span<Element* const> members) const { return MeasureLine(LineItems(members), Rule()); }

std::vector<Rect> LineLayout::Arrange(std::span<Element* const> members) const {
    return ArrangeLine(LineItems(members), Rule(), Area());
}

void GridLayout::Describe(Schema<GridLayout>& schema) {
    schema.Extends<LayoutGroup>()
        .Field("cell", &GridLayout::_cell)
        .Field("spacing", &GridLayout::_spacing)
        .Field("columns", &GridLayout::_columns)
        .Field("rows", &GridLayout::_rows);
}

void GridLayout::SetCellSize(Vec2 size) {
    _cell = size;
    Invalidate(GetObject());
}

void GridLayout::SetColumns(int columns) {
    _columns = columns;
    Invalidate(GetObject());
}

Vec2 GridLayout::Measure(std::span<Element* const> members) const {
    // Unlike a line, a grid is measured against the width that it has now.
    return MeasureGrid(static_cast<int>(members.size()), Rule(), Area().Width());
}

std::vector<Rect> GridLayout::Arrange(std::span<Element* const> members) const {
    return ArrangeGrid(static_cast<int>(members.size()), Rule(), Area());
}

}  // namespace engine

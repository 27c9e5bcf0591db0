/*
 * Builds a column of rows out of layout components. On creation it spaces the rows that are
 * already there and completes the column's own layout, while rows added later get their spacing as
 * they are made. Enabling it schedules a rebuild for the end of the frame.
 */
#include "app/widgets/AdaptativeGridLayout.h"

#include "WickFramework/utilities/CodeExtensions.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutGroups.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(AdaptativeGridLayout);

void AdaptativeGridLayout::Describe(Schema<AdaptativeGridLayout>& schema) {
    schema.Field("rowSpacing", &AdaptativeGridLayout::_rowSpacing)
        .Field("verticalSpacing", &AdaptativeGridLayout::_verticalSpacing)
        .Field("verticalLayout", &AdaptativeGridLayout::_verticalLayout);
    schema.Operation("AddRow", &AdaptativeGridLayout::AddRow)
        .Operation("ClearContent", &AdaptativeGridLayout::ClearContent);
}

void AdaptativeGridLayout::OnCreate() {
    for (const Ref<Object>& child : GetObject().Children()) {
        if (const auto row = child->GetComponent<HorizontalLayout>()) row->SetSpacing(_rowSpacing);
    }
    if (!_verticalLayout) _verticalLayout = GetObject().GetOrAddComponent<VerticalLayout>();
    _verticalLayout->SetSpacing(_verticalSpacing);
    _verticalLayout->SetAlignment({0.5f, 0.5f});
    // A fitter that is already there keeps its own settings; only a new one is told to fit the
    // height.
    if (!GetComponent<SizeFitter>()) GetObject().AddComponent<SizeFitter>()->SetFit(FitAxes::Height);
}

void AdaptativeGridLayout::OnEnable() {
    After(*this, EndOfFrame(), [this] { Layout::RebuildNow(GetObject()); });
}

Ref<Object> AdaptativeGridLayout::AddRow() {
    // The children are counted before the new row joins them, so the first row of an empty grid is
    // "Row 0".
    const Ref<Object> row = Object::Create(Format("Row {}", GetObject().ChildCount()), &GetObject());
    row->AddComponent<HorizontalLayout>()->SetSpacing(_rowSpacing);
    row->AddComponent<SizeFitter>();
    return row;
}

void AdaptativeGridLayout::ClearContent() { wick::DestroyChildren(GetObject()); }

}  // namespace mimsy

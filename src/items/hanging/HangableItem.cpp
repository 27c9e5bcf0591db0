#include "items/hanging/HangableItem.h"

#include "engine/core/Log.h"
#include "houses/views/ItemView.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(HangableItem);

void HangableItem::Describe(Schema<HangableItem>& schema) {
    schema.Extends<HangableItemBase>().Field("hangablePivot", &HangableItem::_hangablePivot);
}

void HangableItem::OnCreate() {
    // Before the base, which hangs on the anchor that the scene may have put the tool on.
    if (const auto view = GetComponent<ItemView>(); !_hangablePivot && view) _hangablePivot = view->CustomPivot();
    if (!_hangablePivot) {
        Log::Error(
            "[HangableKitchenTool] This component need a custom pivot added in HangableItem or ItemView component.");
    }
    HangableItemBase::OnCreate();
}

void HangableItem::AttachTo(HangingZone& zone, Object& point) {
    HangableItemBase::AttachTo(zone, point);
    if (!_hangablePivot) return;
    GetObject().SetPosition(GetObject().Position() + (point.Position() - _hangablePivot->Position()));
}

}  // namespace mimsy

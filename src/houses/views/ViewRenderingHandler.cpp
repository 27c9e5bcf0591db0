/*
 * Raises a view to the dragging layer with its outline while it is carried, and returns it to its
 * remembered layer when it is let go. RefreshReferences has to run first: it finds the sorting
 * group and input handler that the rest uses, and records the layer, scale and rotation to return
 * to. Drag events arrive at SetDraggingState, which switches outline, layer and rotation together.
 * The interaction effect is independent of this and has at most one instance.
 */
#include "houses/views/ViewRenderingHandler.h"

#include "engine/physics/Colliders.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "houses/views/InteractiveView.h"
#include "houses/views/OutlineHandler.h"
#include "houses/views/ViewInputHandler.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr Color kDroppable{0, 1, 0, 1};
constexpr Color kNotDroppable{1, 0, 0, 1};
constexpr float kUprightSeconds = 0.25f;

// The plain average of the corners of the first path, so closely set corners pull it towards them.
// The corners (0, 0), (2, 0), (2, 2) and (0, 2) give (1, 1). Without a collider, a path or points
// it is the origin, which also avoids dividing by zero.
Vec2 MeanPoint(const Ref<PolygonCollider>& polygon) {
    if (!polygon || polygon->Paths().empty() || polygon->Paths().front().empty()) return {};
    const Points& points = polygon->Paths().front();
    Vec2 sum;
    for (const Vec2& point : points) sum += point;
    return sum / static_cast<float>(points.size());
}

}  // namespace

ENGINE_REGISTER(ViewRenderingHandler);

void ViewRenderingHandler::Describe(Schema<ViewRenderingHandler>& schema) {
    schema.Extends<Component>()
        .Field("_interactionFX", &ViewRenderingHandler::_interactionFX)
        .Shown("_isBeingDragged", &ViewRenderingHandler::_isBeingDragged)
        .Operation("SetOriginalLayer", &ViewRenderingHandler::SetOriginalLayer)
        .Operation("SetAsChildrenView", &ViewRenderingHandler::SetAsChildrenView)
        .Operation("SetSortingOrder", &ViewRenderingHandler::SetSortingOrder);
}

void ViewRenderingHandler::OnCreate() {
    RefreshReferences();
    SetDraggingListeners();
    InitializeFXs();
}

void ViewRenderingHandler::RefreshReferences() {
    _sorteableView = GetComponent<ISorteable>();
    _sortingGroup = GetObject().GetOrAddComponent<SortingGroup>();
    _inputHandler = GetComponent<ViewInputHandler>();
    _outlineHandler = GetComponent<OutlineHandler>();

    // Without an ISorteable the layer remembered so far stays, which is Default at the start.
    if (_sorteableView) _originalLayer = _sorteableView->SortingLayer();
    _sortingGroup->SetLayer(_originalLayer);
    const Vec3 scale = GetObject().LocalScale();
    // A view that happens to be at scale zero now would otherwise remember zero as its own size.
    _originalScale = Approximately(scale, Vec3()) ? Vec3(1) : scale;
    _originalRotation = GetObject().LocalRotation();
}

void ViewRenderingHandler::SetDraggingListeners() {
    if (!_inputHandler) return;
    _inputHandler->OnBeginDrag.Subscribe(*this, [this] { StartRoutine(EnterDraggingState()); });
    // Priority 0 runs before kPlace and kMerge, so those handlers find the view already back on
    // its own layer and can still move it elsewhere.
    _inputHandler->OnEndDrag.Subscribe(*this, [this] { SetDraggingState(false); }, end_drag::kLetGo);
}

Routine ViewRenderingHandler::EnterDraggingState() {
    // Whatever held the view resets its layer as it lets go, so this has to come after them all.
    co_await NextFrame();
    // The drag may have ended during the frame of waiting. Raising the view then would leave it on
    // the dragging layer with no end event to bring it back.
    if (_inputHandler->IsDragging()) SetDraggingState(true);
}

void ViewRenderingHandler::SetDraggingState(bool enabled) {
    _isBeingDragged = enabled;
    EnableOutline(enabled && !_outlineDisabled);
    enabled ? SetDraggingLayer() : SetOriginalLayer();
    // Runs at both ends of a drag, so a tilted view straightens when picked up and again when let
    // go.
    tween::RotateLocal(*this, GetObject(), ToEuler(_originalRotation), kUprightSeconds);
}

void ViewRenderingHandler::SetDraggingLayer() {
    // While carried, the view must sort against the whole scene and not within the group of a
    // container above it.
    _sortingGroup->SetSortsAtRoot(true);
    MoveToLayer(SortingLayer::Dragging);
}

void ViewRenderingHandler::SetOriginalLayer() {
    _sortingGroup->SetSortsAtRoot(false);
    ResetSortingOrder();
    MoveToLayer(_originalLayer);
}

// The group and the ISorteable change together, so that the view's own idea of its layer matches
// what is drawn.
void ViewRenderingHandler::MoveToLayer(SortingLayer layer) {
    _sortingGroup->SetLayer(layer);
    if (_sorteableView) _sorteableView->SetSortingLayer(layer);
}

int ViewRenderingHandler::SortingOrder() const { return _sortingGroup->Order(); }

void ViewRenderingHandler::SetSortingOrder(int order) { _sortingGroup->SetOrder(order); }

void ViewRenderingHandler::EnableOutline(bool enable) {
    if (_outlineHandler) _outlineHandler->Activate(enable);
}

void ViewRenderingHandler::OverrideOutlineDisable(bool disabled) {
    _outlineDisabled = disabled;
    EnableOutline(!disabled && !_isBeingDragged);
}

void ViewRenderingHandler::SetOutlineColorByDropState(bool isDroppable) {
    if (_outlineHandler) _outlineHandler->SetOutlineColor(isDroppable ? kDroppable : kNotDroppable);
}

void ViewRenderingHandler::ShowInteractionFeedback(bool enable) {
    if (!enable) {
        // The reference is cleared in the same step, so the next showing makes a new instance.
        Destroy(std::exchange(_instancedInteractionFX, nullptr));
    } else if (_interactionFX && !_instancedInteractionFX) {
        _instancedInteractionFX = Instantiate(_interactionFX, Ref(&GetObject()));
        _instancedInteractionFX->SetLocalPosition(_itemCenter);
    }
}

void ViewRenderingHandler::InitializeFXs() {
    ShowInteractionFeedback(false);
    // Measured only here. If the collider changes shape later, effects keep appearing at the old
    // centre until this is called again.
    _itemCenter = MeanPoint(GetComponent<PolygonCollider>());
}

}  // namespace mimsy

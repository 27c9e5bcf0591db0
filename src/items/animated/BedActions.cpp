/*
 * Plays a bed's open and close animations on track 0 and picks the next one from the name now
 * playing there. Closing over an occupied bed records that something lies under the sheet and
 * changes the sheet's sorting layer; opening uses up that record. Both ask for the touch outline
 * to be refitted when the animation completes.
 */
#include "items/animated/BedActions.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "items/animated/ItemSkeleton.h"
#include "items/animated/SkeletonCollisionResizerHandler.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BedActions);

void BedActions::Describe(Schema<BedActions>& schema) {
    schema.Extends<ActionsHandlerBase>()
        .Field("_OpenAnimation", &BedActions::_openAnimation)
        .Field("_CloseAnimation", &BedActions::_closeAnimation)
        .Required("sheet", &BedActions::_sheet)
        .Field("sortingLayerToClose", &BedActions::_sortingLayerToClose)
        .Field("defaultSortingLayer", &BedActions::_defaultSortingLayer)
        .Field("initialPartsOfBed", &BedActions::_initialPartsOfBed)
        .Field("skeletonCollisionResizerHandler", &BedActions::_resizer)
        .Shown("objectsInside", &BedActions::_objectsInside)
        .Operation("SetNextAnimation", &BedActions::SetNextAnimation)
        .Operation("OpenAnimation", &BedActions::OpenAnimation)
        .Operation("CloseAnimation", &BedActions::CloseAnimation);
}

void BedActions::OnValidate() {
    CheckAnimationOf(*this, _openAnimation);
    CheckAnimationOf(*this, _closeAnimation);
}

void BedActions::SetNextAnimation() {
    if (_openAnimation.empty() && _closeAnimation.empty()) return Log::Info("There aren't animations");
    // Whatever else track 0 shows, the bed counts as closed and opens.
    SkeletonOf(*this).CurrentName(0) == _openAnimation ? CloseAnimation() : OpenAnimation();
}

void BedActions::OpenAnimation() {
    // With 3 initial parts and 4 children the bed is occupied, so it opens only if the sheet was
    // pulled up over the extra child. The exchange clears the flag, so that permission serves one
    // opening.
    if (IsOccupied() && !std::exchange(_objectsInside, false)) return;
    RefitAfter(SkeletonOf(*this).Play(0, _openAnimation), _resizer);
}

void BedActions::CloseAnimation() {
    if (IsOccupied()) _objectsInside = true;
    _sheet->SetLayer(IsOccupied() ? _sortingLayerToClose : _defaultSortingLayer);
    RefitAfter(SkeletonOf(*this).Play(0, _closeAnimation), _resizer);
}

}  // namespace mimsy

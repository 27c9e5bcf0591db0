/*
 * Works the lid, the flush and the booth's groups. No flag holds the lid's state: the name of the
 * animation on the one track stands for it, and a press reads it to choose what plays next. Both
 * presses pass the storage check first, while the two door operations go straight to the surface
 * groups. The zone and the storage may each be missing, so each use tests them.
 */
#include "items/bathroom/WC_Controller.h"

#include "characters/seating/CharacterActivityZone.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "houses/storage/ItemStorageHandler.h"
#include "items/animated/ItemSkeleton.h"
#include "items/animated/SkeletonCollisionResizerHandler.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(WC_Controller);

void WC_Controller::Describe(Schema<WC_Controller>& schema) {
    schema.Extends<Component>()
        .Field("_activityZone", &WC_Controller::_activityZone)
        .Field("_storageHandler", &WC_Controller::_storageHandler)
        .Required("_closeToiletAnimation", &WC_Controller::_closeToiletAnimation)
        .Required("_openToiletAnimation", &WC_Controller::_openToiletAnimation)
        .Required("_openDoorAnimation", &WC_Controller::_openDoorAnimation)
        .Required("_waterToiletAnimation", &WC_Controller::_waterToiletAnimation)
        .Field("doActionAfterWaterAnimation", &WC_Controller::_doActionAfterWaterAnimation)
        .Operation("OnPressToilet", &WC_Controller::OnPressToilet)
        .Operation("OnPressCisterna", &WC_Controller::OnPressCisterna)
        .Operation("OnCharacterOpenDoor", &WC_Controller::OnCharacterOpenDoor)
        .Operation("OnCharacterCloseDoor", &WC_Controller::OnCharacterCloseDoor);
}

void WC_Controller::OnValidate() {
    for (const std::string& animation :
         {_closeToiletAnimation, _openToiletAnimation, _openDoorAnimation, _waterToiletAnimation}) {
        CheckAnimationOf(*this, animation);
    }
}

void WC_Controller::OnCreate() {
    // A reference set in content wins, and the lookup on the same object only fills a gap.
    if (!_activityZone) _activityZone = GetComponent<CharacterActivityZone>();
    if (!_storageHandler) _storageHandler = GetComponent<ItemStorageHandler>();
    _skeletonAnimation = &SkeletonOf(*this);
}

bool WC_Controller::IsToiletReachable() const {
    if (!_storageHandler) return false;
    const auto& groups = _storageHandler->SurfaceGroups();
    // The size is tested before the index, so a storage without groups answers false instead of
    // reading past the end.
    return groups.size() > kToiletGroup && groups[kToiletGroup].IsOpen;
}

void WC_Controller::Play(const std::string& animation) const {
    RefitAfter(_skeletonAnimation->Play(kTrack, animation), GetComponent<SkeletonCollisionResizerHandler>());
}

void WC_Controller::OnPressToilet() {
    if (!IsToiletReachable()) return;
    // After the opening animation a press closes the lid; after closing, the door's opening or a
    // flush it opens it. With another name on the track the press does nothing.
    const std::string& current = _skeletonAnimation->CurrentName(kTrack);
    if (current == _openToiletAnimation) {
        Play(_closeToiletAnimation);
    } else if (current == _closeToiletAnimation || current == _openDoorAnimation || current == _waterToiletAnimation) {
        Play(_openToiletAnimation);
    }
}

void WC_Controller::OnPressCisterna() {
    if (!IsToiletReachable()) return;
    const auto entry = _skeletonAnimation->Play(kTrack, _waterToiletAnimation);
    Log::Info("cisterna");
    if (!entry) return;
    // With the flag set, the lid closes once the flush has played through, so the next press finds
    // the closing name and opens it again.
    entry->Completed.Subscribe(*this, [this](TrackEntry&) {
        Log::Info("onComplete");
        if (!_doActionAfterWaterAnimation) return;
        Play(_closeToiletAnimation);
        Log::Info("close after water");
    });
}

void WC_Controller::OnCharacterOpenDoor() {
    // An empty zone has no group 0 to open, hence the test before the index.
    if (_activityZone && !_activityZone->SurfaceGroups().empty())
        _activityZone->OpenSurfaceGroupByIndex(kSeatGroup, true);
    if (_storageHandler) _storageHandler->OpenSurfaceGroupByIndex(kBoothGroup);
}

void WC_Controller::OnCharacterCloseDoor() {
    if (_activityZone && !_activityZone->SurfaceGroups().empty()) {
        _activityZone->CloseSurfaceGroupByIndex(kSeatGroup, true);
    }
    if (_storageHandler) _storageHandler->CloseSurfaceGroupByIndex(kBoothGroup);
}

}  // namespace mimsy

/*
 * Gives the town its music and its look by day or night, and moves the camera onto a chosen
 * building. Initialisation starts the music, if there is one, and then switches the objects and
 * the light. The zoom is a routine kept in one slot, which a new request restarts.
 */
#include "app/town/MainMenuView.h"

#include "WickFramework/utilities/CoroutineUtils.h"
#include "app/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace mimsy {

using namespace engine;

namespace {
constexpr float kZoomDelay = 0.2f;
}

ENGINE_REGISTER(MainMenuView);

void MainMenuView::Describe(Schema<MainMenuView>& schema) {
    schema.Field("_music", &MainMenuView::_music)
        .Required("cam", &MainMenuView::_cam)
        .Field("targetZoom", &MainMenuView::_targetZoom)
        .Field("transitionTime", &MainMenuView::_transitionTime)
        .Field("globalLight", &MainMenuView::_globalLight)
        .Field("dayColor", &MainMenuView::_dayColor)
        .Field("nightColor", &MainMenuView::_nightColor)
        .Field("dayIntensity", &MainMenuView::_dayIntensity)
        .Field("nightIntensity", &MainMenuView::_nightIntensity)
        .Field("onlyByDay", &MainMenuView::_onlyByDay)
        .Field("onlyByNight", &MainMenuView::_onlyByNight);
}

void MainMenuView::Initialze(bool isDay) {
    if (_music) AudioManager::Get()->PlayMusic(_music);
    SetDayNight(isDay);
}

void MainMenuView::SetDayNight(bool isDay) {
    for (const Ref<Object>& object : _onlyByDay) object->SetActive(isDay);
    for (const Ref<Object>& object : _onlyByNight) object->SetActive(!isDay);
    if (!_globalLight) return;

    _globalLight->SetTint(isDay ? _dayColor : _nightColor);
    _globalLight->SetIntensity(isDay ? _dayIntensity : _nightIntensity);
}

// The position narrows to two axes on its way into the routine, so the building's depth plays no
// part in the move.
void MainMenuView::HouseZoomIn(Vec3 buildingPosition) { _currentRoutine.Restart(*this, ZoomIn(buildingPosition)); }

Routine MainMenuView::ZoomIn(Vec2 target) {
    co_await Seconds(kZoomDelay);
    // The start values are read after the delay, so that the zoom sets out from where the camera
    // is by then.
    const Vec2 start = _cam->GetObject().Position();
    const float startSize = _cam->HalfHeight();
    co_await wick::CoroutineUtils::Timer(_transitionTime, [=, this](float progress) {
        const float eased = EaseInOutQuad(progress);
        _cam->GetObject().SetPosition(Lerp(start, target, eased));
        _cam->SetHalfHeight(Lerp(startSize, _targetZoom, eased));
    });
}

// Two parabolas that meet at the middle: 0.25 gives 0.125, 0.5 gives 0.5 and 0.75 gives 0.875.
float MainMenuView::EaseInOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }

}  // namespace mimsy

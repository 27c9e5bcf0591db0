#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class Camera;
class Light;
}  // namespace engine

namespace mimsy {

/// The town's music, its light by day and by night, and the zoom onto a building.
class MainMenuView : public engine::Component {
public:
    static void Describe(engine::Schema<MainMenuView>& schema);

    void Initialze(bool isDay);
    void SetDayNight(bool isDay);
    void HouseZoomIn(engine::Vec3 buildingPosition);
    static float EaseInOutQuad(float t);

private:
    engine::Routine ZoomIn(engine::Vec2 target);

    engine::Ref<engine::AudioClip> _music;
    engine::Ref<engine::Camera> _cam;
    /// The camera's half height at the end of the zoom.
    float _targetZoom = 3;
    float _transitionTime = 1.5f;
    engine::Ref<engine::Light> _globalLight;
    engine::Color _dayColor{1, 0.96f, 0.9f, 1};
    engine::Color _nightColor{0.08f, 0.12f, 0.25f, 1};
    float _dayIntensity = 1;
    float _nightIntensity = 0.45f;
    /// The sun, say, and the stars and lit windows.
    std::vector<engine::Ref<engine::Object>> _onlyByDay;
    std::vector<engine::Ref<engine::Object>> _onlyByNight;

    engine::RoutineSlot _currentRoutine;
};

}  // namespace mimsy

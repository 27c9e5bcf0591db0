/*
 * Turns pointer movement into vertical movement of the content, one step a frame. Each update runs
 * the drag first and the glide second, so a release hands its speed to the glide in the same
 * frame. Both ask the clamp before they move, and the clamp does the moving itself when an edge is
 * reached. The drag, the glide and a jump to a position share one velocity and one buffer of
 * recent steps, which a new press or a jump clears.
 */
#include "minigames/map/WorldScroller.h"

#include <numeric>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace mimsy {

using namespace engine;

namespace {

/// How many of the last steps give the speed of a glide.
constexpr std::size_t kStepsRemembered = 10;

}  // namespace

ENGINE_REGISTER(WorldScroller);

void WorldScroller::Describe(Schema<WorldScroller>& schema) {
    schema.Extends<Component>()
        .Required("_content", &WorldScroller::_content)
        .Field("_deacceleration", &WorldScroller::_deacceleration)
        .Field("_contentHeight", &WorldScroller::_contentHeight)
        .Required("_viewportTop", &WorldScroller::_viewportTop)
        .Required("_viewportBottom", &WorldScroller::_viewportBottom)
        .Shown("_isDragging", &WorldScroller::_isDragging)
        .Shown("_velocity", &WorldScroller::_velocity);
}

void WorldScroller::OnCreate() {
    _initialPosition = _content->Position().y;
    _collider = GetComponent<Collider>();
}

// Only the press that starts a drag asks the collider, so switching it off bars new drags while a
// drag or glide already under way runs on.
void WorldScroller::ScrollEnabled(bool value) {
    if (_collider) _collider->SetEnabled(value);
}

// The target is measured from the height the content had at creation, not from where it is now, so
// repeated calls with one value do not add up.
void WorldScroller::ScrollToPosition(float position) {
    _velocity = 0;
    _velocityBuffer.clear();
    const float window = _viewportTop->Position().y - _viewportBottom->Position().y;
    const float y = _initialPosition + position + window * 0.5f;
    const Vec3 content = _content->Position();
    if (!ClampContentPosition(content.x, y)) _content->SetPosition(Vec3(content.x, y, 0));
}

// With a window from -5 to 5 and a scaled height of 30, y may run from 5 - 30 = -25 up to -5: -3
// is held at -5, and -26 at -25. The range exists only while the scaled height is at least that of
// the window.
bool WorldScroller::ClampContentPosition(float x, float y) {
    const float bottom = _viewportBottom->Position().y;
    if (y > bottom) {
        _content->SetPosition(Vec3(x, bottom, _content->Position().z));
        return true;
    }
    Log::Info("[WorldScroller] content scale y {}", _content->LocalScale().y);
    const float low = _viewportTop->Position().y - _contentHeight * _content->WorldScale().y;
    if (y < low) {
        _content->SetPosition(Vec3(x, low, _content->Position().z));
        return true;
    }
    return false;
}

void WorldScroller::OnUpdate() {
    DragStep();
    InertiaStep();
}

void WorldScroller::DragStep() {
    const Vec3 pointer(Camera::Main()->ScreenToWorld(Input::PointerPosition()), 0);
    if (Input::PointerPressed() && _collider && _collider->IsEnabled() && _collider->Contains(Vec2(pointer))) {
        _isDragging = true;
        _lastMousePosition = pointer;
        _velocity = 0;
        _velocityBuffer.clear();
    }
    if (_isDragging && Input::PointerHeld()) {
        const float step = pointer.y - _lastMousePosition.y;
        const Vec3 content = _content->Position();
        if (ClampContentPosition(content.x, content.y + step)) {
            // A drag that has hit an edge forgets its steps, so letting go there starts no glide.
            _velocity = 0;
            _velocityBuffer.clear();
        } else {
            MoveContentBy(step);
            _velocityBuffer.push_back(step);
            if (_velocityBuffer.size() > kStepsRemembered) _velocityBuffer.erase(_velocityBuffer.begin());
        }
        // Updated at an edge too, so that a finger turning back moves the content at once instead
        // of first making up the distance it overshot.
        _lastMousePosition = pointer;
    }
    if (_isDragging && Input::PointerReleased()) {
        _isDragging = false;
        // A finger that rests still adds steps of 0, which lower the mean: five steps of 0.2 and
        // five of 0 give 0.1.
        if (!_velocityBuffer.empty()) {
            _velocity = std::accumulate(_velocityBuffer.begin(), _velocityBuffer.end(), 0.f) /
                        static_cast<float>(_velocityBuffer.size());
        }
    }
}

void WorldScroller::InertiaStep() {
    if (_isDragging || _velocity == 0) return;
    // A glide slows to a stop and never turns back.
    const float slower = _velocity > 0 ? _velocity - _deacceleration : _velocity + _deacceleration;
    // With a loss of 0.07 a frame, 0.1 becomes 0.03 and then -0.04, whose changed sign is taken as
    // the stop.
    _velocity = (slower > 0) == (_velocity > 0) ? slower : 0;
    if (_velocity == 0) return;
    const Vec3 content = _content->Position();
    if (ClampContentPosition(content.x, content.y + _velocity)) {
        _velocity = 0;
        return;
    }
    MoveContentBy(_velocity);
}

void WorldScroller::MoveContentBy(float dy) {
    const Vec3 content = _content->Position();
    _content->SetPosition(Vec3(content.x, content.y + dy, content.z));
}

}  // namespace mimsy

/*
 * Turns the scene into a draw list each frame, and into pixels only on request. Compose fills the
 * list from the Roster and plans its batches and slots; Draw then adds the list to the pending
 * damage and sends the changed areas to the device. Both work on the one list, plan and cache in
 * Impl, so a frame must be composed before it is drawn. Whichever call draws first creates the
 * device and so fixes its output for good.
 */
#include "engine/render/Stage.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Screen.h"
#include "engine/render/Composer.h"
#include "engine/render/Damage.h"
#include "engine/render/FramePlan.h"
#include "engine/render/RestingPace.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/Device.h"

namespace engine {

struct Stage::Impl {
    Composer composer;
    DrawList list;
    TextureCache cache;
    FramePlan plan;
    Damage damage;
    RestingPace pace;
    std::int64_t redrawnPixels = 0;
    int pictures = 0;
    std::optional<gl::Device> device;
    bool alwaysRasterise = false;
};

ENGINE_FACILITY(Stage);

Stage::Stage() : _impl(std::make_unique<Impl>()) {}

Stage::~Stage() = default;

void Stage::Run(Phase phase) {
    if (phase != Phase::Draw) return;
    Compose();
    if (_impl->alwaysRasterise) RasteriseOffscreen();
}

bool Stage::DrawInWindow() {
    if (!_impl->device) _impl->device.emplace(gl::Device::Output::Window);
    return !Draw().empty();
}

std::vector<PixelBox> Stage::DrawInKeptWindow() {
    if (!_impl->device) _impl->device.emplace(gl::Device::Output::KeptWindow);
    return Draw();
}

void Stage::RedrawWhole() { _impl->damage.MarkAll(); }

void Stage::SetLeftAlone(bool isLeftAlone) { _impl->pace.SetLeftAlone(isLeftAlone); }

Bitmap Stage::Capture() {
    // The list has an empty screen until a frame is composed.
    if (_impl->list.screen.Empty()) Compose();
    _impl->damage.MarkAll();
    RasteriseOffscreen();
    return _impl->device->ReadBack(_impl->list.screen);
}

void Stage::SetAlwaysRasterise(bool always) { _impl->alwaysRasterise = always; }

int Stage::DrawCalls() const {
    // Batches without indices are left out, as they draw nothing.
    return static_cast<int>(
        std::ranges::count_if(_impl->plan.Batches(), [](const Batch& b) { return b.indexCount > 0; }));
}

std::size_t Stage::TextureBytes() const { return _impl->cache.Bytes(); }

const DrawList& Stage::LastList() const { return _impl->list; }

std::span<Slot* const> Stage::LastSlots() const { return _impl->plan.Slots(); }

std::int64_t Stage::TakeRedrawnPixels() { return std::exchange(_impl->redrawnPixels, 0); }

int Stage::TakePictures() { return std::exchange(_impl->pictures, 0); }

void Stage::Compose() {
    const Vec2i size = Screen::Pixels();
    _impl->list.Reset(size.x, size.y);
    _impl->composer.Compose(Use<Roster>(), _impl->list);
    _impl->plan.Build(_impl->list, _impl->cache);
}

std::vector<PixelBox> Stage::Draw() {
    // Compared with the last list drawn, not the last composed, so that a frame that is never drawn costs nothing here.
    _impl->damage.Add(_impl->list, _impl->plan);
    // Movement is measured only when it can matter, since it visits every vertex.
    if (_impl->pace.IsLeftAlone() && _impl->pace.Waits(_impl->damage.MovementSinceTaken())) {
        // The pictures that the plan needs still go up, so that none is late when it is first seen.
        _impl->device->Draw(_impl->list, _impl->plan, _impl->cache, {});
        // Take has not run, so the changes stay pending for a later picture, and neither counter
        // moves.
        return {};
    }
    const std::vector<PixelBox> areas = _impl->damage.Take();
    for (const PixelBox& area : areas) _impl->redrawnPixels += static_cast<std::int64_t>(area.Width()) * area.Height();
    // The caller gets no areas, and no picture is counted, unless the device reports that it has
    // drawn.
    if (!_impl->device->Draw(_impl->list, _impl->plan, _impl->cache, areas)) return {};
    ++_impl->pictures;
    return areas;
}

void Stage::RasteriseOffscreen() {
    if (!_impl->device) {
        // The device needs a current context, so this comes before it is made. Once a device
        // exists, it is reused with whatever context is current.
        gl::Context::UseOffscreen();
        _impl->device.emplace(gl::Device::Output::Memory);
    }
    Draw();
}

}  // namespace engine

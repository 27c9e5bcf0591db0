#include "engine/render/Stage.h"

#include <algorithm>
#include <optional>

#include "engine/core/Screen.h"
#include "engine/render/Composer.h"
#include "engine/render/FramePlan.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/Device.h"

namespace engine {

struct Stage::Impl {
    Composer composer;
    DrawList list;
    TextureCache cache;
    FramePlan plan;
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

void Stage::DrawInWindow() {
    if (!_impl->device) _impl->device.emplace(gl::Device::Output::Window);
    _impl->device->Draw(_impl->list, _impl->plan, _impl->cache);
}

Bitmap Stage::Capture() {
    if (_impl->list.screen.Empty()) Compose();
    RasteriseOffscreen();
    return _impl->device->ReadBack(_impl->list.screen);
}

void Stage::SetAlwaysRasterise(bool always) { _impl->alwaysRasterise = always; }

int Stage::DrawCalls() const {
    return static_cast<int>(
        std::ranges::count_if(_impl->plan.Batches(), [](const Batch& b) { return b.indexCount > 0; }));
}

std::size_t Stage::TextureBytes() const { return _impl->cache.Bytes(); }

void Stage::Compose() {
    const Vec2i size = Screen::Pixels();
    _impl->list.Reset(size.x, size.y);
    _impl->composer.Compose(Use<Roster>(), _impl->list);
    _impl->plan.Build(_impl->list, _impl->cache);
}

void Stage::RasteriseOffscreen() {
    if (!_impl->device) {
        gl::Context::UseOffscreen();
        _impl->device.emplace(gl::Device::Output::Memory);
    }
    _impl->device->Draw(_impl->list, _impl->plan, _impl->cache);
}

}  // namespace engine

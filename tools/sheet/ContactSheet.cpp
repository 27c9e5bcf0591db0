/*
 * Draws animations as a grid of captured pictures and returns them as one bitmap. DrawContactSheet
 * gives each rig its own block of columns and each animation a row, then hands the strips to a
 * Studio, which poses one skeleton under one camera. Frame must come before Photograph: it
 * measures every strip first, so that all pictures share the same scale and position.
 */
#include "sheet/ContactSheet.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/WorldText.h"

namespace sheet {

using namespace engine;

namespace {

constexpr Color kBackground = Color::Hex(0xBFE6F5);
/// The caption's scale for each world unit of the view's height.
constexpr float kCaptionScale = 0.14f;

struct Strip {
    Ref<Rig> rig;
    std::string animation;
    Vec2i firstCell;
};

std::vector<std::string> ChooseAnimations(const Rig& rig, const std::vector<std::string>& beginnings) {
    if (beginnings.empty()) return rig.AnimationNames();
    std::vector<std::string> chosen;
    for (const std::string& beginning : beginnings) {
        const std::size_t before = chosen.size();
        std::ranges::copy_if(rig.AnimationNames(), std::back_inserter(chosen),
                             [&](const std::string& name) { return name.starts_with(beginning); });
        // A beginning that matches nothing is checked as if it were a full name, so a mistyped one
        // is reported instead of quietly adding no rows. A name that fits two beginnings is chosen
        // twice.
        if (chosen.size() == before) rig.CheckAnimation(beginning);
    }
    return chosen;
}

class Studio {
public:
    Studio(drive::Player& player, const Request& request) : _player(player), _request(request) {
        _camera->SetBackground(kBackground);
        _caption->SetOrder(1);
    }

    /// Aims the camera so that the whole of every strip is in view.
    void Frame(const std::vector<Strip>& strips) {
        Rect all;
        for (const Strip& strip : strips) {
            Start(strip);
            for (int frame = 0; frame < _request.frames; ++frame) {
                // Sets the time directly, without stepping the player. A 1.6 s animation in 8
                // frames is measured from 0.1 s to 1.5 s.
                _entry->SetTime(MomentOf(frame));
                all = all.Including(_skeleton->Bounds());
            }
        }
        // The tighter side decides: bounds 6 wide and 2 high at an aspect of 2 need max(2, 3) = 3,
        // and the margin makes it 3.3.
        const float height = std::max(all.Height(), all.Width() / _camera->Aspect()) * 1.1f;
        _camera->SetHalfHeight(height / 2);
        // Moving the camera by 0.04 leaves room for the caption: the view reaches 0.54 of the
        // height below the centre, the bounds at most about 0.455, and the caption sits between
        // them at 0.49.
        _camera->GetObject().SetPosition(all.Center() - Vec2(0, height * 0.04f));
        _caption->GetObject().SetPosition(all.Center() - Vec2(0, height * 0.49f));
        _caption->GetObject().SetLocalScale(height * kCaptionScale);
    }

    void Photograph(const Strip& strip, Bitmap& sheet) {
        Start(strip);
        for (int frame = 0; frame < _request.frames; ++frame) {
            _caption->SetText(frame == 0 ? strip.animation : Format("{:.2f} s", MomentOf(frame)));
            // Each step count is taken from the entry's actual time, so rounding doesn't add up
            // along the strip. At least one step runs even where moments lie closer than a frame.
            _player.Step(std::max(RoundToInt((MomentOf(frame) - _entry->Time()) / Time::kFrame), 1));
            const Bitmap cell = Use<Stage>().Capture();
            sheet.Paste(cell, (strip.firstCell.x + frame) * cell.Width(), strip.firstCell.y * cell.Height());
        }
    }

private:
    void Start(const Strip& strip) {
        strip.rig->CheckSkin(_request.skin);
        _skeleton->SetRig(strip.rig);
        _skeleton->SetSkin(_request.skin);
        if (!_request.over.empty()) _skeleton->Play(0, _request.over, true);
        _entry = _skeleton->Play(1, strip.animation);
    }

    /// The middle of each share, so that a single picture shows the animation at its height.
    float MomentOf(int frame) const { return _entry->Duration() * (frame + 0.5f) / _request.frames; }

    drive::Player& _player;
    const Request& _request;
    Ref<Camera> _camera = Object::Create("Camera")->AddComponent<Camera>();
    Ref<Skeleton> _skeleton = Object::Create("Model")->AddComponent<Skeleton>();
    Ref<WorldText> _caption = Object::Create("Caption")->AddComponent<WorldText>();
    Ref<TrackEntry> _entry;
};

}  // namespace

Bitmap DrawContactSheet(drive::Player& player, const Request& request) {
    std::vector<Strip> strips;
    Vec2i cells{0, 0};
    for (const std::string& path : request.rigs) {
        const Ref<Rig> rig = Assets::Load<Rig>(path);
        int row = 0;
        for (const std::string& name : ChooseAnimations(*rig, request.animations)) {
            strips.push_back({rig, name, {cells.x, row++}});
        }
        // Two rigs with 3 and 5 animations at 8 frames start at columns 0 and 8 and end with cells
        // at {16, 5}.
        cells = {cells.x + request.frames, std::max(cells.y, row)};
    }
    if (strips.empty()) throw std::runtime_error("There are no animations to show.");

    Studio studio(player, request);
    studio.Frame(strips);
    const Vec2i size = cells * RunOptions::Current().windowSize;
    // Filled with the camera's own background, so the cells below a rig with fewer animations
    // blend in.
    Bitmap sheet(size.x, size.y, Pixel::From(kBackground));
    for (const Strip& strip : strips) studio.Photograph(strip, sheet);
    return sheet;
}

}  // namespace sheet

/*
 * Opens a menu along an arc: the arc sweeps out, the tabs and arrows pop in, then the entry
 * buttons slide along it to their places. `Initialize` comes first, since it makes the tabs that
 * `Open` shows. `Open` and `Close` share one routine slot, while clearing the buttons has another.
 * `UpdateEntries` shrinks the old buttons and then has `GenerateButtons` make the new ones.
 * Positions are worked out in the arc's space and converted to the canvas's.
 */
#include "characters/expressions/arc/ExpressionsMenuRender.h"

#include <cmath>

#include "WickFramework/utilities/CoroutineUtils.h"
#include "app/widgets/ButtonRender.h"
#include "characters/expressions/CharacterMenuSO.h"
#include "characters/expressions/ExpressionButtonRender.h"
#include "characters/expressions/ExpressionMenuEntrySO.h"
#include "characters/expressions/arc/ArcRenderer.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/Puppet.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace mimsy {

using namespace engine;

namespace {
/// Between one button and the next as they set off or shrink away.
constexpr float kStagger = 0.1f;
/// How long the arrows and tabs take to pop in or out.
constexpr float kPop = 0.1f;
constexpr float kThinnest = 0.01f;
}  // namespace

ENGINE_REGISTER(ExpressionsMenuRender);

void ExpressionsMenuRender::Describe(Schema<ExpressionsMenuRender>& schema) {
    using Self = ExpressionsMenuRender;
    schema.Extends<Component>()
        .Required("buttonPrefab", &Self::_buttonPrefab)
        .Required("arcRenderer", &Self::_arcRenderer)
        .Required("leftArrow", &Self::_leftArrow)
        .Required("rightArrow", &Self::_rightArrow)
        .Required("buttonCanvas", &Self::_buttonCanvas)
        .Field("numberOfButtons", &Self::_numberOfButtons)
        .Field("spawnAnimationDuration", &Self::_spawnAnimationDuration)
        .Field("paddingRight", &Self::_paddingRight)
        .Field("paddingLeft", &Self::_paddingLeft)
        .Required("tabsTransform", &Self::_tabsTransform)
        .Required("navigationTabPrefab", &Self::_navigationTabPrefab)
        .Field("easeType", &Self::_easeType)
        .Field("openAnimationDuration", &Self::_openAnimationDuration);
}

void ExpressionsMenuRender::OnValidate() {
    _spawnAnimationDuration = std::max(_spawnAnimationDuration, 0.0f);
    _openAnimationDuration = std::max(_openAnimationDuration, 0.0f);
}

ExpressionsMenuRender& ExpressionsMenuRender::Initialize(Ref<Camera> camera, const CharacterMenuSO& menu,
                                                         std::function<void(int)> onClickCategory,
                                                         std::optional<int> buttonCount) {
    _tweenAnimationInstances.clear();
    _instantiatedButtons.clear();
    _buttonCanvas->SetCamera(camera);
    if (buttonCount) _numberOfButtons = *buttonCount;
    // The list is already empty, so this shrinks nothing; it stops a clear still waiting, whose
    // callback would add buttons.
    ClearMainOptions({});
    InstantiateTabs(menu.categories, std::move(onClickCategory));
    return *this;
}

void ExpressionsMenuRender::InstantiateTabs(const std::vector<ExpressionCategory>& categories,
                                            std::function<void(int)> onClickCategory) {
    _newTabs.clear();
    for (int i = 0; i < static_cast<int>(categories.size()); ++i) {
        const Ref<ButtonRender> tab = Instantiate(_navigationTabPrefab, _tabsTransform);
        // `i` is captured by value, so each tab reports its own index. Calling an empty
        // `std::function` throws, hence the test inside.
        tab->AssignMethodToButton(*this, [onClickCategory, i] {
            if (onClickCategory) onClickCategory(i);
        });
        tab->ChangeText(categories[static_cast<std::size_t>(i)].title);
        _newTabs.push_back(tab);
    }
}

ExpressionsMenuRender& ExpressionsMenuRender::Open(Entries entries, OnClickEntry onClickEntry,
                                                   std::function<void()> onComplete) {
    _openAnimation.Restart(*this, OpenAnimation(std::move(entries), std::move(onClickEntry), std::move(onComplete)));
    return *this;
}

ExpressionsMenuRender& ExpressionsMenuRender::Close(std::function<void()> onComplete) {
    _openAnimation.Restart(*this, CloseAnimation(std::move(onComplete)));
    return *this;
}

ExpressionsMenuRender& ExpressionsMenuRender::UpdateEntries(Entries entries, OnClickEntry onClickEntry,
                                                            bool nextAnimation) {
    // The new buttons come after the clear's wait, or without one when none are on show. A second
    // call during the wait drops the first, whose entries are then never made.
    ClearMainOptions([this, entries = std::move(entries), onClickEntry = std::move(onClickEntry), nextAnimation] {
        GenerateButtons(entries, onClickEntry, nextAnimation);
    });
    return *this;
}

void ExpressionsMenuRender::ClearMainOptions(std::function<void()> onComplete) {
    // Only the earlier clear is dropped: the sweep of the arc, open or shut, goes on.
    _clearCoroutine.Stop();
    _clearCoroutine = StartRoutine(ClearAnimation(std::move(onComplete)));
}

Routine ExpressionsMenuRender::ClearAnimation(std::function<void()> onComplete) {
    if (!_instantiatedButtons.empty()) {
        const int count = static_cast<int>(_instantiatedButtons.size());
        int visited = 0;
        for (auto button = _instantiatedButtons.rbegin(); button != _instantiatedButtons.rend(); ++button, ++visited) {
            if (!*button) continue;
            Object& object = (*button)->GetObject();
            // The button made last shrinks first. With `_numberOfButtons` and `count` both 4, the
            // delays are 0, 0.1, 0.2 and 0.3 seconds.
            const float delay = static_cast<float>(_numberOfButtons - count + visited) * kStagger;
            tween::Scale(*this, object, 0.0f, _spawnAnimationDuration / 2).Ease(_easeType).Delay(delay);
            tween::After(*this, 2 * _spawnAnimationDuration, [target = Ref(&object)] {
                if (target) target->Destroy();
            });
        }
        // Emptied before the wait, so that a clear started meanwhile doesn't shrink the same
        // buttons again.
        _instantiatedButtons.clear();
        co_await Seconds(static_cast<float>(_numberOfButtons) * kStagger);
    }
    if (onComplete) onComplete();
}

std::vector<float> ExpressionsMenuRender::ButtonAngles(int count) const {
    const float angle = _arcRenderer->Angle();
    const float span = angle - _paddingRight - _paddingLeft;
    // With an angle of 180, an offset of 90 and paddings of 10, the span is 160 and the first
    // angle 10 + 90 - 90 = 10. Five buttons then stand at 10, 50, 90, 130 and 170 degrees, and a
    // lone one at 10 + 80 = 90.
    const float first = _paddingRight + _arcRenderer->StartOffset() - angle / 2;
    std::vector<float> angles;
    for (int i = 0; i < count; ++i) {
        // A lone button has no neighbour to be spaced from: it takes the middle of the room.
        const float share = count > 1 ? span / static_cast<float>(count - 1) * static_cast<float>(i) : span / 2;
        angles.push_back(first + share);
    }
    return angles;
}

// Needs the arc drawn at its full angle, since spacing and path are read from it as it stands;
// `OpenAnimation` therefore calls this after the sweep. With `nextAnimation` the buttons come from
// the last point of the arc, otherwise from the first.
void ExpressionsMenuRender::GenerateButtons(const Entries& entries, const OnClickEntry& onClickEntry,
                                            bool nextAnimation) {
    const float span = _arcRenderer->Angle() - _paddingRight - _paddingLeft;
    if (span <= 0) return Log::Warning("Padding values are too large! No space left for buttons.");

    const int count = static_cast<int>(entries.size());
    // Kept for the next clear, which derives its delays and its wait from it.
    _numberOfButtons = count;
    const std::vector<Vec3> path = PathOnCanvas();
    if (path.empty()) return;
    const std::vector<float> angles = ButtonAngles(count);
    for (int step = 0; step < count; ++step) {
        const int i = nextAnimation ? count - 1 - step : step;
        const Ref<ExpressionMenuEntrySO> entry = entries[static_cast<std::size_t>(i)];
        const Vec3 target = OnCanvas(CalculatePosition(angles[static_cast<std::size_t>(i)]));

        const Ref<ExpressionButtonRender> button = Instantiate(_buttonPrefab, &_buttonCanvas->GetObject());
        // Both captures are copies, because the button outlives this call and its reference
        // parameters.
        button->AssignMethodToButton(*this, [onClickEntry, entry] {
            if (onClickEntry) onClickEntry(entry);
        });
        if (entry) button->ShowPicture(*entry, {}, {});
        Object& object = button->GetObject();
        object.SetLocalPosition(nextAnimation ? path.back() : path.front());
        object.SetLocalScale(0.0f);
        _instantiatedButtons.push_back(button);

        // The button with the longest way sets off first. Coming from the last point that is entry
        // 0, so 4 entries wait 0, 0.1, 0.2 and 0.3 seconds; coming from the first point it is
        // entry 3, and the order is turned round.
        const float delay = static_cast<float>(nextAnimation ? i : count - 1 - i) * kStagger;
        const std::vector<Vec3> way = ExtractPathPoints(path, target, nextAnimation);
        _tweenAnimationInstances.push_back(
            tween::FollowLocalPath(*this, object, way, _spawnAnimationDuration).Ease(_easeType).Delay(delay));
        _tweenAnimationInstances.push_back(
            tween::Scale(*this, object, 1.0f, _spawnAnimationDuration / 2).Ease(_easeType).Delay(delay));
    }
}

// Cuts the arc's points down to the stretch from one end to the point nearest the target, so that
// a button follows the curve and comes to rest on a drawn point. With 20 points and the nearest at
// index 5, forward gives 0 to 5 and reverse 19 down to 5, both ends included.
std::vector<Vec3> ExpressionsMenuRender::ExtractPathPoints(const std::vector<Vec3>& points, Vec3 target, bool reverse) {
    if (points.empty()) return {};
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (Distance(points[i], target) < Distance(points[nearest], target)) nearest = i;
    }
    if (!reverse) return {points.begin(), points.begin() + static_cast<long>(nearest) + 1};
    return {points.rbegin(), points.rend() - static_cast<long>(nearest)};
}

Vec3 ExpressionsMenuRender::CalculatePosition(float angle) const {
    const float radians = Radians(angle);
    const float radius = _arcRenderer->Radius();
    return {std::cos(radians) * radius, std::sin(radians) * radius, 0};
}

std::vector<Vec3> ExpressionsMenuRender::PathOnCanvas() const {
    std::vector<Vec3> path;
    for (const Vec2& point : _arcRenderer->Path()) path.push_back(OnCanvas(Vec3(point, 0)));
    return path;
}

// Arc and canvas are separate objects with their own transforms, so the point goes by way of the
// world. Dropping z keeps the button in the canvas's plane.
Vec3 ExpressionsMenuRender::OnCanvas(Vec3 onArc) const {
    const Vec3 world = _arcRenderer->GetObject().PointToWorld(onArc);
    Vec3 local = _buttonCanvas->GetObject().PointToLocal(world);
    local.z = 0;
    return local;
}

Routine ExpressionsMenuRender::OpenAnimation(Entries entries, OnClickEntry onClickEntry,
                                             std::function<void()> onComplete) {
    ArcRenderer& arc = *_arcRenderer;
    // Read before the sweep, whose setters overwrite all three values.
    const float offset = arc.StartOffset();
    const float angle = arc.Angle();
    const float thickness = arc.Thickness();
    for (const auto& arrow : {_leftArrow, _rightArrow}) arrow->GetObject().SetLocalScale(0.0f);
    ShowTabs(false);

    co_await wick::CoroutineUtils::Timer(_openAnimationDuration, [&arc, offset, angle, thickness](float p) {
        // One full turn while opening: with an offset of 90 and an angle of 180, p = 0.5 gives -90
        // and 90, and p = 1 gives 90 and 180 again.
        arc.SetStartOffset(offset - 360 * (1 - p));
        arc.SetThickness(std::max(thickness * p, kThinnest));
        arc.SetAngle(angle * p);
    });
    ShowTabs(true);
    ScaleControls(0, 1, kPop);
    co_await Seconds(kPop);

    GenerateButtons(entries, onClickEntry, true);
    // Called as the buttons set off, not when they arrive.
    if (onComplete) onComplete();
}

Routine ExpressionsMenuRender::CloseAnimation(std::function<void()> onComplete) {
    ArcRenderer& arc = *_arcRenderer;
    // Taken as the arc stands, so a menu closed while still opening folds up from there.
    const float offset = arc.StartOffset();
    const float angle = arc.Angle();
    const float thickness = arc.Thickness();
    // A button still sliding or growing would otherwise be driven by its own tweens and the shrink
    // below at once.
    for (const Tween& running : _tweenAnimationInstances) running.Kill();
    _tweenAnimationInstances.clear();

    for (const auto& button : _instantiatedButtons) {
        if (button) tween::Scale(*this, button->GetObject(), 0.0f, kPop);
    }
    ScaleControls(1, 0, kPop);
    co_await Seconds(kPop);
    ShowTabs(false);

    co_await wick::CoroutineUtils::Timer(_openAnimationDuration, [&arc, offset, angle, thickness](float p) {
        arc.SetStartOffset(offset + 360 * p);
        arc.SetThickness(std::max(thickness * (1 - p), kThinnest));
        arc.SetAngle(angle * (1 - p));
    });
    // The callback runs while the menu still exists. Its object is destroyed right after, so a
    // closed menu can't be opened again.
    if (onComplete) onComplete();
    GetObject().Destroy();
}

void ExpressionsMenuRender::ScaleControls(float from, float to, float seconds) {
    std::vector<Ref<ButtonRender>> controls = _newTabs;
    controls.push_back(_leftArrow);
    controls.push_back(_rightArrow);
    for (const auto& control : controls) {
        if (!control) continue;
        Object& object = control->GetObject();
        // Set at once, so that the tween starts from `from` whatever the scale was before.
        object.SetLocalScale(from);
        tween::Scale(*this, object, to, seconds);
    }
}

void ExpressionsMenuRender::ShowTabs(bool show) {
    for (const auto& tab : _newTabs) {
        if (tab) tab->GetObject().SetActive(show);
    }
}

ExpressionsMenuRender& ExpressionsMenuRender::InitializeBoneFollower(Puppet& skeleton, const std::string& boneName) {
    const Ref<BoneFollower> follower = GetObject().AddComponent<BoneFollower>();
    // With rotation and scale off, a turning or stretching bone moves the menu without tilting or
    // resizing it.
    follower->SetFollowsRotation(false);
    follower->SetFollowsScale(false);
    follower->Attach(&skeleton, boneName);
    return *this;
}

}  // namespace mimsy

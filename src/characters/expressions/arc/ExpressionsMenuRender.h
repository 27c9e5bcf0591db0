#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class Canvas;
class Puppet;
}  // namespace engine

namespace mimsy {

class ArcRenderer;
class ButtonRender;
class CharacterMenuSO;
class ExpressionButtonRender;
class ExpressionMenuEntrySO;
struct ExpressionCategory;

/// A form of the expression menu that lays its entry buttons out along an arc above the character, with a row of
/// named tabs and two arrows, and that sweeps the arc open and shut. The houses use the tabbed menu
/// (`ExpressionMenuRenderV2`); this one is complete but nothing opens it.
class ExpressionsMenuRender : public engine::Component {
public:
    using Entries = std::vector<engine::Ref<ExpressionMenuEntrySO>>;
    using OnClickEntry = std::function<void(engine::Ref<ExpressionMenuEntrySO>)>;

    static void Describe(engine::Schema<ExpressionsMenuRender>& schema);

    ExpressionsMenuRender& Initialize(engine::Ref<engine::Camera> camera, const CharacterMenuSO& menu,
                                      std::function<void(int)> onClickCategory,
                                      std::optional<int> buttonCount = std::nullopt);
    void InstantiateTabs(const std::vector<ExpressionCategory>& categories, std::function<void(int)> onClickCategory);
    /// Sweeps the arc open, and then deals out the buttons.
    ExpressionsMenuRender& Open(Entries entries, OnClickEntry onClickEntry, std::function<void()> onComplete);
    /// Sweeps it shut, and then destroys the menu.
    ExpressionsMenuRender& Close(std::function<void()> onComplete);
    /// Takes the buttons away, and deals out these.
    ExpressionsMenuRender& UpdateEntries(Entries entries, OnClickEntry onClickEntry, bool nextAnimation);
    /// Shrinks the buttons away. A clear that is still under way is dropped, with what was to follow it.
    void ClearMainOptions(std::function<void()> onComplete);
    /// From the arc's right end with `nextAnimation` false, else from its left; the furthest sets off first.
    void GenerateButtons(const Entries& entries, const OnClickEntry& onClickEntry, bool nextAnimation);

    /// Up to the point nearest `target` (the first of equals); with `reverse`, from the end back to it.
    static std::vector<engine::Vec3> ExtractPathPoints(const std::vector<engine::Vec3>& points, engine::Vec3 target,
                                                       bool reverse);
    /// On the arc, at an angle in degrees.
    engine::Vec3 CalculatePosition(float angle) const;
    /// The angle of each button's place along the arc, for `count` buttons.
    std::vector<float> ButtonAngles(int count) const;

    ExpressionsMenuRender& InitializeBoneFollower(engine::Puppet& skeleton, const std::string& boneName);

    engine::Ref<ButtonRender> LeftButton() const { return _leftArrow; }
    engine::Ref<ButtonRender> RightButton() const { return _rightArrow; }
    const std::vector<engine::Ref<ExpressionButtonRender>>& Buttons() const { return _instantiatedButtons; }
    const std::vector<engine::Ref<ButtonRender>>& Tabs() const { return _newTabs; }

protected:
    void OnValidate() override;

private:
    engine::Routine OpenAnimation(Entries entries, OnClickEntry onClickEntry, std::function<void()> onComplete);
    engine::Routine CloseAnimation(std::function<void()> onComplete);
    engine::Routine ClearAnimation(std::function<void()> onComplete);
    /// The arc's path, in the space of the canvas that holds the buttons.
    std::vector<engine::Vec3> PathOnCanvas() const;
    engine::Vec3 OnCanvas(engine::Vec3 onArc) const;
    void ScaleControls(float from, float to, float seconds);
    void ShowTabs(bool show);

    engine::Ref<ExpressionButtonRender> _buttonPrefab;
    engine::Ref<ArcRenderer> _arcRenderer;
    engine::Ref<ButtonRender> _leftArrow;
    engine::Ref<ButtonRender> _rightArrow;
    engine::Ref<engine::Canvas> _buttonCanvas;
    int _numberOfButtons = 4;
    float _spawnAnimationDuration = 1;
    float _paddingRight = 0;
    float _paddingLeft = 0;
    engine::Ref<engine::Object> _tabsTransform;
    engine::Ref<ButtonRender> _navigationTabPrefab;
    engine::Ease _easeType = engine::Ease::InQuad;
    float _openAnimationDuration = 1;

    std::vector<engine::Ref<ExpressionButtonRender>> _instantiatedButtons;
    engine::RoutineSlot _openAnimation;
    engine::RoutineHandle _clearCoroutine;
    std::vector<engine::Tween> _tweenAnimationInstances;
    std::vector<engine::Ref<ArcRenderer>> _arcTabs;
    std::vector<engine::Ref<ButtonRender>> _newTabs;
};

}  // namespace mimsy

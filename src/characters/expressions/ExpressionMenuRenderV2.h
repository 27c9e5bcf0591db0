#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "WickFramework/audio/GameAudio.h"
#include "characters/expressions/HeldPropPicture.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class Canvas;
class Element;
class Puppet;
class Rig;
class SnapList;
}  // namespace engine

namespace mimsy {

class ButtonRender;
class ExpressionButtonRender;
class ExpressionMenuEntrySO;
class ExpressionTabRender;
struct ExpressionCategory;

/// The expression menu that opens in the world above a character: a row of tabs, and under the chosen one a row of
/// entry buttons that snaps to a button in its middle, with an arrow on either side. It grows and widens as it opens,
/// and shrinks to nothing as it closes. The character's `CharacterExpressionHandler` drives it.
class ExpressionMenuRenderV2 : public engine::Component {
public:
    using CategoryCallback = std::function<void(int)>;
    using OnClickEntry = std::function<void(engine::Ref<ExpressionMenuEntrySO>)>;

    static void Describe(engine::Schema<ExpressionMenuRenderV2>& schema);

    /// Makes one tab for each category. None is chosen, and there are no entries, until `OnClickCategory`.
    ExpressionMenuRenderV2& Initialize(engine::Ref<engine::Camera> camera,
                                       const std::vector<ExpressionCategory>& categories,
                                       CategoryCallback onClickCategory, OnClickEntry onClickEntry);
    /// The rig and skin of the character, from which the buttons of entries without artwork are drawn, and what it
    /// holds, which those of entries that need it show in its paw.
    ExpressionMenuRenderV2& ShowCharacter(engine::Ref<engine::Rig> rig, std::string skin, HeldPropPicture held = {});
    /// Each stops the other.
    void Open(std::function<void()> onComplete);
    void Close(std::function<void()> onComplete);
    bool IsAnimating() const { return _coroutine.IsRunning(); }

    /// Chooses the tab and shows these entries under it; the chosen tab takes no tap.
    void OnClickCategory(int index, const std::vector<engine::Ref<ExpressionMenuEntrySO>>& entries);
    /// A jump of `entriesForInfinityScroll` panels, round the ends of an endless row.
    void OnClickNext();
    void OnClickPrevious();

    /// Follows the bone in x and y only. Nothing in the houses uses it, since the menu stays where it opened.
    ExpressionMenuRenderV2& InitializeBoneFollower(engine::Puppet& skeleton, const std::string& boneName);

    engine::Ref<ButtonRender> L_Button() const { return _lButton; }
    engine::Ref<ButtonRender> R_Button() const { return _rButton; }
    const std::vector<engine::Ref<ExpressionTabRender>>& Tabs() const { return _tabs; }
    const std::vector<engine::Ref<ExpressionButtonRender>>& Entries() const { return _entries; }
    /// -1 while none is.
    int SelectedCategory() const { return _selectedTab ? _selectedTab->first : -1; }
    engine::Ref<engine::SnapList> ScrollSnap() const { return _scrollSnap; }

protected:
    void OnValidate() override;
    void OnCreate() override;

private:
    struct Layout {
        engine::Vec2 anchorMin, anchorMax, offsetMin, offsetMax;
    };

    void CreateCategories(const std::vector<ExpressionCategory>& categories);
    void CreateEntries(const std::vector<engine::Ref<ExpressionMenuEntrySO>>& entries);
    void GoToPanel(int target);
    static void DestroyChildren(engine::Object& parent);
    Layout RootLayout() const;
    void SetRootLayout(const Layout& layout);

    engine::Routine OpenAnimation(std::function<void()> onComplete);
    engine::Routine CloseAnimation(std::function<void()> onComplete);
    engine::Routine CentreShortRow(int panel);

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Element> _root;
    engine::Ref<ButtonRender> _lButton;
    engine::Ref<ButtonRender> _rButton;
    engine::Ref<engine::Object> _tabsTransform;
    engine::Ref<engine::Object> _selectedTabTransform;
    engine::Ref<engine::Object> _entriesTranform;
    engine::Ref<engine::SnapList> _scrollSnap;
    engine::Ref<ExpressionTabRender> _tabPrefab;
    engine::Ref<ExpressionButtonRender> _entryPrefab;
    float _createDuration = 0.5f;
    float _minWidthPercent = 0;
    int _entriesForInfinityScroll = 4;
    wick::GameAudio _openSFX;
    wick::GameAudio _closeSFX;

    std::vector<engine::Ref<ExpressionButtonRender>> _entries;
    std::vector<engine::Ref<ExpressionTabRender>> _tabs;
    std::vector<engine::Ref<engine::Object>> _tabTransforms;
    std::optional<std::pair<int, engine::Ref<ExpressionTabRender>>> _selectedTab;
    CategoryCallback _onClickCategory;
    OnClickEntry _onClickEntry;
    engine::RoutineSlot _coroutine;
    engine::Tween _rootTween;
    Layout _target;
    engine::Vec3 _rootScale{1};
    bool _isClosing = false;
    engine::Ref<engine::Rig> _characterRig;
    std::string _characterSkin;
    HeldPropPicture _held;
};

}  // namespace mimsy

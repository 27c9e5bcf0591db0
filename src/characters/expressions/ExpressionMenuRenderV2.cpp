/*
 * Runs the look of the expression menu: its opening and closing, its row of tabs and its list of
 * entry buttons. Initialize builds the tabs and stores the callbacks; ShowCharacter stores what
 * the buttons will draw. A click on a tab goes out through the category callback, and the owner
 * answers by calling OnClickCategory with the entries, which brings the tab to the front and
 * rebuilds the buttons. Opening and closing share one coroutine and one scale tween, so starting
 * either takes over from the other. The page buttons move through the snap list, which wraps round
 * when there are enough entries.
 */
#include "characters/expressions/ExpressionMenuRenderV2.h"

#include "WickFramework/utilities/CoroutineUtils.h"
#include "app/widgets/ButtonRender.h"
#include "characters/expressions/CharacterMenuSO.h"
#include "characters/expressions/ExpressionButtonRender.h"
#include "characters/expressions/ExpressionMenuEntrySO.h"
#include "characters/expressions/ExpressionTabRender.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/Puppet.h"
#include "engine/skeleton/Rig.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Element.h"
#include "engine/ui/Layout.h"
#include "engine/ui/SnapList.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ExpressionMenuRenderV2);

void ExpressionMenuRenderV2::Describe(Schema<ExpressionMenuRenderV2>& schema) {
    using Self = ExpressionMenuRenderV2;
    schema.Extends<Component>()
        .Required("canvas", &Self::_canvas, kOrOwn)
        .Required("root", &Self::_root)
        .Required("l_Button", &Self::_lButton)
        .Required("r_Button", &Self::_rButton)
        .Required("tabsTransform", &Self::_tabsTransform)
        .Required("selectedTabTransform", &Self::_selectedTabTransform)
        .Required("entriesTranform", &Self::_entriesTranform)
        .Required("scrollSnap", &Self::_scrollSnap)
        .Required("tabPrefab", &Self::_tabPrefab)
        .Required("entryPrefab", &Self::_entryPrefab)
        .Field("createDuration", &Self::_createDuration)
        .Field("minWidthPercent", &Self::_minWidthPercent)
        .Field("entriesForInfinityScroll", &Self::_entriesForInfinityScroll)
        .Field("openSFX", &Self::_openSFX)
        .Field("closeSFX", &Self::_closeSFX);
}

void ExpressionMenuRenderV2::OnValidate() {
    // The number is both the least count for an endless list and the step of the page buttons, so
    // 0 would leave those buttons without movement.
    if (_entriesForInfinityScroll < 1) throw ContentError("entriesForInfinityScroll must be at least 1.");
    _createDuration = std::max(_createDuration, 0.0f);
    _minWidthPercent = Clamp(_minWidthPercent, 0.0f, 1.0f);
}

void ExpressionMenuRenderV2::OnCreate() {
    // The whole width, which the menu widens to as it opens.
    const Layout now = RootLayout();
    _target = {{0, now.anchorMin.y}, {1, now.anchorMax.y}, {0, now.offsetMin.y}, {0, now.offsetMax.y}};
    // Kept because opening sets the scale to 0 and needs the authored scale to grow back to.
    _rootScale = _root->GetObject().LocalScale();
}

ExpressionMenuRenderV2& ExpressionMenuRenderV2::Initialize(Ref<Camera> camera,
                                                           const std::vector<ExpressionCategory>& categories,
                                                           CategoryCallback onClickCategory,
                                                           OnClickEntry onClickEntry) {
    _canvas->SetCamera(camera);
    _onClickCategory = std::move(onClickCategory);
    _onClickEntry = std::move(onClickEntry);
    CreateCategories(categories);
    return *this;
}

ExpressionMenuRenderV2& ExpressionMenuRenderV2::ShowCharacter(Ref<Rig> rig, std::string skin, HeldPropPicture held) {
    // Buttons already made are not redrawn: the values take effect at the next CreateEntries.
    _characterRig = rig;
    _characterSkin = std::move(skin);
    _held = std::move(held);
    return *this;
}

void ExpressionMenuRenderV2::Open(std::function<void()> onComplete) {
    _isClosing = false;
    _openSFX.Play();
    _coroutine.Restart(*this, OpenAnimation(std::move(onComplete)));
}

void ExpressionMenuRenderV2::Close(std::function<void()> onComplete) {
    // A close that starts again is the same close, and sounds once.
    if (!std::exchange(_isClosing, true)) _closeSFX.Play();
    _coroutine.Restart(*this, CloseAnimation(std::move(onComplete)));
}

Routine ExpressionMenuRenderV2::OpenAnimation(std::function<void()> onComplete) {
    Object& root = _root->GetObject();
    _rootTween.Kill();
    root.SetLocalScale(Vec3(0));
    _rootTween = tween::Scale(*this, root, _rootScale, _createDuration);

    // The root starts as a centred strip. With _minWidthPercent at 0.4, half is 0.2 and the
    // anchors run from 0.3 to 0.7; halfway through the widening they are at 0.15 and 0.85, and at
    // the end at 0 and 1.
    const float half = _minWidthPercent / 2;
    const Layout now = RootLayout();
    const Layout start{
        {0.5f - half, now.anchorMin.y}, {0.5f + half, now.anchorMax.y}, {0, now.offsetMin.y}, {0, now.offsetMax.y}};
    SetRootLayout(start);
    const auto widen = [this, start](float progress) {
        const float p = Clamp(progress, 0.0f, 1.0f);
        const auto step = [p](Vec2 from, Vec2 to) { return from + (to - from) * p; };
        SetRootLayout({step(start.anchorMin, _target.anchorMin), step(start.anchorMax, _target.anchorMax),
                       step(start.offsetMin, _target.offsetMin), step(start.offsetMax, _target.offsetMax)});
    };
    co_await wick::CoroutineUtils::Timer(_createDuration, widen);
    if (onComplete) onComplete();
}

Routine ExpressionMenuRenderV2::CloseAnimation(std::function<void()> onComplete) {
    _rootTween.Kill();
    _rootTween = tween::Scale(*this, _root->GetObject(), Vec3(0), _createDuration);
    // The callback waits for the shrinking, so that an owner who destroys the menu in it does not
    // cut the animation short.
    co_await _rootTween;
    _rootTween.Kill();
    if (onComplete) onComplete();
}

void ExpressionMenuRenderV2::CreateCategories(const std::vector<ExpressionCategory>& categories) {
    DestroyChildren(*_tabsTransform);
    DestroyChildren(*_selectedTabTransform);
    _tabs.clear();
    _tabTransforms.clear();
    _selectedTab.reset();
    for (int i = 0; i < static_cast<int>(categories.size()); ++i) {
        const Ref<Object> holder = Object::Create("Tab " + std::to_string(i + 1), _tabsTransform);
        // As large as a tab, so that the row keeps its place while its tab is chosen.
        Element::Of(*holder).SetSize(Element::Of(_tabPrefab->GetObject()).Box().Size());
        const Ref<ExpressionTabRender> tab = Instantiate(_tabPrefab, holder);
        tab->Initialize(categories[static_cast<std::size_t>(i)], [this, i] {
            if (_onClickCategory) _onClickCategory(i);
        });
        // Both lists grow together, so one index finds a tab and the holder that it returns to.
        _tabTransforms.push_back(holder);
        _tabs.push_back(tab);
    }
    engine::Layout::RebuildNow(*_tabsTransform);
}

void ExpressionMenuRenderV2::OnClickCategory(int index, const std::vector<Ref<ExpressionMenuEntrySO>>& entries) {
    // A menu without categories has no tabs, so index 0 ends here and no buttons are made.
    if (index < 0 || index >= static_cast<int>(_tabs.size())) return;
    if (_selectedTab && _selectedTab->second) {
        const auto& [previous, tab] = *_selectedTab;
        // The former tab returns to its own holder before the new one is taken. Choosing the same
        // tab again puts it back, then brings it forward with fresh entries.
        tab->GetObject().SetParent(_tabTransforms[static_cast<std::size_t>(previous)], Keep::LocalPose);
        tab->Selected(false).Enable(true);
    }
    const Ref<ExpressionTabRender> tab = _tabs[static_cast<std::size_t>(index)];
    // In front of the panel, over the place that it leaves in the row.
    engine::Layout::RebuildNow(*_tabsTransform);
    // The container moves to the holder's place first; the tab then keeps its local pose under the
    // new parent, and so appears where it stood in the row.
    _selectedTabTransform->SetPosition(_tabTransforms[static_cast<std::size_t>(index)]->Position());
    tab->GetObject().SetParent(_selectedTabTransform, Keep::LocalPose);
    _selectedTab = {index, tab};
    tab->Selected(true).Enable(false);
    CreateEntries(entries);
}

void ExpressionMenuRenderV2::CreateEntries(const std::vector<Ref<ExpressionMenuEntrySO>>& entries) {
    const int count = static_cast<int>(entries.size());
    // The snap list is off while its children are replaced, and Setup runs after the last button
    // is made, so that it meets the whole new row.
    _scrollSnap->SetEnabled(false);
    // With a threshold of 5, five entries wrap round and four do not.
    _scrollSnap->SetEndless(count >= _entriesForInfinityScroll);
    _entries.clear();
    DestroyChildren(*_entriesTranform);
    for (const Ref<ExpressionMenuEntrySO>& entry : entries) {
        const Ref<ExpressionButtonRender> button = Instantiate(_entryPrefab, _entriesTranform);
        button->AssignMethodToButton(*this, [this, entry] {
            if (_onClickEntry && entry) _onClickEntry(entry);
        });
        button->ShowPicture(*entry, _characterRig, _characterSkin, _held);
        _entries.push_back(button);
        button->Show(true, 0);
    }
    _scrollSnap->SetEnabled(true);
    _scrollSnap->Setup();
    // Integer halving picks the middle, counted from 0: panel 1 for three entries and panel 2 for
    // four.
    if (count < _entriesForInfinityScroll) StartRoutine(CentreShortRow(count / 2));
}

Routine ExpressionMenuRenderV2::CentreShortRow(int panel) {
    co_await EndOfFrame();
    _scrollSnap->GoToPanel(panel);
}

void ExpressionMenuRenderV2::OnClickNext() { GoToPanel(_scrollSnap->SelectedPanel() + _entriesForInfinityScroll); }

void ExpressionMenuRenderV2::OnClickPrevious() { GoToPanel(_scrollSnap->SelectedPanel() - _entriesForInfinityScroll); }

void ExpressionMenuRenderV2::GoToPanel(int target) {
    const int panels = _scrollSnap->PanelCount();
    if (panels == 0) return;
    if (_scrollSnap->IsEndless()) {
        // The remainder keeps the sign in C++. With 7 panels and a step of 5, going back from
        // panel 1 gives -4, and adding 7 makes it 3; going on from panel 4 gives 9, which becomes
        // 2.
        target %= panels;
        if (target < 0) target += panels;
    } else {
        // A row that is not endless has fewer entries than the step, so a page button lands on its
        // first or last panel.
        target = std::clamp(target, 0, panels - 1);
    }
    _scrollSnap->GoToPanel(target);
}

ExpressionMenuRenderV2& ExpressionMenuRenderV2::InitializeBoneFollower(Puppet& skeleton, const std::string& boneName) {
    const Ref<BoneFollower> follower = GetObject().AddComponent<BoneFollower>();
    // The menu takes the bone's position alone, and so stays upright and keeps its size when the
    // bone turns or stretches.
    follower->SetFollowsRotation(false);
    follower->SetFollowsScale(false);
    follower->Attach(&skeleton, boneName);
    return *this;
}

void ExpressionMenuRenderV2::DestroyChildren(Object& parent) {
    // Out of the layout and the snap list at once, and not only at the end of the frame.
    for (const Ref<Object>& child : parent.Children()) {
        child->SetActive(false);
        child->Destroy();
    }
}

ExpressionMenuRenderV2::Layout ExpressionMenuRenderV2::RootLayout() const {
    const Vec2 size = _root->Size();
    const Vec2 pivot = _root->Pivot();
    const Vec2 position = _root->AnchoredPosition();
    const Anchor& anchor = _root->GetAnchor();
    // The offsets are the distances of the lower and upper edges from the anchors. With size 200,
    // pivot 0.5 and position 10 they are -90 and 110; SetRootLayout gets 200 and 10 back from
    // them.
    return {anchor.min, anchor.max, position - size * pivot, position + size * (Vec2(1) - pivot)};
}

void ExpressionMenuRenderV2::SetRootLayout(const Layout& layout) {
    const Vec2 size = layout.offsetMax - layout.offsetMin;
    _root->SetAnchor({layout.anchorMin, layout.anchorMax});
    _root->SetSize(size);
    _root->SetAnchoredPosition(layout.offsetMin + size * _root->Pivot());
}

}  // namespace mimsy

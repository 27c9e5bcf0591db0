/*
 * Opens, fills and closes the expression menu of one character and plays what is chosen in it. A
 * press on the character toggles the menu: opening gathers the tabs, instantiates the view, and
 * asks for tab 0 once the opening animation ends. Tab choices come back through ChangeCategory,
 * which sends the view the entries valid at that moment. A chosen entry is first announced to the
 * shared list of running entries, then joins it and is played. The view reference doubles as the
 * open flag, and stays set while the menu shrinks.
 */
#include "characters/expressions/CharacterExpressionHandler.h"

#include <algorithm>
#include <ranges>

#include "app/widgets/ButtonRender.h"
#include "characters/expressions/ExpressionMenuEntrySO.h"
#include "characters/expressions/ExpressionMenuRenderV2.h"
#include "characters/expressions/ObjectWithMenuEntries.h"
#include "characters/views/CharacterView.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/skeleton/Puppet.h"
#include "engine/ui/Element.h"
#include "engine/ui/Pointer.h"
#include "houses/views/ViewInputHandler.h"

namespace mimsy {

using namespace engine;

namespace {
/// World units kept free between an open menu and the edge of the view.
constexpr float kMargin = 0.2f;
}  // namespace

ENGINE_REGISTER(CharacterExpressionHandler);

void CharacterExpressionHandler::Describe(Schema<CharacterExpressionHandler>& schema) {
    using Self = CharacterExpressionHandler;
    schema.Extends<Component>()
        .Required("menuPrefab", &Self::_menuPrefab)
        .Field("entriesSO", &Self::_entriesSO)
        .Field("verticalOffset", &Self::_verticalOffset)
        .Field("_selfView", &Self::_selfView, kOrOwn)
        .Field("_skeletonAnimation", &Self::_skeletonAnimation)
        .Shown("categoryIndex", &Self::_categoryIndex);
    schema.Operation("OpenMenu", &Self::OpenMenu).Operation("CloseMenu", &Self::CloseMenu);
}

void CharacterExpressionHandler::OnCreate() {
    if (!_selfView) _selfView = GetComponent<CharacterView>();
    if (!_skeletonAnimation) _skeletonAnimation = GetComponentInDescendants<Puppet>();
    if (const auto input = GetComponent<ViewInputHandler>()) {
        input->OnPress.Subscribe(*this, &CharacterExpressionHandler::OnClick);
    }
    _categoryIndex = 0;
}

void CharacterExpressionHandler::OnDestroy() {
    // The menu stands at the root of the scene, and would outlive a character that is put away or thrown out.
    if (_view) _view->GetObject().Destroy();
}

void CharacterExpressionHandler::OnUpdate() {
    if (Input::PointerPressed() && _view && ClickedOutsideMenu()) CloseMenu();
}

void CharacterExpressionHandler::OnClick() {
    // While the menu shrinks the view is still set, so a press then restarts the closing instead
    // of opening a second menu.
    if (!_view) {
        OpenMenu();
    } else {
        CloseMenu();
    }
}

void CharacterExpressionHandler::OpenMenu() {
    _categories.clear();
    if (_entriesSO) _categories = _entriesSO->categories;
    if (_selfView) {
        for (const Ref<ObjectWithMenuEntries>& held : _selfView->GetHeldObjectEntries()) {
            _categories.push_back(held->GetExtraEntries());
        }
    }

    _view = Instantiate(_menuPrefab);
    // Given before any tab is chosen, since the view reads the rig, skin and held prop when it
    // makes the entry buttons.
    if (_skeletonAnimation) {
        const HeldPropPicture held = _selfView ? HeldPropPicture::Of(*_selfView) : HeldPropPicture{};
        _view->ShowCharacter(_skeletonAnimation->Rig(), _skeletonAnimation->SkinName(), held);
    }
    _view->Initialize(
        Camera::Main(), _categories, [this](int index) { ChangeCategory(index); },
        [this](Ref<ExpressionMenuEntrySO> entry) { OnClickExpressionEntry(std::move(entry)); });
    _view->GetObject().SetPosition(MenuPosition());
    _view->L_Button()->AssignMethodToButton(*this, [this] { OnClickPrevious(); });
    _view->R_Button()->AssignMethodToButton(*this, [this] { OnClickNext(); });
    _view->Open([this] { ChangeCategory(0); });
}

Vec3 CharacterExpressionHandler::MenuPosition() const {
    Vec3 position = GetObject().Position() + Vec3(0, _verticalOffset, 0);
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return position;
    const Rect view = camera->View();
    const Rect menu = Element::Of(_view->GetObject()).WorldBox();
    const float half = menu.Width() / 2;
    const float left = view.min.x + half + kMargin;
    const float right = view.max.x - half - kMargin;
    // With a view from -5 to 5 and a menu 4 wide, the centre may lie between -2.8 and 2.8, so a
    // character at 4 gets its menu at 2.8. A menu too wide for the view makes left exceed right,
    // which std::clamp does not allow, and x is then left above the character.
    if (left <= right) position.x = std::clamp(position.x, left, right);
    return position;
}

void CharacterExpressionHandler::CloseMenu() {
    if (!_view) return;
    const Ref<ExpressionMenuRenderV2> closing = _view;
    // The callback holds its own reference and tests it, since OnDestroy may have destroyed the
    // menu before the shrinking ends.
    _view->Close([closing] {
        if (closing) closing->GetObject().Destroy();
    });
}

void CharacterExpressionHandler::ChangeCategory(int index) {
    if (!_view) return;
    // With no categories this gives 0, so the index stays at 0 and GetValidEntries, which tests
    // for an empty list, returns no entries.
    const int last = std::max(static_cast<int>(_categories.size()) - 1, 0);
    _categoryIndex = std::clamp(index, 0, last);
    _view->OnClickCategory(_categoryIndex, GetValidEntries());
}

std::vector<Ref<ExpressionMenuEntrySO>> CharacterExpressionHandler::GetValidEntries() const {
    std::vector<Ref<ExpressionMenuEntrySO>> valid;
    if (_categories.empty() || !_selfView) return valid;
    for (const Ref<ExpressionMenuEntrySO>& entry : _categories[static_cast<std::size_t>(_categoryIndex)].menuOptions) {
        if (entry && entry->IsValid(*_selfView)) valid.push_back(entry);
    }
    return valid;
}

void CharacterExpressionHandler::OnClickExpressionEntry(Ref<ExpressionMenuEntrySO> entry) {
    if (!entry || !_selfView) return;
    auto& running = ExpressionEntriesBuffer();
    // From the last, since an answer may remove the entry asked.
    for (auto each = running.size(); each-- > 0;) {
        const Ref<ExpressionMenuEntrySO> buffered = running[each];
        // An empty reference or a true answer drops the entry. With three running, the indices go
        // 2, 1, 0, so erasing one here leaves the places still to visit unchanged.
        if (!buffered || buffered->OnChangeState(entry)) running.erase(running.begin() + static_cast<long>(each));
    }
    running.push_back(entry);
    entry->Play(*_selfView);
    if (entry->CloseOnPlay || entry->ClosesMenu()) CloseMenu();
}

void CharacterExpressionHandler::OnClickNext() {
    if (_view) _view->OnClickNext();
}

void CharacterExpressionHandler::OnClickPrevious() {
    if (_view) _view->OnClickPrevious();
}

bool CharacterExpressionHandler::ClickedOutsideMenu() const {
    // One hit within the menu makes this false. No hits at all gives true, so a press on empty
    // space closes the menu.
    return std::ranges::none_of(EventSystem::Raycast(Input::PointerPosition()),
                                [this](const Ref<Object>& hit) { return hit->IsWithin(_view->GetObject()); });
}

}  // namespace mimsy

#pragma once

#include <vector>

#include "characters/expressions/CharacterMenuSO.h"
#include "engine/core/Facility.h"
#include "engine/scene/Component.h"

namespace engine {
class Puppet;
}

namespace mimsy {

class CharacterView;
class ExpressionMenuEntrySO;
class ExpressionMenuRenderV2;

/// Opens a character's expression menu above it at a tap, and closes it at another tap on the character or anywhere
/// outside the menu. The tabs are those of the character's `CharacterMenuSO`, then one for each held item that has an
/// `ObjectWithMenuEntries`. A chosen entry plays on the character, and stays in the list of running entries until a
/// later choice or a release from a slot ends it.
class CharacterExpressionHandler : public engine::Component {
public:
    static void Describe(engine::Schema<CharacterExpressionHandler>& schema);

    /// The entries whose effect may still be running, for every character: an entry is asked whether it is done each
    /// time another is chosen.
    static std::vector<engine::Ref<ExpressionMenuEntrySO>>& ExpressionEntriesBuffer() { return *_entriesBuffer; }
    /// Forgets them all; any release from a character's slots does so.
    static void ResetExpressionEntriesBuffer() { *_entriesBuffer = {}; }

    void OnClick();
    void OpenMenu();
    /// Shrinks the menu away; a second call while it shrinks starts the shrinking again.
    void CloseMenu();
    /// Chooses the tab, within range, and shows its entries as they are for the character now.
    void ChangeCategory(int index);
    void OnClickExpressionEntry(engine::Ref<ExpressionMenuEntrySO> entry);
    void OnClickNext();
    void OnClickPrevious();

    /// Those of the chosen tab that the character can play now, in order.
    std::vector<engine::Ref<ExpressionMenuEntrySO>> GetValidEntries() const;
    /// Whether nothing of the open menu is under the pointer.
    bool ClickedOutsideMenu() const;

    /// The open menu, also while it shrinks away; empty when there is none.
    engine::Ref<ExpressionMenuRenderV2> View() const { return _view; }
    const std::vector<ExpressionCategory>& Categories() const { return _categories; }
    int CategoryIndex() const { return _categoryIndex; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;
    /// Above the character, and wholly on the screen.
    engine::Vec3 MenuPosition() const;

    inline static engine::PerRun<std::vector<engine::Ref<ExpressionMenuEntrySO>>> _entriesBuffer;

    engine::Ref<ExpressionMenuRenderV2> _menuPrefab;
    engine::Ref<CharacterMenuSO> _entriesSO;
    float _verticalOffset = 2;
    engine::Ref<CharacterView> _selfView;
    engine::Ref<engine::Puppet> _skeletonAnimation;

    engine::Ref<ExpressionMenuRenderV2> _view;
    std::vector<ExpressionCategory> _categories;
    int _categoryIndex = 0;
};

}  // namespace mimsy

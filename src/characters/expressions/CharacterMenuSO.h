#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {
class Sprite;
}

namespace mimsy {

class ExpressionMenuEntrySO;

/// A tab of the expression menu and the entries under it.
struct ExpressionCategory {
    static void Describe(engine::Schema<ExpressionCategory>& schema);

    /// Only the arc menu writes it, on its tab.
    std::string title;
    engine::Ref<engine::Sprite> categoryImage;
    /// May be empty: the tab then shows `categoryImage` faded.
    engine::Ref<engine::Sprite> categoryImageNonSelected;
    std::vector<engine::Ref<ExpressionMenuEntrySO>> menuOptions;
};

/// The tabs of one character's expression menu, before those of what it holds.
class CharacterMenuSO : public engine::Asset {
public:
    static void Describe(engine::Schema<CharacterMenuSO>& schema);

    std::vector<ExpressionCategory> categories;
};

}  // namespace mimsy

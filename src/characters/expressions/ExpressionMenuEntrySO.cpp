#include "characters/expressions/ExpressionMenuEntrySO.h"

#include <algorithm>

#include "characters/views/CharacterView.h"
#include "engine/render/Sprite.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ExpressionMenuEntrySO);

void ExpressionMenuEntrySO::Describe(Schema<ExpressionMenuEntrySO>& schema) {
    schema.Extends<Asset>()
        .Field("artwork", &ExpressionMenuEntrySO::artwork)
        .Field("conditions", &ExpressionMenuEntrySO::conditions)
        .Field("CloseOnPlay", &ExpressionMenuEntrySO::CloseOnPlay);
}

void ExpressionMenuEntrySO::Play(CharacterView& /*character*/) {}

bool ExpressionMenuEntrySO::OnChangeState(const Ref<ExpressionMenuEntrySO>& /*next*/) { return true; }

bool ExpressionMenuEntrySO::IsValid(const CharacterView& character) const {
    const auto holds = [&character](Filter condition) {
        switch (condition) {
            case Filter::STAND: return character.CurrentState() == CharacterState::Idle;
            case Filter::SIT: return character.CurrentState() == CharacterState::Sit;
            case Filter::HOLDING_ITEM: return character.HasAttachedItem();
            case Filter::NONE: return true;
        }
        return true;
    };
    return std::ranges::all_of(conditions, holds);
}

}  // namespace mimsy

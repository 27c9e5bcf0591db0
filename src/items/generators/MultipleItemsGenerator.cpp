/*
 * Answers a request by checking the list, lowering the cap to its size, and then sending a lone
 * item to the fixed offset or several items along an arc. Handful chooses the definitions,
 * PlaceOnArc gives each one its spot, and the base class's Generate makes the item.
 */
#include "items/generators/MultipleItemsGenerator.h"

#include "WickFramework/utilities/RandomExtensions.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(MultipleItemsGenerator);

void MultipleItemsGenerator::Describe(Schema<MultipleItemsGenerator>& schema) {
    schema.Extends<Generator>()
        .Field("radius", &MultipleItemsGenerator::_radius)
        .Field("halfArc", &MultipleItemsGenerator::_halfArc)
        .Field("yOffset", &MultipleItemsGenerator::_yOffset);
}

void MultipleItemsGenerator::Generate() {
    CheckItems();
    // Handful reads the shuffled order up to this cap, so a cap above the list size would run past
    // its end.
    _maxNumberToGenerate = std::min(_maxNumberToGenerate, static_cast<int>(_itemsToGenerate.size()));
    if (_itemsToGenerate.empty()) {
        LogEmptyList();
    } else if (_itemsToGenerate.size() == 1) {
        Announce();
        Generator::Generate(_itemsToGenerate.front(), {}, _positionOffset);
    } else {
        Announce();
        const std::vector<Definition> handful = Handful();
        for (int each = 0; each < std::ssize(handful); ++each) {
            Generator::Generate(handful[each], {}, PlaceOnArc(each, static_cast<int>(handful.size())));
        }
    }
    FinishRequest();
}

std::vector<Generator::Definition> MultipleItemsGenerator::Handful() {
    std::vector<Definition> handful;
    if (_generateMode == GenerateMultipleMode::Random) {
        const std::vector<int> order = wick::GetShuffledList(static_cast<int>(_itemsToGenerate.size()));
        for (int each = 0; each < _maxNumberToGenerate; ++each) handful.push_back(_itemsToGenerate[order[each]]);
    } else {
        for (int each = 0; each < _maxNumberToGenerate; ++each) handful.push_back(TakeNextInList());
    }
    return handful;
}

Vec2 MultipleItemsGenerator::PlaceOnArc(int index, int count) const {
    // A handful of one goes to the middle, since count - 1 would make the division 0 / 0.
    const float along = count == 1 ? 0.5f : static_cast<float>(index) / static_cast<float>(count - 1);
    // With a half arc of 60, three items get 150, 90 and 30 degrees; at radius 1 and offset 0.5
    // the first lands near (-0.87, 1) and the second at (0, 1.5).
    const float angle = Radians(Lerp(90 + _halfArc, 90 - _halfArc, along));
    return {_radius * std::cos(angle), _yOffset + _radius * std::sin(angle)};
}

}  // namespace mimsy

#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Sprite;
}

namespace mimsy {

class ArcadeGamesInfiniteBackground;

/// Two backgrounds, each in a sorting group, that take turns: the new look spreads over the old.
class ArcadeGamesBackgroundManager : public engine::Component {
public:
    static void Describe(engine::Schema<ArcadeGamesBackgroundManager>& schema);

    void ChangeBackground(engine::Color color, engine::Ref<engine::Sprite> icon, engine::Vec2 position);

protected:
    void OnValidate() override;
    void OnCreate() override;

private:
    static void GoFront(const ArcadeGamesInfiniteBackground& background);
    static void GoBack(const ArcadeGamesInfiniteBackground& background);

    std::vector<engine::Ref<ArcadeGamesInfiniteBackground>> _backgrounds;
    engine::Ref<ArcadeGamesInfiniteBackground> _currentBackground;
    engine::Ref<ArcadeGamesInfiniteBackground> _nextBackground;
    engine::RoutineSlot _reveal;
};

}  // namespace mimsy

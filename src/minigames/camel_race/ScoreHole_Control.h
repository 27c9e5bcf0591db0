#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/physics/Listeners.h"
#include "minigames/camel_race/Element_Control.h"

namespace engine {
class CircleCollider;
class SpriteRenderer;
}  // namespace engine

namespace mimsy {

class ScoreHole_View;

/// Swallows a ball that enters its trigger.
class ScoreHole_Control : public Element_Control, public engine::TriggerListener {
public:
    enum class Type { BLUE, GREEN, RED, NONE };

    static void Describe(engine::Schema<ScoreHole_Control>& schema);
    /// Its place in a list with an entry for each type.
    static int IndexOf(Type type) { return static_cast<int>(engine::Clamp(type, Type::BLUE, Type::NONE)); }

    /// Subscribe to OnScoreAction first: a hole that nobody listened to throws at each ball.
    void Initialize() override;
    Type ScoreType() const { return _scoreType; }

    void OnTriggerBegin(engine::Collider& other) override;

    /// A ball has finished sinking, into any hole.
    inline static engine::Event<ScoreHole_Control&> OnScoreAction;

protected:
    void OnValidate() override;

private:
    engine::Ref<engine::CircleCollider> _scoreCollider;
    engine::Ref<ScoreHole_View> _view;
    Type _scoreType = Type::BLUE;
};
ENGINE_ENUM(ScoreHole_Control::Type, BLUE, GREEN, RED, NONE);

/// Gives a hole's rim the colour of its type.
class ScoreHole_View : public engine::Component {
public:
    static void Describe(engine::Schema<ScoreHole_View>& schema);

    void Initialize(ScoreHole_Control::Type type);

private:
    engine::Ref<engine::SpriteRenderer> _outline;
    std::vector<engine::Color> _typeColors;
};

}  // namespace mimsy

#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

/// Beside a light of the house: the two colours between which switches move it.
class DayNightLightColors : public engine::Component {
public:
    static void Describe(engine::Schema<DayNightLightColors>& schema);

    engine::Color DayColor() const { return _dayColor; }
    engine::Color NightColor() const { return _nightColor; }
    engine::Color ColorFor(bool isDay) const { return isDay ? _dayColor : _nightColor; }
    /// Whether a light of this colour is at its day colour, give or take a rounding.
    bool IsDayColor(engine::Color color) const;

private:
    engine::Color _dayColor;
    engine::Color _nightColor;
};

}  // namespace mimsy

#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace mimsy {

/// A number under a title, on a canvas.
class CounterRender : public engine::Component {
public:
    static void Describe(engine::Schema<CounterRender>& schema);

    /// The format is what follows the colon in a format field: "04" pads to four digits.
    void UpdateNumber(int value, std::string_view stringFormat = {});
    void UpdateNumber(std::string value);

private:
    engine::Ref<engine::Text> _numberText;
    engine::Ref<engine::Text> _titleText;
};

}  // namespace mimsy

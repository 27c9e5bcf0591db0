#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace mimsy {

/// The title bar of the result screens. Its text is there twice, the outline beneath the letters.
class TopTitleMenuRender : public engine::Component {
public:
    static void Describe(engine::Schema<TopTitleMenuRender>& schema);

    void UpdateColor(engine::Color color);
    void UpdateText(const std::string& text);

private:
    engine::Ref<engine::Image> _titleColor;
    engine::Ref<engine::Image> _textColorFX;
    engine::Ref<engine::Text> _normalTitle;
    engine::Ref<engine::Text> _outlineTitle;
};

}  // namespace mimsy

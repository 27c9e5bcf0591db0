#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace mimsy {

/// A row of the results: an icon, a title and a value that counts up.
class StatResultRender : public engine::Component {
public:
    static void Describe(engine::Schema<StatResultRender>& schema);

    /// Minutes and seconds, as 01:05.
    static std::string TimeText(float seconds);
    /// At least three digits after a plus, as +050; halves round to even.
    static std::string CoinsText(float coins);

    void Initialize();
    void Show();
    void ChangeTitle(const std::string& title);
    void ChangeValue(const std::string& value);
    /// No sprite hides the icon.
    void ChangeIcon(engine::Ref<engine::Sprite> sprite);
    void ChangeTime(float elapsedTime, bool animate);
    void ChangeCoins(int coins, bool animate);

private:
    void CountUp(float to, std::function<std::string(float)> text, std::string last);

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _value;
    float _interpolationDuration = 1;
    engine::Tween _counting;
};

}  // namespace mimsy

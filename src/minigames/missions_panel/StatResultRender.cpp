/*
 * Shows one figure of the result, with an optional icon and title, either at once or counted up
 * from zero. ChangeTime and ChangeCoins pick the text format and pass it to CountUp, which runs
 * the tween held in _counting. The object is hidden by Initialize until Show is called.
 */
#include "minigames/missions_panel/StatResultRender.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(StatResultRender);

void StatResultRender::Describe(Schema<StatResultRender>& schema) {
    schema.Extends<Component>()
        .Field("icon", &StatResultRender::_icon)
        .Field("title", &StatResultRender::_title)
        .Required("value", &StatResultRender::_value)
        .Field("interpolationDuration", &StatResultRender::_interpolationDuration);
}

std::string StatResultRender::TimeText(float seconds) {
    // Drops the fraction and treats negative time as zero: 125.7 gives 02:05. Minutes are not
    // split into hours, so 3600 gives 60:00.
    const int whole = static_cast<int>(std::max(seconds, 0.f));
    return Format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string StatResultRender::CoinsText(float coins) {
    // nearbyint rounds halves to even in the default rounding mode.
    return Format("+{:03}", static_cast<long>(std::nearbyint(coins)));
}

void StatResultRender::Initialize() { GetObject().SetActive(false); }

void StatResultRender::Show() { GetObject().SetActive(true); }

void StatResultRender::ChangeTitle(const std::string& title) {
    if (_title) _title->SetText(title);
}

void StatResultRender::ChangeValue(const std::string& value) { _value->SetText(value); }

void StatResultRender::ChangeIcon(Ref<Sprite> sprite) {
    if (!_icon) return;
    // A null sprite hides the icon instead of leaving the former picture.
    _icon->GetObject().SetActive(bool(sprite));
    if (sprite) _icon->SetSprite(sprite);
}

void StatResultRender::ChangeTime(float elapsedTime, bool animate) {
    if (!animate) return ChangeValue(TimeText(elapsedTime));
    CountUp(elapsedTime, &TimeText, TimeText(elapsedTime));
}

void StatResultRender::ChangeCoins(int coins, bool animate) {
    if (!animate) return ChangeValue(Format("+{}", coins));
    // The running text is padded to three digits and the last one is not: 7 coins count up to +007
    // and end as +7.
    CountUp(static_cast<float>(coins), &CoinsText, Format("+{}", coins));
}

void StatResultRender::CountUp(float to, std::function<std::string(float)> text, std::string last) {
    // An earlier count would go on writing over the new one. The zero text is then set at once, so
    // the old value doesn't linger until the first tween step.
    _counting.Kill();
    ChangeValue(text(0));
    // The closing text is made beforehand from the exact value, so it doesn't depend on the
    // tween's last step or on rounding.
    _counting = tween::Value<float>(*this, 0, to, _interpolationDuration, [this, text](float value) {
                    ChangeValue(text(value));
                }).OnComplete([this, last = std::move(last)] { ChangeValue(last); });
}

}  // namespace mimsy

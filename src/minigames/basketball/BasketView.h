#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "minigames/framework/GameView.h"
#include "minigames/kit/StepBar.h"

namespace engine {
class AudioClip;
class Puppet;
class SpriteRenderer;
}  // namespace engine

namespace mimsy {

class BasketBall;
class BasketControl;
class BasketModel;
class ProgressbarRender;

/// The court: the hoop that moves from round to round, the force arrow, Hopsy who throws, the audience and the bar.
class BasketView : public GameView {
public:
    static void Describe(engine::Schema<BasketView>& schema);

    void Init(BasketControl& control, BasketModel& model);
    engine::Ref<BasketBall> Ball() const { return _ball; }
    engine::Ref<engine::Object> Hoop() const { return _basket; }

    void StartGame() override;
    void SetAudienceReaction(const std::string& animationName, bool loop);
    void SetHopsyAnimation(const std::string& animationName, bool loop);
    /// Brings the ball back and sends the hoop to a new height, at `speed` units a second.
    void SetBasket(float speed);
    /// `angle` in degrees, towards where the ball will fly.
    void SetForceArrow(float angle, float force);
    void ThrowBall();
    void ShowProgress(int done, int needed) { _bar.Show(static_cast<float>(done), static_cast<float>(needed)); }

    float ForceLimit() const { return _forceLimit; }
    /// The arrow's width for a force.
    float ArrowSize(float force) const;

protected:
    void OnCreate() override;

private:
    engine::Ref<BasketBall> _ball;
    engine::Ref<engine::Object> _basket, _basketMaxHeight, _basketMinHeight;
    engine::Ref<engine::SpriteRenderer> _forceArrow;
    std::vector<engine::Ref<engine::Puppet>> _audienceSkeletonAnimation;
    engine::Ref<engine::Puppet> _hopsySkeletonAnimation;
    float _forceLimit = 2;
    float _minArrowSize = 0.8f;
    float _maxArrowSize = 2.5f;
    /// The arrow's colour from no force to the limit.
    engine::Color _weakColor{0.45f, 0.85f, 0.35f, 1}, _strongColor{0.95f, 0.3f, 0.2f, 1};
    engine::Ref<engine::AudioClip> _SFXWhistle;
    engine::Ref<ProgressbarRender> _progressbarRender;
    StepBar _bar;
};

}  // namespace mimsy

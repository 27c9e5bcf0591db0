/*
 * Fades a veil image and settles a background tint on timers. Initialize has to run before the
 * first fade, since it stores the veil colour from which Fade derives both ends. Opening takes the
 * veil's alpha from _fadeAlpha to 0; closing takes it back and also draws the background to its
 * base colour.
 */
#include "minigames/selector/ArcadeGamesView.h"

#include "WickFramework/utilities/CoroutineUtils.h"
#include "app/widgets/ButtonRender.h"
#include "engine/ui/Image.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ArcadeGamesView);

namespace {
constexpr float kFadeSeconds = 1;

// A linear blend in which t is not clamped: an alpha going from 0.2 to 0 stands at 0.15 when t is
// 0.25.
Color Towards(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}
}  // namespace

void ArcadeGamesView::Describe(Schema<ArcadeGamesView>& schema) {
    using Self = ArcadeGamesView;
    schema.Extends<Component>()
        .Required("returnButton", &Self::_returnButton)
        .Required("bgColorImage", &Self::_bgColorImage)
        .Required("blackFadeImage", &Self::_blackFadeImage)
        .Field("baseBgColor", &Self::_baseBgColor)
        .Field("FADE_ALPHA", &Self::_fadeAlpha);
}

void ArcadeGamesView::OnValidate() {
    _fadeAlpha = Clamp01(_fadeAlpha);
    _blackFadeImage->SetTint(_blackFadeImage->Tint().WithAlpha(_fadeAlpha));
}

void ArcadeGamesView::Initialize() {
    _blackFadeOriginalColor = _blackFadeImage->Tint().WithAlpha(_fadeAlpha);
    _blackFadeImage->SetTint(_blackFadeOriginalColor);
    _bgColorImage->SetTint(_baseBgColor);
}

void ArcadeGamesView::OpenGameSelector(bool open) { _fade.Restart(*this, Fade(open)); }

Routine ArcadeGamesView::Fade(bool open) {
    const Color shown = _blackFadeOriginalColor.WithAlpha(_fadeAlpha);
    const Color clear = _blackFadeOriginalColor.WithAlpha(0);
    const Color from = open ? shown : clear;
    const Color to = open ? clear : shown;
    // This timer runs beside the veil's and is not awaited or held in _fade, so IsFading() follows
    // the veil alone.
    if (!open) {
        // Each step goes a share of the way that is left, so the background settles gently.
        wick::CoroutineUtils::StartTimer(*this, kFadeSeconds, [this](float t) {
            _bgColorImage->SetTint(Towards(_bgColorImage->Tint(), _baseBgColor, t));
        });
    }
    co_await wick::CoroutineUtils::Timer(kFadeSeconds,
                                         [this, from, to](float t) { _blackFadeImage->SetTint(Towards(from, to, t)); });
}

}  // namespace mimsy

/*
 * Builds the course, moves it past the riders and stages the end of the race. Init must come
 * first, since it hands the riders their control and makes the layers that the frame update
 * slides. While the moving flag is set, each layer shifts left every frame, which brings the
 * finish line's collider to the riders. Once the race has stopped, the finish routine plays the
 * animations, effects and calls for the winner and the losers.
 */
#include "minigames/bike_race/BikeRaceView.h"

#include "app/audio/VoiceExpressionManager.h"
#include "app/effects/FXManager.h"
#include "engine/core/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "minigames/bike_race/BikeRaceControl.h"
#include "minigames/bike_race/BikeRaceUserBiker.h"

namespace mimsy {

using namespace engine;
using Voice = VoiceExpressionManager;

ENGINE_REGISTER(BikeRaceView);

namespace {

/// The winner calls out once it has begun to cheer, and the others a little after.
constexpr float kWinCallSeconds = 0.5f;
constexpr float kLoseCallSeconds = 0.8f;

}  // namespace

void BikeRaceView::ScenarioLayer::Describe(Schema<ScenarioLayer>& schema) {
    schema.Field("LayerPF", &ScenarioLayer::LayerPF).Field("LayerSpeed", &ScenarioLayer::LayerSpeed);
}

void BikeRaceView::Describe(Schema<BikeRaceView>& schema) {
    schema.Extends<GameView>()
        .Required("_gameContainer", &BikeRaceView::_gameContainer)
        .Field("_computerBikers", &BikeRaceView::_computerBikers)
        .Required("_userBiker", &BikeRaceView::_userBiker)
        .Required("_layersInfo", &BikeRaceView::_layersInfo)
        .Required("_finishLinePF", &BikeRaceView::_finishLinePF)
        .Field("_secenarioSpeedMultiplier", &BikeRaceView::_secenarioSpeedMultiplier)
        .Field("_sfxBikes", &BikeRaceView::_sfxBikes)
        .Shown("_isMoving", &BikeRaceView::_isMoving);
}

void BikeRaceView::Init(int length, BikeRaceControl& bikeRaceControl) {
    _userBiker->Init(bikeRaceControl);
    for (const Ref<BikeRaceBiker>& biker : _computerBikers) biker->Init(bikeRaceControl);
    // The index ties a layer to its entry in `_layersInfo`, and also serves as its drawing order
    // and its name.
    for (std::size_t index = 0; index < _layersInfo.size(); ++index) {
        const int order = static_cast<int>(index);
        const Ref<Object> layer = Object::Create(Format("layer{}", order), _gameContainer);
        layer->SetLocalPosition(Vec3(0, 0, 0));
        // One tile more than the length is laid, so scenery continues past the finish. With a
        // length of 7 there are 8 tiles, at 0 to 7 widths, and the finish stands at 6 widths.
        const float lastTileX =
            LayTiles(*layer, _layersInfo[index], length + 1, order) * static_cast<float>(length - 1);
        if (index + 1 == _layersInfo.size()) {
            // Both lines come from the same template. The start line's collider is switched off,
            // because the riders would otherwise meet a finish as soon as they set off.
            _startLine = PlaceLine(*layer, kStartLineX, /*meetsRiders=*/false);
            _finishLine = PlaceLine(*layer, lastTileX, /*meetsRiders=*/true);
        }
        // Pushed in the order of `_layersInfo`, because the frame update looks up a layer's speed
        // by its position in this list.
        _layers.push_back(layer);
    }
}

float BikeRaceView::LayTiles(Object& layer, const ScenarioLayer& info, int count, int order) {
    float width = 0;
    for (int i = 0; i < count; ++i) {
        const Ref<Object> tile = Instantiate(info.LayerPF, Placement{.parent = &layer});
        const Ref<SpriteRenderer> picture = tile->GetComponentInDescendants<SpriteRenderer>();
        // The first tile's picture sets the spacing for the whole layer, so the tiles should be
        // equally wide. If the first tile has no picture, the width stays 0: the tiles all lie at
        // the origin, and a finish on this layer would stand there too.
        if (i == 0 && picture) width = picture->Bounds().Width();
        if (picture) picture->SetOrder(order);
        tile->SetLocalPosition(Vec3(static_cast<float>(i) * width, 0, 0));
    }
    return width;
}

Ref<Object> BikeRaceView::PlaceLine(Object& layer, float x, bool meetsRiders) {
    const Ref<Object> line = Instantiate(_finishLinePF, Placement{.parent = &layer});
    line->SetLocalPosition(Vec3(x, kLineY, 0));
    if (const Ref<PolygonCollider> collider = line->GetComponentInDescendants<PolygonCollider>()) {
        // A template without a polygon collider still gives a visible line, but then this switch
        // has nothing to act on.
        collider->SetEnabled(meetsRiders);
    }
    return line;
}

void BikeRaceView::OnUpdate() {
    if (!_isMoving) return;
    // By so much a frame: the race is timed in frames of the fixed clock.
    for (std::size_t index = 0; index < _layers.size(); ++index) {
        Object& layer = *_layers[index];
        // A layer speed of 0.04 with the default multiplier of 0.25 moves the layer 0.01 units a
        // frame, or 0.6 units in 60 frames. Changing the multiplier changes how long the finish
        // takes to arrive, and keeps the layers' speeds in proportion.
        const float step = _layersInfo[index].LayerSpeed * _secenarioSpeedMultiplier;
        layer.SetLocalPosition(layer.LocalPosition() - Vec3(step, 0, 0));
    }
}

void BikeRaceView::StartRace() {
    _isMoving = true;
    _bikesWhirr.Start(_sfxBikes);
    for (const Ref<BikeRaceBiker>& biker : _computerBikers) biker->StartRace();
    _userBiker->StartRace();
}

// Runs before the finish animation, so the winner rides on over scenery that no longer moves.
void BikeRaceView::StopRace() {
    _isMoving = false;
    _bikesWhirr.Stop();
    for (const Ref<BikeRaceBiker>& biker : _computerBikers) biker->StopRace();
    _userBiker->StopRace();
}

// Compares addresses: the question is whether this is the very same rider, not one with equal
// values.
bool BikeRaceView::UserWins(const BikeRaceBiker& winnerBiker) const { return &winnerBiker == _userBiker.Get(); }

std::vector<Ref<BikeRaceBiker>> BikeRaceView::Losers(const BikeRaceBiker& winner) const {
    std::vector<Ref<BikeRaceBiker>> losers;
    if (!UserWins(winner)) losers.emplace_back(_userBiker);
    for (const Ref<BikeRaceBiker>& biker : _computerBikers) {
        if (biker.Get() != &winner) losers.push_back(biker);
    }
    return losers;
}

Routine BikeRaceView::FinishAnimation(Ref<BikeRaceBiker> winner) {
    winner->WinAnimation();
    // Taken once, before the first wait, so the riders who droop are the same ones who call out
    // later.
    const std::vector<Ref<BikeRaceBiker>> losers = Losers(*winner);
    for (const Ref<BikeRaceBiker>& loser : losers) loser->LooseAnimation();
    if (UserWins(*winner)) {
        FXManager::Get()->GameGoodStepFX(Vec2(0, 0), /*particlesScale=*/0, /*playNarration=*/false,
                                         /*playCharacterSFX=*/true, /*uiParticles=*/false);
    } else {
        FXManager::Get()->ExtendedGameBadStepFX(/*playNarration=*/false, /*playCharacterSFX=*/true,
                                                /*showOverlay=*/true);
    }
    co_await Seconds(kWinCallSeconds);
    Voice::Say(Voice::ExpressionType::WIN, winner->CharacterId());
    // This wait begins after the winner's call, so the losers call 1.3 seconds into the routine.
    // The control ends the game 3 seconds after starting it, which leaves time for them to be
    // heard.
    co_await Seconds(kLoseCallSeconds);
    for (const Ref<BikeRaceBiker>& loser : losers) {
        // Two waits have passed since the list was made, so each entry is tested again before use.
        if (loser) Voice::Say(Voice::ExpressionType::LOSE, loser->CharacterId());
    }
}

void BikeRaceView::UserPedal() { _userBiker->Pedal(); }

}  // namespace mimsy

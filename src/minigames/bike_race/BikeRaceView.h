#pragma once

#include <vector>

#include "minigames/framework/GameView.h"
#include "minigames/kit/SoundLoop.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace mimsy {

class BikeRaceBiker;
class BikeRaceControl;
class BikeRaceUserBiker;

/// The course of the bike race and its riders. The scenery is built once, as layers of tiles laid side by side, and
/// each layer slides to the left at its own pace while the race runs, the nearest fastest. The last layer carries the
/// start line and, at the start of its second-to-last tile, the finish line, which comes to the riders as the race goes
/// on.
class BikeRaceView : public GameView {
public:
    /// One layer of scenery: the tile it repeats, and how far it slides each frame before `_secenarioSpeedMultiplier`.
    struct ScenarioLayer {
        static void Describe(engine::Schema<ScenarioLayer>& schema);

        engine::Ref<engine::Object> LayerPF;
        float LayerSpeed = 0;
    };

    /// Where the lines stand on the last layer, below its origin.
    static constexpr float kLineY = -0.9f;
    /// The start line's place on the last layer.
    static constexpr float kStartLineX = 2;

    static void Describe(engine::Schema<BikeRaceView>& schema);

    /// Lays out `length + 1` tiles for each layer, with the finish on the last, and hands every rider the control.
    void Init(int length, BikeRaceControl& bikeRaceControl);
    /// The scenery slides, the bikes whirr and the riders set off.
    void StartRace();
    /// Everything stands still.
    void StopRace();
    bool UserWins(const BikeRaceBiker& winnerBiker) const;
    /// The winner rides on and cheers, the others droop, and they call out.
    engine::Routine FinishAnimation(engine::Ref<BikeRaceBiker> winner);
    void UserPedal();

    bool IsMoving() const { return _isMoving; }
    const std::vector<engine::Ref<engine::Object>>& Layers() const { return _layers; }
    engine::Ref<BikeRaceUserBiker> UserBiker() const { return _userBiker; }
    const std::vector<engine::Ref<BikeRaceBiker>>& ComputerBikers() const { return _computerBikers; }
    engine::Ref<engine::Object> FinishLine() const { return _finishLine; }
    engine::Ref<engine::Object> StartLine() const { return _startLine; }

protected:
    void OnUpdate() override;
    void OnDisable() override { _bikesWhirr.Stop(); }

private:
    /// The tiles of one layer, each as wide as the first picture in the first.
    float LayTiles(engine::Object& layer, const ScenarioLayer& info, int count, int order);
    /// A copy of the line's template on the last layer, whose collider meets riders or not.
    engine::Ref<engine::Object> PlaceLine(engine::Object& layer, float x, bool meetsRiders);
    /// Every rider but the winner, in list order: the child's first.
    std::vector<engine::Ref<BikeRaceBiker>> Losers(const BikeRaceBiker& winner) const;

    engine::Ref<engine::Object> _gameContainer;
    std::vector<engine::Ref<BikeRaceBiker>> _computerBikers;
    engine::Ref<BikeRaceUserBiker> _userBiker;
    std::vector<ScenarioLayer> _layersInfo;
    engine::Ref<engine::Object> _finishLinePF;
    float _secenarioSpeedMultiplier = 0.25f;
    std::vector<engine::Ref<engine::Object>> _layers;
    bool _isMoving = false;
    engine::Ref<engine::AudioClip> _sfxBikes;
    SoundLoop _bikesWhirr;
    engine::Ref<engine::Object> _startLine, _finishLine;
};

}  // namespace mimsy

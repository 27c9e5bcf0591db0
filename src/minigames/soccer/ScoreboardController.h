#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace mimsy {

/// One marker for each kick, in rows under a container: empty at first, then a goal or a miss as each kick is decided.
class ScoreboardController : public engine::Component {
public:
    static void Describe(engine::Schema<ScoreboardController>& schema);

    /// Where the markers of `rounds` kicks stand in the container: rows of at most `maxColumns`, the first centred on
    /// 0. The rows break only once: a third row would run on along the second.
    static std::vector<engine::Vec2> GridPositions(int rounds, float xSpace, float ySpace, int maxColumns);

    void Setup(int rounds) { MakeMarkersGrid(rounds); }
    /// An empty marker for each kick.
    void MakeMarkersGrid(int rounds);
    /// A goal or a miss over the empty marker of that kick, counted from 0.
    void SetMarkerResult(bool win, int currentRound);

    const std::vector<engine::Ref<engine::Object>>& MarkersPositionHolders() const { return _markersPositionHolders; }

protected:
    void OnValidate() override;

private:
    float _xSpaceBetweenMarkers = 1.5f;
    float _ySpaceBetweenMarkers = 1.5f;
    int _maxColumns = 5;
    engine::Ref<engine::Object> _scoreMarkersContainer;
    engine::Ref<engine::Object> _emptyMarker, _goalMarker, _missMarker;
    std::vector<engine::Ref<engine::Object>> _markersPositionHolders;
};

}  // namespace mimsy

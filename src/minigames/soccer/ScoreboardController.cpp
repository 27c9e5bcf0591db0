/*
 * Lays out a row or two of empty markers, one for each kick, and later puts a goal or miss marker
 * over the one whose kick is decided. MakeMarkersGrid() has to run first, because
 * SetMarkerResult() takes its position from the holders stored there.
 */
#include "minigames/soccer/ScoreboardController.h"

#include <algorithm>

#include "engine/data/Node.h"
#include "engine/scene/Instantiate.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ScoreboardController);

void ScoreboardController::Describe(Schema<ScoreboardController>& schema) {
    schema.Extends<Component>()
        .Field("_xSpaceBetweenMarkers", &ScoreboardController::_xSpaceBetweenMarkers)
        .Field("_ySpaceBetweenMarkers", &ScoreboardController::_ySpaceBetweenMarkers)
        .Field("_maxColumns", &ScoreboardController::_maxColumns)
        .Required("_scoreMarkersContainer", &ScoreboardController::_scoreMarkersContainer)
        .Required("_emptyMarker", &ScoreboardController::_emptyMarker)
        .Required("_goalMarker", &ScoreboardController::_goalMarker)
        .Required("_missMarker", &ScoreboardController::_missMarker);
}

void ScoreboardController::OnValidate() {
    // GridPositions() divides by the row length, which a maximum of 0 would make 0.
    if (_maxColumns < 1) throw ContentError("_maxColumns needs room for one marker at least");
}

std::vector<Vec2> ScoreboardController::GridPositions(int rounds, float xSpace, float ySpace, int maxColumns) {
    const int perRow = std::min(maxColumns, rounds);
    const bool twoRows = rounds > maxColumns;
    const float firstX = xSpace * 0.5f - xSpace * static_cast<float>(perRow) * 0.5f;
    // With 8 rounds, 5 columns and both spaces 1.5, x starts at 0.75 - 3.75 = -3 and y at 1 * 1.5
    // * 0.25 = 0.375. Five markers run from -3 to 3, and the other three start again at -3 with y
    // = -1.125. A single row stays at y = 0.
    Vec2 at(firstX, twoRows ? static_cast<float>(rounds / perRow) * ySpace * 0.25f : 0);
    std::vector<Vec2> positions;
    for (int marker = 1; marker <= rounds; ++marker) {
        positions.push_back(at);
        if (marker != maxColumns) {
            at.x += xSpace;
            continue;
        }
        at.x = firstX;
        if (twoRows) at.y -= ySpace;
    }
    return positions;
}

void ScoreboardController::MakeMarkersGrid(int rounds) {
    for (const Vec2& position : GridPositions(rounds, _xSpaceBetweenMarkers, _ySpaceBetweenMarkers, _maxColumns)) {
        const Ref<Object> marker = Instantiate(_emptyMarker, _scoreMarkersContainer);
        marker->SetLocalPosition(position);
        _markersPositionHolders.push_back(marker);
    }
}

void ScoreboardController::SetMarkerResult(bool win, int currentRound) {
    const Ref<Object> marker = Instantiate(win ? _goalMarker : _missMarker, _scoreMarkersContainer);
    // The empty marker stays underneath. at() throws for a round that has no holder.
    marker->SetLocalPosition(Vec2(_markersPositionHolders.at(static_cast<std::size_t>(currentRound))->LocalPosition()));
}

}  // namespace mimsy

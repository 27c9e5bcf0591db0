/*
 * Shows one point of the map as open, completed or just completed. PaintKeepsy has the item made,
 * and OnPrefabInstantiated takes two pictures from it for a figure and throws the item away.
 * JustCompletedRoutine later brings out that figure, if there is one by then. The path starts out
 * invisible and is revealed either at once or by a pulsing fade.
 */
#include "minigames/map/GameMapPoint.h"

#include "app/catalogue/ItemModelData.h"
#include "app/effects/FXManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigames/map/MapKeepsy.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr float kPulse = 0.4f;
constexpr Vec3 kFigureScaleOnMap{0.5f, 0.5f, 0};

}  // namespace

ENGINE_REGISTER(GameMapPoint);

void GameMapPoint::Describe(Schema<GameMapPoint>& schema) {
    schema.Extends<Component>()
        .Field("_givesReward", &GameMapPoint::_givesReward)
        .Required("_assignedPath", &GameMapPoint::_assignedPath)
        .Required("_pointRenderer", &GameMapPoint::_pointRenderer)
        .Field("_selectedPointSprite", &GameMapPoint::_selectedPointSprite)
        .Field("_mapKeepsyPrefab", &GameMapPoint::_mapKeepsyPrefab)
        .Field("KeepsyData", &GameMapPoint::_keepsyData)
        .Shown("_keepsyReward", &GameMapPoint::_keepsyReward);
}

// Hidden by its alpha alone, which the later fade can raise. MarkAsCompleted has to come after
// this, or the path would vanish again.
void GameMapPoint::OnCreate() { _assignedPath->SetTint({1, 1, 1, 0}); }

void GameMapPoint::MarkAsCompleted() {
    _assignedPath->SetTint({1, 1, 1, 1});
    _pointRenderer->SetSprite(_selectedPointSprite);
}

void GameMapPoint::PaintKeepsy(Ref<ItemModelData> keepsyData) {
    _keepsyData = std::move(keepsyData);
    // The data is kept even when there is nothing to make from it.
    if (!_keepsyData || !_keepsyData->Prefab) {
        Log::Warning("Prefab reference is null.");
        return;
    }
    // The figure exists only once the callback has run; until then KeepsyReward is empty.
    Assets::InstantiateLater(*this, _keepsyData->Prefab, {}, [this](Ref<Object> made) { OnPrefabInstantiated(made); });
}

void GameMapPoint::OnPrefabInstantiated(Ref<Object> made) {
    if (!made) return;
    // The item's second picture is the figure and its third the front of its box.
    const auto renderers = made->GetComponentsInDescendants<SpriteRenderer>(Inactive::Include);
    // Pictures 1 and 2 are read below, so three are needed. With fewer, or without a figure
    // prefab, the point stays without a figure.
    if (renderers.size() >= 3 && _mapKeepsyPrefab) {
        _keepsyReward = Instantiate(_mapKeepsyPrefab, GetObject().Parent());
        _keepsyReward->Initialize(renderers[1]->Sprite(), renderers[2]->Sprite(),
                                  Vec2(renderers[1]->GetObject().LocalPosition()));
        _keepsyReward->GetObject().SetPosition(GetObject().Position());
        _keepsyReward->GetObject().SetLocalScale(kFigureScaleOnMap);
    }
    // The item served only to lend its pictures, so it goes whether or not a figure was made.
    made->Destroy();
}

bool GameMapPoint::JustCompleted() {
    // Returns without waiting for the celebration. The answer rests on the point's setting, not on
    // whether a figure was made.
    StartRoutine(JustCompletedRoutine());
    return _givesReward;
}

Routine GameMapPoint::JustCompletedRoutine() {
    // Runs to and fro without end, so the path goes on pulsing after this routine is over.
    tween::Fade(*this, *_assignedPath, 1, kPulse).Forever(LoopMode::Yoyo);
    co_await Seconds(1);

    if (const auto fx = FXManager::Get()) fx->ExtendedGameGoodStepFX(Vec2(GetObject().Position()), 1, false, false);
    _pointRenderer->SetSprite(_selectedPointSprite);
    if (_givesReward && _keepsyReward && _keepsyData) {
        Object& figure = _keepsyReward->GetObject();
        // Taken out of the point's parent to the level above, so that it no longer hangs on the
        // parent it is placed beside.
        figure.SetParent(GetObject().Parent()->Parent());
        const float x = GetObject().Parent()->Position().x + 0.3f;
        tween::Scale(*this, figure, 1.5f, kPulse).Ease(Ease::OutBack);
        tween::Move(*this, figure, Vec3(x, -1.5f, 0), kPulse).Ease(Ease::OutQuad);
        tween::Rotate(*this, figure, Vec3(0, 0, 15), kPulse).Ease(Ease::OutQuad);
        // The first scaling must finish before the next begins, as both work on the same scale.
        // After it the figure swells and shrinks between 1.5 and 1.6.
        co_await Seconds(kPulse);
        tween::Scale(*this, figure, 1.6f, kPulse).Ease(Ease::InOutQuad).Forever(LoopMode::Yoyo);
    }
}

}  // namespace mimsy

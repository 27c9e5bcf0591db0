/*
 * Plays the tree's answer to a tap as one routine: leaves and rustle start, the trunk shakes, the
 * leaves stop, and after a pause a random draw decides whether an item drops. _treePressed is held
 * for the whole routine, so taps do not overlap. GenerateItem picks a definition and loads its
 * prefab into the room; Welcome then registers the instance and GrowIn scales it up.
 */
#include "items/garden/MainTree.h"

#include "app/catalogue/ItemModelData.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/effects/Particles.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "houses/house/BuildingControl.h"
#include "houses/rooms/RoomController.h"
#include "houses/views/ItemView.h"

namespace mimsy {

using namespace engine;

namespace {

// The shake and the two waits run one after another, so a tap keeps the tree busy for about 0.5 +
// 1.5 + 1.5 = 3.5 seconds.
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeMagnitude = 0.1f;
constexpr float kLeavesFallSeconds = 1.5f;
constexpr float kSettleSeconds = 1.5f;
// Half-extents around the spawn point: from (2, 1) an item lands with x between 1.3 and 2.7 and y
// between 0.8 and 1.2.
constexpr Vec2 kSpawnSpread{0.7f, 0.2f};
constexpr float kGrowSeconds = 0.6f;

}  // namespace

ENGINE_REGISTER(MainTree);

void MainTree::Describe(Schema<MainTree>& schema) {
    schema.Extends<Component>()
        .Field("_particles", &MainTree::_particles)
        .Field("posiblesItems", &MainTree::_posiblesItems)
        .Field("probabilidadGenerar", &MainTree::_probabilidadGenerar)
        .Field("spawnPoint", &MainTree::_spawnPoint)
        .Field("roomID", &MainTree::_roomID)
        .Field("rustle", &MainTree::_rustle)
        .Operation("OnMainTreeTouched", &MainTree::OnMainTreeTouched)
        .Operation("EmitParticles", &MainTree::EmitParticles)
        .Operation("StopParticles", &MainTree::StopParticles);
}

void MainTree::OnStart() { _buildingControl = Scenes::FindFirst<BuildingControl>(); }

void MainTree::OnMainTreeTouched() {
    if (_treePressed) return;
    // Set before the routine starts and cleared at its very end; a routine that stopped early
    // would leave the tree deaf to taps.
    _treePressed = true;
    StartRoutine(TreeAction());
}

void MainTree::EmitParticles() {
    if (_particles) _particles->Play();
}

void MainTree::StopParticles() {
    if (_particles) _particles->Stop();
}

Routine MainTree::TreeAction() {
    EmitParticles();
    _rustle.Play();
    co_await Shake(&GetObject(), kShakeSeconds, kShakeMagnitude);
    co_await Seconds(kLeavesFallSeconds);
    StopParticles();
    co_await Seconds(kSettleSeconds);
    // At the default 0.3, a draw of 0.25 drops an item and one of 0.31 does not.
    if (Random::Value() <= _probabilidadGenerar) {
        Log::Info("Generando pileOfLeafs desde el \uFFFDrbol.");
        GenerateItem();
    }
    // Cleared without waiting for the prefab, so a new tap can be taken while the last item is
    // still loading.
    _treePressed = false;
}

Routine MainTree::Shake(Ref<Object> target, float duration, float magnitude) {
    const Vec3 rest = target->LocalPosition();
    // Offsets are added to the resting position, not the current one, so they do not pile up. The
    // target is tested again after every frame because it may be gone by then.
    for (float elapsed = 0; elapsed < duration && target; elapsed += Time::Delta()) {
        target->SetLocalPosition(
            rest + Vec3(Random::Range(-1.0f, 1.0f) * magnitude, Random::Range(-1.0f, 1.0f) * magnitude, 0));
        co_await NextFrame();
    }
    // Without this the tree would stay at its last random offset, and the next shake would take
    // that as its rest.
    if (target) target->SetLocalPosition(rest);
}

Vec3 MainTree::SpawnPosition() const {
    const Vec3 spot = _spawnPoint ? _spawnPoint->Position() : GetObject().Position();
    Vec3 position =
        spot + Vec3(Random::Range(-kSpawnSpread.x, kSpawnSpread.x), Random::Range(-kSpawnSpread.y, kSpawnSpread.y), 0);
    // With the camera at y 0 and a half height of 5, the bottom edge is -5, so a spot at -5.3 is
    // raised to -5. The sides and top are not limited, and without a main camera the spot is used
    // as it is.
    if (const auto camera = Camera::Main()) {
        const float bottom = camera->GetObject().Position().y - camera->HalfHeight();
        if (position.y < bottom) {
            position.y = bottom;
            Log::Info("Spawn ajustado al borde inferior: {:.2f}", position.y);
        }
    }
    return position;
}

void MainTree::GenerateItem() {
    if (_posiblesItems.empty()) return Log::Warning("Lista de \uFFFDtems vac\uFFFDa.");
    const Ref<ItemModelData> kind = _posiblesItems[Random::Index(_posiblesItems.size())];
    const auto room = _buildingControl ? _buildingControl->GetRoomByIndex(_roomID) : nullptr;
    if (!kind || !room) return Log::Error("Fall\uFFFD la generaci\uFFFDn del prefab: {}", kind ? kind->Name() : "");

    const Placement placement{.parent = room->ItemsContainer(), .position = SpawnPosition(), .rotation = FromAngle(0)};
    Assets::InstantiateLater(*this, kind->Prefab, placement, [this, kind](Ref<Object> made) {
        if (!made) return Log::Error("Fall\uFFFD la generaci\uFFFDn del prefab: {}", kind->Prefab.Path());
        Welcome(*made);
    });
}

void MainTree::Welcome(Object& made) {
    const auto item = made.GetComponent<ItemView>();
    // Filed before it shrinks to grow in, so that it is kept at its full size.
    if (item) item->InitializeItem(_roomID, _buildingControl);
    // The scale is read before GrowIn sets it to zero, so it can serve as the target size. An
    // object without an ItemView grows in too, but is not registered.
    GrowIn(made, made.LocalScale());
    if (!item) return Log::Warning("Prefab no tiene ItemView.");
    Log::Info("Item generado correctamente.");
}

void MainTree::GrowIn(Object& made, Vec3 size) {
    made.SetLocalScale(Vec3());
    tween::Scale(made, made, size, kGrowSeconds).Ease(Ease::OutBack);
}

}  // namespace mimsy

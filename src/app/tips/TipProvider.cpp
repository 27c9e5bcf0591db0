/*
 * Hands the scene's tips to the TipManager one frame after start, leaving out entries without data
 * and those already discovered. The filter works on a copy, so the authored list stays whole.
 */
#include "app/tips/TipProvider.h"

#include "app/tips/GameTipSO.h"
#include "app/tips/PlayerDiscoveryService.h"
#include "app/tips/TipManager.h"
#include "engine/core/Log.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(TipProvider);

void TipProvider::TipSceneBinding::Describe(Schema<TipSceneBinding>& schema) {
    schema.Field("description", &TipSceneBinding::description)
        .Field("tipData", &TipSceneBinding::tipData)
        .Field("clickTarget", &TipSceneBinding::clickTarget)
        .Field("dragStartTarget", &TipSceneBinding::dragStartTarget)
        .Field("dragEndTarget", &TipSceneBinding::dragEndTarget);
}

void TipProvider::Describe(Schema<TipProvider>& schema) {
    schema.Extends<Component>().Field("sceneTips", &TipProvider::_sceneTips);
}

void TipProvider::OnStart() {
    // Discoveries are looked up when the callback runs, so one made during the first frame already
    // counts.
    After(*this, NextFrame(), [this] { RegisterTips(); });
}

void TipProvider::RegisterTips() const {
    const Ref<TipManager> manager = TipManager::Instance();
    if (!manager) return Log::Error("TipProvider: No se encuentra el TipManager.");

    std::vector<TipSceneBinding> tips = _sceneTips;
    std::erase_if(tips, [](const TipSceneBinding& tip) {
        // The null test must come first, because the lookup reads through `tipData`.
        return !tip.tipData || PlayerDiscoveryService::Instance()->HasDiscovered(tip.tipData->discoveryID);
    });
    Log::Info("TipProvider: Registrando tips.");
    // Even an empty list goes through, and then replaces whatever was queued.
    manager->RegisterTips(std::move(tips));
}

}  // namespace mimsy

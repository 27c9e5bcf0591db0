#pragma once

#include <optional>
#include <set>

#include "app/tips/TipProvider.h"

namespace mimsy {

class TipView;

/// Shows the scene's tips one at a time, in queue order, each while its context is active and until the player has done
/// its action. It lives on the main object, after SceneControl.
class TipManager : public engine::Component {
public:
    using TipSceneBinding = TipProvider::TipSceneBinding;
    enum class TipState { Idle, WaitingOnTimer, ShowingTip };

    static void Describe(engine::Schema<TipManager>& schema);

    /// Empty when none was created.
    static engine::Ref<TipManager> Instance() { return _instance; }

    /// Contexts (see TipNames.h) outlast the scene.
    void UpdateContext(const std::string& context, bool isActive);
    /// Replaces the queue. A tip that is waiting or showing goes on.
    void RegisterTips(std::vector<TipSceneBinding> tips);
    /// Drops the current tip and the queue.
    void CleanList();

    TipState State() const { return _state; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    enum class Requeue { No, Yes };

    void BeginContext(const std::string& context);
    void EndContext(const std::string& context);
    void OnActionDiscovered(const std::string& id);

    void TryProcessNextTip();
    engine::Routine RunCurrentTip();
    void AbortCurrentTip(Requeue requeue);

    void ShowTip(const TipSceneBinding& tip);
    void ShowClick(const TipSceneBinding& tip) const;
    void ShowDrag(const TipSceneBinding& tip) const;
    void ShowBanner(const TipSceneBinding& tip);

    inline static engine::Ref<TipManager> _instance;

    /// The scale of a hand on a canvas.
    float _scaleMultiplier = 100;
    engine::Ref<TipView> _tipViewPrefab;

    std::vector<TipSceneBinding> _pendingTips;
    std::set<std::string> _activeContexts;
    TipState _state = TipState::Idle;
    /// Set exactly while the state is not Idle, and never in the queue as well.
    std::optional<TipSceneBinding> _currentTip;
    engine::RoutineSlot _running;
    engine::Ref<TipView> _tipView;
};
ENGINE_ENUM(TipManager::TipState, Idle, WaitingOnTimer, ShowingTip);

}  // namespace mimsy

#pragma once

#include <optional>
#include <string_view>

#include "app/save/SavedExtension.h"
#include "houses/behaviours/ItemBehaviour.h"

namespace engine {
class AudioClip;
}

namespace mimsy {

/// What a lantern keeps in the save: whether it has its batteries. Whether it is lit is not kept.
struct LanternRecord {
    static constexpr std::string_view kExtensionKey = "LANTERN";
    static void ListMembers(auto& member) { member("Batteries", &LanternRecord::Batteries); }
    bool Batteries = false;
};

/// A lantern that stays dark until batteries are let go over it: they go in for good, and it lights up. From then on a
/// tap puts it out and lights it again; without batteries a tap only clicks.
class Lantern : public ItemBehaviour, public SavedExtension<LanternRecord> {
public:
    static void Describe(engine::Schema<Lantern>& schema);

    /// Its ActionsListener's, with the batteries that were let go over it.
    void PutOnBatteries(engine::Ref<engine::Object> batteriesGO);
    void TurnLights();

    bool HasBatteries() const { return _batteries; }

protected:
    void OnTouched() override { TurnLights(); }
    std::optional<LanternRecord> Saved() override { return LanternRecord{_batteries}; }
    void Restore(const LanternRecord& saved) override { _batteries = saved.Batteries; }

private:
    engine::Ref<engine::Object> _light2D;
    engine::Ref<engine::AudioClip> _switchSFX;
    engine::Ref<engine::AudioClip> _putBatteriesSFX;
    bool _batteries = false;
};

}  // namespace mimsy

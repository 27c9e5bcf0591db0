#pragma once

#include "houses/behaviours/ItemBehaviour.h"

namespace engine {
class Skeleton;
}

namespace mimsy {

class Generator;
class RadioController;

/// A CD player: a radio with a lid. A disc dropped on it goes in, and a new track of its own starts; a tap opens the
/// lid, and the disc that was playing pops out, the music stops, and the lid shuts again. Its Generator makes the
/// disc that comes out, and makes nothing at a tap of its own.
class CDPlayer : public ItemBehaviour {
public:
    static void Describe(engine::Schema<CDPlayer>& schema);

    /// With `autoclose`, the disc comes out if one plays, and the lid shuts half a second later.
    void OpenLid(bool autoclose);
    void CloseLid();
    /// A disc let go over the player: the one that plays comes out, the new one goes in and plays.
    void OnDropDisc(engine::Ref<engine::Object> broadcaster);

    bool IsOpened() const { return _isOpened; }
    /// Whether a disc of its own is in it and playing. Music that another radio plays has no disc in this one.
    bool HoldsDisc() const;

protected:
    void OnStart() override;
    void OnTouched() override;

private:
    void EjectDisc() const;

    std::string _openAnimation = "open";
    std::string _closeAnimation = "close";
    /// Above the radio's own animations, which would otherwise cut the lid short as the music stops or starts.
    int _lidTrack = 1;
    engine::Ref<engine::Skeleton> _skeleton;
    engine::Ref<RadioController> _radioController;
    engine::Ref<Generator> _generator;
    bool _isOpened = false;
};

}  // namespace mimsy

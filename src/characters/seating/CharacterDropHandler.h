#pragma once

#include "app/save/SavedExtension.h"
#include "app/save/SerializableVector3.h"
#include "characters/seating/CharacterActivityZone.h"
#include "houses/dropping/ViewDropHandler.h"

namespace mimsy {

class CharacterAnimationsHandler;
class CharacterView;

/// Where a character is.
struct CharacterDropDTO {
    static constexpr std::string_view kExtensionKey = "CHARACTER_DROP";
    static void ListMembers(auto& member) {
        member("ParentGUID", &CharacterDropDTO::ParentGUID);
        member("Position", &CharacterDropDTO::Position);
    }

    /// Of its seat; empty when it stands.
    std::string ParentGUID;
    /// In the world.
    SerializableVector3 Position;
};

/// Puts a character on the floor or on a seat, gets it up again, and keeps its place in its record.
class CharacterDropHandler : public ViewDropHandler, public ISitter, public SavedExtension<CharacterDropDTO> {
public:
    static void Describe(engine::Schema<CharacterDropHandler>& schema);

    void OnBeginDrag() override;
    void CheckPlacement() override;
    void OnEndDrag() override { MoveToRoomByPosition(); }
    void OnPlacementFinished() override;

    engine::Ref<IActivityZone> CurrentActivityItem() const override { return _currentActivityItem; }
    void SetCurrentActivityItem(engine::Ref<IActivityZone> zone) override;
    engine::Ref<CharacterActivityZone> LastActivityItem() const { return _lastActivityItem; }
    void InteractWithActivityZone() override;
    void ExitActivityZone();
    /// Only makes the face of getting up, and not even that when it stands.
    void OnExitZone();

protected:
    std::unique_ptr<IDropStrategy> CreateDropStrategy() override;
    std::optional<CharacterDropDTO> Saved() override;
    /// The furniture must be in place by now.
    void Restore(const CharacterDropDTO& saved) override;

private:
    void Play(const CharacterActivityZone::Cue& cue) const;

    engine::Ref<CharacterAnimationsHandler> _animationsHandler;
    engine::Ref<CharacterView> _characterView;

    engine::Ref<CharacterActivityZone> _currentActivityItem;
    engine::Ref<CharacterActivityZone> _lastActivityItem;
};

}  // namespace mimsy

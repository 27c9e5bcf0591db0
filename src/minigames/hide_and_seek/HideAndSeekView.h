#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "minigames/framework/GameView.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

namespace mimsy {

class HideAndSeekCharacter;
class HideAndSeekControl;
class HideAndSeekHiddingPlace;
class HideAndSeekPicture;

/// The painted place of this game, taken in turn from game to game, the things standing in it that Hopsy hides
/// behind, and Hopsy. The first of the round's places is always the one he is behind.
class HideAndSeekView : public GameView {
public:
    /// The preference that turns the pictures round.
    static constexpr std::string_view kPictureIndexKey = "hideAndSeekPictureIndex";

    static void Describe(engine::Schema<HideAndSeekView>& schema);

    void Init(engine::Ref<HideAndSeekControl> control) { _control = control; }
    /// Paints the picture whose turn it is and moves the turn on. Throws with no picture.
    void ShowPicture();

    /// Pops up so many places, as many as there are pictures at most, at spots drawn at random; none takes taps yet.
    engine::Routine DrawPuzzle(int numHiddingPlaces);
    /// Hopsy jumps behind the place he hides behind.
    engine::Routine MoveCharacterToHiddingPlace();
    /// Hopsy ducks; the places gather in the middle and spread out to new spots.
    engine::Routine HideAndShuffle();
    /// The good or the bad step, Hopsy's voice, and Hopsy up again where he hid.
    engine::Routine ShowCharacter(bool isSolution);
    /// Hopsy ducks and every place shrinks away.
    engine::Routine AnimationOut();
    /// A clue: the tips of Hopsy's ears over his place.
    engine::Routine Peek();

    void EnableHiddingPlaces(bool value);
    engine::Vec2 GetSolutionPosition() const;
    void DestroyPuzzle();

    const std::vector<engine::Ref<HideAndSeekHiddingPlace>>& HiddingPlaces() const { return _hiddingPlaces; }
    engine::Ref<HideAndSeekPicture> Picture() const { return _picture; }
    HideAndSeekCharacter& Character() const { return *_character; }

private:
    /// Where Hopsy stands behind a place.
    engine::Vec2 HidingSpot() const;

    std::vector<engine::Ref<HideAndSeekPicture>> _pictures;
    engine::Ref<engine::Object> _pictureContainer;
    engine::Ref<HideAndSeekPicture> _picture;
    std::vector<engine::Ref<engine::Sprite>> _hiddingPlacesSprites;
    std::vector<engine::Ref<engine::Object>> _hiddingPlacesPositions;
    engine::Ref<HideAndSeekHiddingPlace> _hiddingPlacePF;
    engine::Ref<engine::Object> _gameContainer;
    engine::Ref<engine::AudioClip> _sfxMoveHiddingPlacesSFX;
    engine::Ref<engine::AudioClip> _sfxPopSFX;
    engine::Ref<HideAndSeekCharacter> _character;
    std::vector<engine::Ref<HideAndSeekHiddingPlace>> _hiddingPlaces;
    engine::Ref<HideAndSeekControl> _control;
};

}  // namespace mimsy

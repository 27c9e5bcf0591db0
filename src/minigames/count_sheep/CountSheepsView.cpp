/*
 * Runs the song's clock and keeps the list of sheep on the field. PlaySong starts the clock, which
 * adds up frame times and calls the control's EndSong when the song's length is reached; the
 * control answers with ActiveSheepsAutopilot. A crash comes in through the control too: Crash
 * pauses everything, and after a wait the control either clears the field and resumes or ends the
 * game. The shared _isPaused flag holds back both the clock and new sheep in between.
 */
#include "minigames/count_sheep/CountSheepsView.h"

#include "app/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/skeleton/Skeleton.h"
#include "minigames/count_sheep/CountSheepsControl.h"
#include "minigames/count_sheep/CountSheepsSheep.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(CountSheepsView);

void CountSheepsView::Describe(Schema<CountSheepsView>& schema) {
    schema.Extends<GameView>()
        .Required("_gameContainer", &CountSheepsView::_gameContainer)
        .Required("_sleepingCharacter", &CountSheepsView::_sleepingCharacter)
        .Required("_sleepingAnimation", &CountSheepsView::_sleepingAnimation)
        .Required("_wakeUpAnimation", &CountSheepsView::_wakeUpAnimation)
        .Required("_sheepPF", &CountSheepsView::_sheepPF)
        .Field("_sheepsSpeed", &CountSheepsView::_sheepsSpeed)
        .Field("_jumpDistance", &CountSheepsView::_jumpDistance)
        .Required("_sheepsCreationPoint", &CountSheepsView::_sheepsCreationPoint)
        .Required("_sheepsSavedPoint", &CountSheepsView::_sheepsSavedPoint)
        .Required("_SFXSong", &CountSheepsView::_SFXSong)
        .Field("_SFXScratch", &CountSheepsView::_SFXScratch)
        .Field("_SFXSilence", &CountSheepsView::_SFXSilence)
        .Field("_SFXCharacterWakeUp", &CountSheepsView::_SFXCharacterWakeUp)
        .Field("_clearEffect", &CountSheepsView::_clearEffect)
        .Shown("_songDuration", &CountSheepsView::_songDuration)
        .Shown("_timer", &CountSheepsView::_timer)
        .Shown("_isPaused", &CountSheepsView::_isPaused);
}

void CountSheepsView::PlaySong() {
    _timer = 0;
    _isPaused = false;
    StopSong();
    _songAS = AudioManager::Get()->PlaySoundAndGetSource(_SFXSong);
    _sleepingCharacter->Play(0, _sleepingAnimation, /*loop=*/true);
    _endSongCoroutine.Restart(*this, SongClock());
}

// Paused frames add nothing, so a 60 second song with one crash of 2 seconds ends about 62 seconds
// after it began.
Routine CountSheepsView::SongClock() {
    // SongDuration is 0 until this first runs, and the control leaves its progress bar alone until
    // it is above 0.
    _songDuration = _SFXSong->Length();
    // The song cannot end during a crash: the game comes back first, so that the sheep it sends over the fence move.
    for (;;) {
        if (!_isPaused) {
            if (_timer >= _songDuration) break;
            _timer += Time::Delta();
        }
        // Outside the pause check, so that the loop gives up the frame while paused too; otherwise
        // it would spin without end.
        co_await NextFrame();
    }
    if (_control) _control->EndSong();
}

void CountSheepsView::CreateSheep() {
    // The control's spawner keeps running through a crash. A sheep due in that time is dropped,
    // not postponed, and the next comes after another full interval.
    if (_isPaused) return;
    const Ref<CountSheepsSheep> sheep =
        Instantiate(_sheepPF, Placement{.parent = _gameContainer, .position = _sheepsCreationPoint->Position()});
    sheep->Init(_sheepsSpeed, _jumpDistance, _sheepsSavedPoint, _control);
    _sheeps.push_back(sheep);
}

void CountSheepsView::Crash() {
    PauseGame();
    PlaySound(_SFXScratch);
    PlaySound(_SFXCharacterWakeUp);
}

void CountSheepsView::PauseGame() {
    // While this is set the control ignores further crashes, so one pause cannot count twice.
    _isPaused = true;
    if (_songAS) _songAS->Pause();
    for (const Ref<CountSheepsSheep>& sheep : _sheeps) {
        if (sheep) sheep->Pause();
    }
    _sleepingCharacter->Play(0, _wakeUpAnimation);
}

// After a crash the control calls DestroySheeps first, so the loop then finds no sheep and play
// goes on with an empty field.
void CountSheepsView::ResumeGame() {
    _isPaused = false;
    if (_songAS) _songAS->Resume();
    for (const Ref<CountSheepsSheep>& sheep : _sheeps) {
        if (sheep) sheep->Resume();
    }
    _sleepingCharacter->Play(0, _sleepingAnimation, /*loop=*/true);
}

void CountSheepsView::DestroySheeps() {
    // The member list is emptied before the first sheep is destroyed, while the loop walks the old
    // list it took over.
    for (const Ref<CountSheepsSheep>& sheep : std::exchange(_sheeps, {})) {
        if (!sheep) continue;
        if (_clearEffect) Instantiate(_clearEffect, Placement{.position = sheep->GetObject().Position()});
        sheep->GetObject().Destroy();
    }
}

void CountSheepsView::ActiveSheepsAutopilot() {
    PlaySound(_SFXSilence);
    for (const Ref<CountSheepsSheep>& sheep : _sheeps) {
        if (sheep) sheep->ActiveAutopilot();
    }
}

// Sheep leave the list only all together, in DestroySheeps, so the front one is the first made
// since the field was last cleared, even after it has jumped.
Vec2 CountSheepsView::GetFirstSheepPosition() const {
    if (_sheeps.empty() || !_sheeps.front()) return Vec2(0);
    return Vec2(_sheeps.front()->GetObject().Position());
}

// The third crash ends the game without ResumeGame, so the clock stays held and cannot call
// EndSong afterwards.
void CountSheepsView::EndGame() { StopSong(); }

void CountSheepsView::StopSong() {
    // A lost game leaves the song paused, where it would stay until the next place stops every sound.
    if (_songAS) _songAS->Stop();
    // Dropped so that a later pause or resume does not act on a stopped source.
    _songAS = {};
}

}  // namespace mimsy

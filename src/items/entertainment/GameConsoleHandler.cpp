/*
 * Switches a sprite, a light object and a sound together from one on/off state. SetConsoleStatus
 * is the single way to change that state: it ends the old sound, then applies the new look and may
 * start a new sound, whose source stays in `_as` until StopSound.
 */
#include "items/entertainment/GameConsoleHandler.h"

#include "WickFramework/audio/AudioCoreManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "items/common/FindOwn.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GameConsoleHandler);

void GameConsoleHandler::Describe(Schema<GameConsoleHandler>& schema) {
    schema.Extends<Component>()
        .Field("_consoleOn", &GameConsoleHandler::_consoleOn)
        .Field("_consoleOff", &GameConsoleHandler::_consoleOff)
        .Field("_lightObject", &GameConsoleHandler::_lightObject)
        .Field("_consoleOnSFX", &GameConsoleHandler::_consoleOnSFX)
        .Operation("SetConsoleStatus", &GameConsoleHandler::SetConsoleStatus)
        .Operation("Toggle", &GameConsoleHandler::Toggle);
}

void GameConsoleHandler::OnCreate() {
    _spriteRenderer = FindOwn<SpriteRenderer>(GetObject());
    SetConsoleStatus(false);
}

void GameConsoleHandler::OnDestroy() { StopSound(); }

void GameConsoleHandler::SetConsoleStatus(bool on) {
    // Done in both directions: a repeated call with true would otherwise overwrite `_as` and leave
    // the earlier sound with nothing here to stop it by.
    StopSound();
    _isOn = on;
    if (_spriteRenderer) _spriteRenderer->SetSprite(on ? _consoleOn : _consoleOff);
    if (on && _consoleOnSFX) {
        if (const auto audio = wick::AudioCoreManager::Get())
            _as = audio->PlaySoundAndGetSource(_consoleOnSFX, false, true);
    }
    if (_lightObject) _lightObject->SetActive(on);
}

void GameConsoleHandler::StopSound() {
    // Muted effects give no source at all.
    if (_as) {
        _as->Stop();
        _as->GetObject().Destroy();
    }
    // Emptied so that a later StopSound, such as the one in OnDestroy after the console was
    // switched off, finds nothing to stop.
    _as = {};
}

}  // namespace mimsy

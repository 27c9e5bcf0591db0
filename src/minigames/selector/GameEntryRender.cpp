/*
 * Fills a game's popup and plays its opening and closing. Initialize wires the buttons, deals one
 * row per mission and applies the colour. The animations are separate calls left to the caller,
 * who decides through their callbacks what follows, such as destroying the popup.
 */
#include "minigames/selector/GameEntryRender.h"

#include "app/widgets/ButtonRender.h"
#include "engine/render/Material.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/framework/GameSO.h"
#include "minigames/framework/GlobalGameConfig.h"
#include "minigames/framework/Mission.h"
#include "minigames/missions_panel/MissionRender.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GameEntryRender);

void GameEntryRender::Describe(Schema<GameEntryRender>& schema) {
    using Self = GameEntryRender;
    schema.Extends<Component>()
        .Required("gameNameText", &Self::_gameNameText)
        .Required("outlineColorImage", &Self::_outlineColorImage)
        .Required("gameNameTitleColorImage", &Self::_gameNameTitleColorImage)
        .Required("gamePreviewOutlineColorImage", &Self::_gamePreviewOutlineColorImage)
        .Field("moveableSpriteMaterial", &Self::_moveableSpriteMaterial)
        .Required("cancelButton", &Self::_cancelButton)
        .Required("confirmButton", &Self::_confirmButton)
        .Required("outsideButton", &Self::_outsideButton)
        .Field("globalGameConfig", &Self::_globalGameConfig)
        .Required("missionContentTransform", &Self::_missionContentTransform)
        .Required("missionPrefab", &Self::_missionPrefab)
        .Field("animationDuration", &Self::_animationDuration)
        .Required("popupRoot", &Self::_popupRoot)
        .Required("bgImage", &Self::_bgImage);
}

GameEntryRender& GameEntryRender::Initialize(const GameSO& data, Color color, const Entity& owner,
                                             std::function<void()> closeAction, std::function<void()> confirmAction) {
    // The cancel button gets a copy of closeAction because the outside button takes the original
    // by move below. Moving it here could leave that button with nothing to call.
    _cancelButton->AssignMethodToButton(owner, closeAction);
    _confirmButton->AssignMethodToButton(owner, std::move(confirmAction));
    // Without the clear, a second Initialize would leave the former handler subscribed beside the
    // new one.
    _outsideButton->onClick.Clear();
    _outsideButton->onClick.Subscribe(owner, std::move(closeAction));
    SpawnMissions(data.Missions(), color);
    SetColor(color);
    _gameNameText->SetText(data.GameName());
    return *this;
}

void GameEntryRender::SpawnMissions(const std::vector<Ref<MissionBase>>& missions, Color color) {
    // Searches the container and not just _missionInstances, so that rows already placed under it
    // in the scene go as well.
    for (const Ref<MissionRender>& old : _missionContentTransform->GetComponentsInDescendants<MissionRender>()) {
        old->GetObject().Destroy();
    }
    _missionInstances.clear();
    // Rows follow the order of the list, which must hold no null, as each mission is dereferenced.
    for (const Ref<MissionBase>& mission : missions) {
        const Ref<MissionRender> row = Instantiate(_missionPrefab, _missionContentTransform);
        row->Initialize(*mission);
        row->ChangeColor(color);
        _missionInstances.push_back(row);
    }
}

// Leaves the mission rows alone: they take their colour in SpawnMissions, so calling this by
// itself does not recolour them.
void GameEntryRender::SetColor(Color color) {
    _gamePreviewOutlineColorImage->SetTint(color);
    _outlineColorImage->SetTint(color);
    _gameNameTitleColorImage->SetTint(color);
    // The material is an optional field, unlike the images and the button, hence the check.
    if (_moveableSpriteMaterial) _moveableSpriteMaterial->SetTint(color);
    _confirmButton->ChangeColor(color);
}

void GameEntryRender::OpenAnimation(std::function<void()> onCompleteCallback) {
    // The tint is read before it is cleared, because it is the tween's target. The backdrop
    // therefore has to hold its full colour when this is called.
    const Color shown = _bgImage->Tint();
    _bgImage->SetTint(Color::Clear());
    tween::Tint(*this, *_bgImage, shown, _animationDuration).Ease(Ease::OutBack);
    const Tween grow = tween::PopIn(*this, *_popupRoot, _animationDuration);
    if (onCompleteCallback) grow.OnComplete(std::move(onCompleteCallback));
}

void GameEntryRender::CloseAnimation(std::function<void()> onCompleteCallback) {
    tween::Scale(*this, *_popupRoot, 0, _animationDuration * 0.5f).Ease(Ease::OutQuad);
    // The callback hangs on the longer of the two tweens. With _animationDuration at 0.5 the popup
    // has shrunk after 0.25 s and the callback comes at 0.5 s, so one that destroys the popup cuts
    // neither tween short.
    const Tween clear = tween::Tint(*this, *_bgImage, Color::Clear(), _animationDuration).Ease(Ease::OutBack);
    if (onCompleteCallback) clear.OnComplete(std::move(onCompleteCallback));
}

}  // namespace mimsy

/*
 * Stages what the game shows: the entrance, a brush stroke for each of the child's marks, the
 * falling marks after a draw, and the end. Timed routines do the work, and tweens that are not
 * awaited run beside them, so the waits must leave those tweens time to finish. Order matters in
 * two places: StartGame records the resting places to which OnStartAnimation moves, and
 * SetPlayerWin must precede OnEndAnimation. Cell numbers index _buttonRenders directly, in the
 * model's row-by-row order.
 */
#include "minigames/tictactoe/TictactoeView.h"

#include "WickFramework/characters/InGameCharacterUI.h"
#include "app/audio/AudioManager.h"
#include "app/audio/VoiceExpressionManager.h"
#include "app/effects/FXManager.h"
#include "engine/animator/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/tictactoe/TictactoeButtonRender.h"

namespace mimsy {

using namespace engine;
using Choice = TictactoeModel::Choice;
using Expression = VoiceExpressionManager::ExpressionType;

ENGINE_REGISTER(TictactoeView);

namespace {

// Times are in seconds, and lengths in world units.
constexpr float kDimAlpha = 0.5f;
constexpr float kDimTime = 1;

constexpr Vec2 kBesideCell{-0.9f, 0};
constexpr float kStepTime = 0.3f;
// Longer than kStepTime, so Mimsy stands beside the cell for 0.2 s before the stroke sounds.
constexpr float kBeforeStroke = 0.5f;
constexpr float kStrokeTime = 1;

constexpr float kBeforeDrawSign = 1;
constexpr float kDrawSignTime = 2;
constexpr float kFallDistance = 20;
constexpr float kFallTime = 0.639f;
constexpr float kBetweenFalls = 0.05f;
// Must exceed kFallTime: this wait begins 0.05 s after the last mark starts to fall, and the marks
// are put back when it ends.
constexpr float kAfterFalls = 1;

void MimsyCalls(Expression expression) {
    VoiceExpressionManager::Say(expression, VoiceExpressionManager::CharacterID::MIMSY);
}

}  // namespace

void TictactoeView::Describe(Schema<TictactoeView>& schema) {
    schema.Extends<GameView>()
        .Required("buttonRenders", &TictactoeView::_buttonRenders)
        .Required("resultText", &TictactoeView::_resultText)
        .Required("fadeInImage", &TictactoeView::_fadeInImage)
        .Required("mimsyObject", &TictactoeView::_mimsyObject)
        .Required("boardObject", &TictactoeView::_boardObject)
        .Required("mimsySkeleton", &TictactoeView::_mimsySkeleton)
        .Field("startAnimationDuration", &TictactoeView::_startAnimationDuration)
        .Field("EndTime", &TictactoeView::_endTime)
        .Required("_mimsyWalkSFX", &TictactoeView::_mimsyWalkSFX)
        .Required("_mimsyWriteSFX", &TictactoeView::_mimsyWriteSFX)
        .Required("_OPlayerPlaySFX", &TictactoeView::_oPlayerPlaySFX);
}

void TictactoeView::OnValidate() {
    GameView::OnValidate();
    // Other methods index the cells without a bounds check, and the order from the middle outwards
    // assumes a board of 3 by 3.
    if (_buttonRenders.size() != TictactoeModel::kCellCount) {
        throw ContentError("buttonRenders needs the nine cells, row by row");
    }
}

std::vector<Ref<Button>> TictactoeView::Buttons() const {
    std::vector<Ref<Button>> buttons;
    for (const auto& cell : _buttonRenders) buttons.push_back(cell->Button());
    return buttons;
}

Vec2 TictactoeView::CellPosition(int index) const { return _buttonRenders.at(index)->GetObject().Position(); }

void TictactoeView::Initialize() {
    for (const auto& cell : _buttonRenders) cell->Initialize();
}

void TictactoeView::StartGame() {
    _fadeInImage->SetTint(Color::Clear());
    // Both places are read before anything is moved, since they are the targets of
    // OnStartAnimation. The board then waits on the right and Mimsy on the left, each two screen
    // widths away.
    _boardStartPos = _boardObject->AnchoredPosition();
    _mimsyStartPos = _mimsyObject->AnchoredPosition();
    const Vec2 offScreen(2 * Screen::Width(), 0);
    _boardObject->SetAnchoredPosition(_boardStartPos + offScreen);
    _mimsyObject->SetAnchoredPosition(_mimsyStartPos - offScreen);
}

Routine TictactoeView::OnStartAnimation() {
    tween::Fade(*this, *_fadeInImage, kDimAlpha, kDimTime);
    tween::MoveAnchored(*this, *_boardObject, _boardStartPos, _startAnimationDuration);
    AudioManager::Get()->PlaySound(_mimsyWalkSFX);
    // Only this move is awaited; the board's takes the same time, so both have arrived when the
    // idle loop begins.
    co_await tween::MoveAnchored(*this, *_mimsyObject, _mimsyStartPos, _startAnimationDuration);
    _mimsySkeleton->PlayAnimation("Common/idle", /*loop=*/true);
}

Routine TictactoeView::OnEndAnimation() {
    MimsyCalls(_playerWin ? Expression::WIN : Expression::LOSE);
    _mimsySkeleton->PlayAnimation(_playerWin ? "Common/win" : "Common/lose");
    co_await Seconds(_endTime);
}

void TictactoeView::MakeMove(int index, Choice currentPlayer, Completion makeMoveCallback) {
    const bool isChild = currentPlayer == Choice::X;
    // Mimsy's stroke and the cell's own drawing run side by side, and the callback depends on the
    // cell alone. The child's mark is given no sound here because MimsyMovementWrite plays one.
    if (isChild) StartRoutine(MimsyMovementWrite(CellPosition(index)));
    _buttonRenders.at(index)->MakeMove(currentPlayer, std::move(makeMoveCallback),
                                       isChild ? Ref<AudioClip>() : _oPlayerPlaySFX);
}

Routine TictactoeView::MimsyMovementWrite(Vec2 cell) {
    Object& mimsy = _mimsyObject->GetObject();
    // Read at the start of each stroke, so Mimsy must be back from the last one by then; the whole
    // trip takes 0.5 + 1 + 0.3 = 1.8 s.
    const Vec2 home = mimsy.Position();
    MimsyCalls(Expression::EFFORT);
    tween::Move(*this, mimsy, cell + kBesideCell, kStepTime).Ease(Ease::InOutQuad);
    _mimsySkeleton->PlayAnimation("TicTacToe/write");
    co_await Seconds(kBeforeStroke);
    AudioManager::Get()->PlaySound(_mimsyWriteSFX);
    co_await Seconds(kStrokeTime);
    tween::Move(*this, mimsy, home, kStepTime).Ease(Ease::InOutQuad);
}

Routine TictactoeView::ResetBoard(Completion onCompleteCallback) {
    co_await Seconds(kBeforeDrawSign);
    co_await AnnounceDraw();
    co_await DropMarks();
    // Comes last, about 1 + 2 + 0.45 + 1 = 4.45 s after the start, because the caller opens the
    // board in it: by now the cells are empty and the marks back in place.
    onCompleteCallback();
}

Routine TictactoeView::AnnounceDraw() {
    _resultText->GetObject().SetActive(true);
    _resultText->Play("Set Draw");
    co_await Seconds(kDrawSignTime);
    _resultText->GetObject().SetActive(false);
}

Routine TictactoeView::DropMarks() {
    // Local, so that they return to their cells even if the window is resized meanwhile.
    std::vector<Vec3> places;
    for (const auto& cell : _buttonRenders) {
        places.push_back(cell->Mark().LocalPosition());
        tween::MoveY(*this, cell->Mark(), -kFallDistance, kFallTime).Relative().Ease(Ease::InQuad);
        co_await Seconds(kBetweenFalls);
    }
    co_await Seconds(kAfterFalls);
    // The cells are emptied first, so that the old marks are not seen jumping back up.
    Initialize();
    for (std::size_t index = 0; index < places.size(); ++index) {
        _buttonRenders[index]->Mark().SetLocalPosition(places[index]);
    }
}

void TictactoeView::PlayEndParticles(const TictactoeModel::Line& winInformation) {
    for (const int cell : winInformation.CellNumbers()) {
        FXManager::Get()->ExtendedGameGoodStepFX(CellPosition(cell), /*particlesScale=*/1, /*playNarration=*/true);
    }
}

void TictactoeView::PlayEndAnimation(const TictactoeModel::Line& winInformation) {
    FXManager::Get()->ExtendedGameBadStepFX(/*playNarration=*/true);
    for (const int cell : winInformation.CellNumbers()) _buttonRenders[cell]->PlayComputerWin();
}

Routine TictactoeView::ActivateButtonsWithDelay() {
    constexpr int kCentre = 4;
    // The centre's length paces the other cells: the edges start after one duration, the corners
    // after two, and the routine ends after four, which is 2 s for a duration of 0.5.
    const float duration = _buttonRenders[kCentre]->PlayCreateGetDuration();
    co_await Seconds(duration);
    PlayCreate({1, 3, 5, 7});
    co_await Seconds(duration);
    PlayCreate({0, 2, 6, 8});
    co_await Seconds(2 * duration);
}

void TictactoeView::PlayCreate(std::initializer_list<int> cells) {
    for (const int cell : cells) _buttonRenders[cell]->PlayCreate();
}

}  // namespace mimsy

/*
 * Finds the surface of a piece of furniture that catches a character, tells whether there is room
 * on it, and shows or hides the sitters as groups open and close. GetClosestSurfaceBelow goes by
 * height alone, and DoesViewFitOnSurface by width and neighbours. Who sits where is not stored: it
 * is worked out on each call from the CharacterView descendants and their positions, so a sitter
 * counts only while it is attached here. Sitting down and getting up are passed on as events.
 */
#include "characters/seating/CharacterActivityZone.h"

#include <algorithm>

#include "characters/seating/CharacterDropHandler.h"
#include "characters/views/CharacterView.h"
#include "engine/skeleton/Rig.h"
#include "houses/views/ViewInputHandler.h"

namespace mimsy {

using namespace engine;

namespace {
/// A seat catches a character that is let go less than this far above it, or less than this far below.
constexpr float kReachAbove = 2.5f;
constexpr float kReachBelow = 1;
}  // namespace

ENGINE_REGISTER(CharacterActivityZone);

void CharacterActivityZone::Describe(Schema<CharacterActivityZone>& schema) {
    using Zone = CharacterActivityZone;
    schema.Extends<Component>()
        .Field("surfaceGroups", &Zone::_surfaceGroups)
        .Field("_slack", &Zone::_slack)
        .Field("_skeletonData", &Zone::_skeletonData)
        .Field("_onDropCharacterAnimation", &Zone::_onDropCharacterAnimation)
        .Field("_onDropTrack", &Zone::_onDropTrack)
        .Field("_expressionFaceOnEnter", &Zone::_expressionFaceOnEnter)
        .Field("_expressionEnterTrack", &Zone::_expressionEnterTrack)
        .Field("_expressionFaceOnExit", &Zone::_expressionFaceOnExit)
        .Field("_expressionExitTrack", &Zone::_expressionExitTrack)
        .Field("_loopAnimation", &Zone::_loopAnimation)
        .Field("characterDropHandler", &Zone::_characterDropHandler)
        .Field("_onActivityInteract", &Zone::_onActivityInteract)
        .Field("_onActivityExit", &Zone::_onActivityExit)
        .Operation("OpenSurfaceGroupByIndex", &Zone::OpenSurfaceGroupByIndex)
        .Operation("CloseSurfaceGroupByIndex", &Zone::CloseSurfaceGroupByIndex)
        .Operation("OnExitZone", &Zone::OnExitZone);
}

void CharacterActivityZone::OnValidate() {
    // OnStart and OnStoragePress use this component without testing for it.
    if (!GetComponent<ViewInputHandler>()) throw ContentError("A seat must be an item, with a ViewInputHandler.");
    for (const std::string& name : {_onDropCharacterAnimation, _expressionFaceOnEnter, _expressionFaceOnExit}) {
        if (_skeletonData && !name.empty()) _skeletonData->CheckAnimation(name);
    }
}

void CharacterActivityZone::OnStart() {
    GetComponent<ViewInputHandler>()->OnPress.Subscribe(*this, &CharacterActivityZone::OnStoragePress);
}

const Surface* CharacterActivityZone::GetClosestSurfaceBelow(Vec3 position, bool byPassClosedSurfaces) const {
    const Surface* closest = nullptr;
    // Starting from the upper reach limits the catch and lets each nearer surface replace the
    // last.
    float best = kReachAbove;
    for (const SurfaceGroup& group : _surfaceGroups) {
        // A closed group catches nobody new, but IsTaken asks for it as well, to place those who
        // already sit inside.
        if (!group.IsReachable() && !byPassClosedSurfaces) continue;
        for (const Surface& surface : group.surfaces) {
            const float above = position.y - (GetObject().Position().y + surface.yPosition);
            // Positive when the character is over the surface. With one surface 2 below it and
            // another 0.5 above it, the values are 2 and -0.5, and the second wins. A surface 1.2
            // above gives -1.2 and is refused. At equal distances the earlier one stays.
            if (std::abs(above) >= best || above <= -kReachBelow) continue;
            best = std::abs(above);
            closest = &surface;
        }
    }
    return closest;
}

bool CharacterActivityZone::DoesViewFitOnSurface(Vec3 position, float viewWidth, const Surface& surface) const {
    return surface.Supports(GetObject().Position().x, position.x, viewWidth) &&
           !IsTaken(surface, position.x, viewWidth);
}

// Measures from where the newcomer would settle, not from where it was let go. With a middle of 10
// and a slack of 0.5, a drop at 12 settles at 10.5, so a sitter at 10 blocks a width of 1 but not
// one of 0.5.
bool CharacterActivityZone::IsTaken(const Surface& surface, float x, float width) const {
    // Whoever is being carried has left the seat already, so only those who still sit are its children.
    const float seat = SettledX(x, surface);
    // Hidden sitters count too, since they keep their seats while their group is closed.
    const auto sitters = GetComponentsInDescendants<CharacterView>(Inactive::Include);
    return std::ranges::any_of(sitters, [&](const Ref<CharacterView>& sitter) {
        const Vec3 at = sitter->GetObject().Position();
        // Surfaces are matched by address, so the one passed in must be this zone's own and not a
        // copy.
        return GetClosestSurfaceBelow(at, true) == &surface && std::abs(at.x - seat) < width;
    });
}

float CharacterActivityZone::SettledX(float x, const Surface& surface) const {
    const float middle = GetObject().Position().x + surface.xPosition;
    // With a middle of 4 and a slack of 0.5, an x of 5.2 becomes 4.5 and one of 4.2 stays.
    return _slack ? Clamp(x, middle - *_slack, middle + *_slack) : x;
}

void CharacterActivityZone::OnStoragePress() {
    const Vec2 pointer = GetComponent<ViewInputHandler>()->PointerWorldPosition();
    for (SurfaceGroup& group : _surfaceGroups) {
        // A surface that is permanently open, or a group without bounds, does not answer a press.
        if (group.IsOpenSurface || group.boundsMode == SurfaceBoundsMode::NONE) continue;
        if (group.GetCurrentBounds(GetObject()).Contains(pointer)) group.IsOpen = !group.IsOpen;
        ShowSitters(group.IsOpen);
    }
}

void CharacterActivityZone::SetGroupOpen(int index, bool open) {
    // An index past the end throws, and so does a negative one, which the cast turns into a huge
    // number.
    SurfaceGroup& group = _surfaceGroups.at(static_cast<std::size_t>(index));
    if (group.IsOpenSurface) return;
    group.IsOpen = open;
    ShowSitters(open);
}

void CharacterActivityZone::ShowSitters(bool show) const {
    // Inactive ones have to be included, or sitters once hidden would not be found again to be
    // shown.
    HideCharacters(GetComponentsInDescendants<CharacterView>(Inactive::Include), !show);
}

void CharacterActivityZone::HideCharacters(const std::vector<Ref<CharacterView>>& characters, bool hide) {
    for (const auto& character : characters) character->GetObject().SetActive(!hide);
}

void CharacterActivityZone::OnInteract() const {
    // Listeners receive the furniture's object, not the character's.
    for (const auto& event : _onActivityInteract) event.Raise(&GetObject());
}

void CharacterActivityZone::OnExit() const {
    for (const auto& event : _onActivityExit) event.Raise(&GetObject());
}

void CharacterActivityZone::OnExitZone() {
    if (_characterDropHandler) _characterDropHandler->OnExitZone();
}

}  // namespace mimsy

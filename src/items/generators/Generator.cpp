/*
 * Makes items beside a dispenser and limits how many unclaimed ones lie about. A request clears
 * dead references, announces itself, chooses a definition by mode, and passes it to the Generate
 * overload that enforces the cap and spawns. _pendingGenerates counts spawns under way and
 * _itemsGenerated the finished ones, oldest first; the cap is tested against their sum. Dragging
 * an item takes it off the list, and items removed by the cap leave through Vanish.
 */
#include "items/generators/Generator.h"

#include "app/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Instantiate.h"
#include "houses/dropping/ViewDropHandler.h"
#include "houses/views/ItemView.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(Generator);

void Generator::Describe(Schema<Generator>& schema) {
    schema.Extends<ItemBehaviour>()
        .Field("generateMode", &Generator::_generateMode)
        .Field("itemsToGenerate", &Generator::_itemsToGenerate)
        .Field("maxNumberToGenerate", &Generator::_maxNumberToGenerate)
        .Field("_generateOnPress", &Generator::_generateOnPress)
        .Field("_destroyAfterGenerate", &Generator::_destroyAfterGenerate)
        .Field("_positionOffset", &Generator::_positionOffset)
        .Field("onGenerate", &Generator::_onGenerate)
        .Field("vanishEffect", &Generator::_vanishEffect)
        .Field("vanishSFX", &Generator::_vanishSFX)
        .Shown("itemsGenerated", &Generator::_itemsGenerated)
        .Field("listIndex", &Generator::_listIndex)
        .Shown("_pendingGenerates", &Generator::_pendingGenerates)
        .Operation("Generate", +[](Generator& generator) { generator.Generate(); });
}

void Generator::OnTouched() {
    if (_generateOnPress) Generate();
}

void Generator::Generate() {
    // Must come before the cap is tested: a destroyed item left in the list would still count, and
    // at the front it would end the clearing loop.
    CheckItems();
    if (_itemsToGenerate.empty()) {
        LogEmptyList();
    } else {
        Announce();
        // A single entry is used directly, whatever the mode, and _listIndex does not move.
        if (_itemsToGenerate.size() == 1) {
            Generate(_itemsToGenerate.front(), {});
        } else if (_generateMode == GenerateMultipleMode::Random) {
            Generate(_itemsToGenerate[Random::Index(_itemsToGenerate.size())], {});
        } else {
            GenerateNextItem();
        }
    }
    FinishRequest();
}

void Generator::Generate(Definition data, OnMade onComplete, std::optional<Vec2> positionOffset) {
    // Those on their way count against the cap, but only an item that is there can make room.
    while (!_itemsGenerated.empty() && std::ssize(_itemsGenerated) + _pendingGenerates >= _maxNumberToGenerate) {
        const Ref<ItemView> oldest = _itemsGenerated.front();
        if (!oldest) break;
        RemoveItem(*oldest);
    }
    // Counted before the spawn is requested, so another request made before the item arrives sees
    // it.
    ++_pendingGenerates;

    const Vec3 position = GetObject().Position() + Vec3(positionOffset.value_or(_positionOffset), 0);
    MakeBeside(data, position, [this, onComplete = std::move(onComplete)](Ref<ItemView> item) {
        AudioManager::Get()->CommonSounds->MergeItem.Play();
        _itemsGenerated.push_back(item);
        // The item moves from the pending count to the list, so the sum that the cap tests stays
        // the same.
        --_pendingGenerates;
        // Picked up, it is the child's: it no longer counts, and is never taken away.
        item->InputHandler()->OnBeginDrag.Subscribe(*this, [this, item] { std::erase(_itemsGenerated, item); });
        if (onComplete) onComplete(item);
    });
}

void Generator::GenerateNextItem(OnMade onComplete) { Generate(TakeNextInList(), std::move(onComplete)); }

Generator::Definition Generator::TakeNextInList() {
    // An empty list or an index outside it throws here, before the modulo below could divide by
    // zero. With three entries the index runs 0, 1, 2, 0.
    const Definition next = _itemsToGenerate.at(_listIndex);
    _listIndex = (_listIndex + 1) % static_cast<int>(_itemsToGenerate.size());
    return next;
}

void Generator::RemoveItem(ItemView& item) {
    std::erase(_itemsGenerated, Ref<ItemView>(&item));
    Vanish(item);
}

void Generator::CheckItems() {
    // Walks backwards so that an erase shifts just the entries already checked. The index is
    // signed, so it can pass below zero and end the loop, even for an empty list.
    for (auto each = std::ssize(_itemsGenerated) - 1; each >= 0; --each) {
        if (!_itemsGenerated[each]) _itemsGenerated.erase(_itemsGenerated.begin() + each);
    }
}

void Generator::FinishRequest() {
    if (_destroyAfterGenerate) Vanish(Self());
}

void Generator::LogEmptyList() { Log::Error("Generator list is empty or not initialized."); }

void Generator::Vanish(ItemView& item) const {
    // Taken before the item is removed, and used for both the effect and the sound; the depth is
    // the item's own.
    const Vec3 middle(item.DropHandler()->ItemBounds().Center(), item.GetObject().Position().z);
    // Not under the item, which goes at the end of this frame.
    if (_vanishEffect) Instantiate(_vanishEffect, {.position = middle});
    if (const auto audio = AudioManager::Get()) audio->PlaySound(_vanishSFX.Clip, Vec2(middle));
    TakeAway(item);
}

}  // namespace mimsy

#pragma once

#include <optional>
#include <vector>

#include "WickFramework/audio/GameAudio.h"
#include "engine/schema/BoundEvent.h"
#include "houses/behaviours/ItemBehaviour.h"
#include "houses/views/ViewInputHandler.h"

namespace mimsy {

/// A dispenser: a fruit bowl, a jar of sweets. A tap on its item, or a pull on an item that cannot be dragged, makes a
/// new item beside it: the only one of `itemsToGenerate`, or the next of them in turn, or any of them at random.
///
/// What it has made and nobody has picked up yet is still its own, and no more than `maxNumberToGenerate` of those lie
/// about (counting those on their way): before it makes one more, it takes the oldest away. Once a child picks an item
/// up, it belongs to the room like any other. None of this is kept: what it made is saved, as anything new, once it is
/// first put down, and after a restart the dispenser has forgotten it.
class Generator : public ItemBehaviour, public IGenerator {
public:
    enum class GenerateMultipleMode { Sequencial, Random };
    using Definition = engine::Ref<ItemModelData>;
    using OnMade = ItemBehaviour::OnMade;

    static void Describe(engine::Schema<Generator>& schema);

    /// One request: one item, or for some dispensers several. A dispenser that is used up removes itself after it.
    void Generate() override;
    /// Makes one item of `data`, at `positionOffset` from the pivot (or at the dispenser's own offset), and gives it to
    /// `onComplete` once it is there.
    void Generate(Definition data, OnMade onComplete, std::optional<engine::Vec2> positionOffset = {});
    /// Makes the next definition of the list, and moves on, back to the first after the last.
    void GenerateNextItem(OnMade onComplete = {});
    /// Takes away an item that it made, which nobody has picked up: out of the room and out of the save.
    void RemoveItem(ItemView& item);
    /// Forgets the items that it made and that are gone.
    void CheckItems();

    bool GenerateOnPress() const { return _generateOnPress; }
    /// The items that it made and that nobody has picked up yet, the oldest first.
    const std::vector<engine::Ref<ItemView>>& ItemsGenerated() const { return _itemsGenerated; }

protected:
    void OnTouched() override;

    /// Tells the item's look that something comes: a lid pops, a bowl wobbles.
    void Announce() const { _onGenerate.Raise(); }
    /// The end of a request: one that is used up goes.
    void FinishRequest();
    /// Where the next of the list is, and the one after it.
    Definition TakeNextInList();
    static void LogEmptyList();

    GenerateMultipleMode _generateMode = GenerateMultipleMode::Sequencial;
    std::vector<Definition> _itemsToGenerate;
    int _maxNumberToGenerate = 3;
    engine::Vec2 _positionOffset{};

private:
    /// A thing that it takes away vanishes in a puff, with a sound.
    void Vanish(ItemView& item) const;

    bool _generateOnPress = true;
    bool _destroyAfterGenerate = false;
    engine::BoundEvent<> _onGenerate;
    engine::Ref<engine::Object> _vanishEffect;
    wick::GameAudio _vanishSFX;

    std::vector<engine::Ref<ItemView>> _itemsGenerated;
    int _listIndex = 0;
    /// Asked of the spawner, and not there yet.
    int _pendingGenerates = 0;
};

ENGINE_ENUM(Generator::GenerateMultipleMode, Sequencial, Random);

}  // namespace mimsy

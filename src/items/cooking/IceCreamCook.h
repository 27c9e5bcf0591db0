#pragma once

#include <vector>

#include "items/cooking/Cook.h"

namespace mimsy {

class ItemStorageHandler;

/// An ice-cream maker, by itself or built into a fridge. Besides taking ingredients it has a button, which makes an ice
/// out of nothing. Each ice replaces the one before, unless that was picked up.
class IceCreamCook : public Cook {
public:
    static void Describe(engine::Schema<IceCreamCook>& schema);

    void CookManually();
    /// Only while the fridge's door is closed, and it then stays closed until the ice is there.
    void CookFridgeManually();
    static void RemoveItem(engine::Ref<ItemView> item);

protected:
    engine::Routine Cooking(Definition data, std::function<void()> onComplete) override;
    engine::Routine PlayCookingAnimation() override { return PlaySequence(_iceCreamTrack); }

private:
    void EndManualRun();
    void Present(engine::Ref<ItemView> product);
    void ShowParts(bool show) const;

    Definition _itemToGenerateManually;
    engine::Ref<engine::Object> _placeToCook;
    /// The ice in the making.
    std::vector<engine::Ref<engine::Object>> _iceCreamParts;
    int _iceCreamTrack = 0;
    /// Of the fridge; its first group is the door.
    engine::Ref<ItemStorageHandler> _storageHandler;

    /// Only of runs that the button started.
    bool _isCooking = false;
    /// The product that nobody has picked up yet.
    engine::Ref<ItemView> _currentGeneratedItem;
};

}  // namespace mimsy

#pragma once

#include "items/hanging/HangableItemBase.h"

namespace mimsy {

/// A kitchen tool that hangs by a point of its own, `hangablePivot` (the hole in its handle), which sits on the anchor.
class HangableItem : public HangableItemBase {
public:
    static void Describe(engine::Schema<HangableItem>& schema);

    std::string Key() const override { return "HANGABLE_KITCHENTOOL_PERSISTENCY_EXTENSION"; }
    int Priority() const override { return 0; }

    void AttachTo(HangingZone& zone, engine::Object& point) override;

protected:
    void OnCreate() override;

private:
    /// By default the item's own custom pivot.
    engine::Ref<engine::Object> _hangablePivot;
};

}  // namespace mimsy

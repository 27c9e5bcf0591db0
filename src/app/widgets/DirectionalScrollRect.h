#pragma once

#include "engine/ui/ScrollView.h"

namespace mimsy {

/// A scroll view that hands a drag across its own direction to a partner, such as the list that it lies in.
class DirectionalScrollRect : public engine::ScrollView {
public:
    enum class ScrollDirection { Horizontal, Vertical };

    static void Describe(engine::Schema<DirectionalScrollRect>& schema);

    void InitializeWithPartner(engine::Ref<engine::ScrollView> partner) { _partnerScrollRect = partner; }

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    ScrollDirection _allowedDirection = ScrollDirection::Vertical;
    engine::Ref<engine::ScrollView> _partnerScrollRect;
};
ENGINE_ENUM(DirectionalScrollRect::ScrollDirection, Horizontal, Vertical);

}  // namespace mimsy

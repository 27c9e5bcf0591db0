#pragma once

#include "engine/scene/Component.h"

namespace engine {
class VerticalLayout;
}

namespace mimsy {

/// Centred rows of any length, one under the other. It adds the layout and the size fitter that its object lacks.
class AdaptativeGridLayout : public engine::Component {
public:
    static void Describe(engine::Schema<AdaptativeGridLayout>& schema);

    /// A new last row, which grows round whatever is put in it.
    engine::Ref<engine::Object> AddRow();
    void ClearContent();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    float _rowSpacing = 10;
    float _verticalSpacing = 10;
    engine::Ref<engine::VerticalLayout> _verticalLayout;
};

}  // namespace mimsy

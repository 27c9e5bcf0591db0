#pragma once

#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

namespace engine {

/// Makes all that draws on and below its object sort as one thing. Groups nest.
class SortingGroup : public Component {
public:
    static void Describe(Schema<SortingGroup>& schema);

    SortingLayer Layer() const { return _layer; }
    void SetLayer(SortingLayer layer) { _layer = layer; }
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }
    /// Whether it ignores the groups above it.
    bool SortsAtRoot() const { return _atRoot; }
    void SetSortsAtRoot(bool atRoot) { _atRoot = atRoot; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SortingLayer _layer = SortingLayer::Default;
    int _order = 0;
    bool _atRoot = false;
};

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/render/SortingLayer.h"
#include "houses/actions/ActionsHandlerBase.h"

namespace engine {
class Renderer;
}

namespace mimsy {

class SkeletonCollisionResizerHandler;

/// Turns a bed's sheet back and pulls it up again, over whoever or whatever lies in the bed. A made bed with something
/// on top of it stays made.
class BedActions : public ActionsHandlerBase {
public:
    static void Describe(engine::Schema<BedActions>& schema);

    void DoAction() override { SetNextAnimation(); }
    void SetNextAnimation();
    void OpenAnimation();
    void CloseAnimation();

protected:
    void OnValidate() override;

private:
    bool IsOccupied() const { return GetObject().ChildCount() > std::ssize(_initialPartsOfBed); }

    std::string _openAnimation;
    std::string _closeAnimation;
    engine::Ref<engine::Renderer> _sheet;
    engine::SortingLayer _sortingLayerToClose = engine::SortingLayer::SubChildView;
    engine::SortingLayer _defaultSortingLayer = engine::SortingLayer::Default;
    /// Its own children: any more than these lie in it.
    std::vector<engine::Ref<engine::Object>> _initialPartsOfBed;
    engine::Ref<SkeletonCollisionResizerHandler> _resizer;
    /// The sheet was pulled up over something.
    bool _objectsInside = false;
};

}  // namespace mimsy

#pragma once

#include "houses/actions/ActionsHandlerBase.h"

namespace mimsy {

/// Takes a part of its item off, such as a blender's lid, and at the next action puts it back.
class TakePutTop : public ActionsHandlerBase {
public:
    static void Describe(engine::Schema<TakePutTop>& schema);

    void DoAction() override;

private:
    engine::Ref<engine::Object> _gameObject;
};

}  // namespace mimsy

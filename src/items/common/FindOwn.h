#pragma once

#include "houses/views/InteractiveView.h"

namespace mimsy {

/// The first component of a class on an item or below it, such as the skeleton on its "Picture", but never one of the
/// items and characters that it carries. Empty when there is none.
template <class T>
engine::Ref<T> FindOwn(const engine::Object& item) {
    if (const auto own = item.GetComponent<T>()) return own;
    for (const auto& child : item.ChildSpan()) {
        if (child->template GetComponent<InteractiveView>()) continue;
        if (const auto found = FindOwn<T>(*child)) return found;
    }
    return {};
}

}  // namespace mimsy

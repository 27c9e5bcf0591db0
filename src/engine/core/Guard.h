#pragma once

#include "engine/core/Ref.h"

namespace engine {

/// Logs the exception that is being handled, under the label of `context`.
void LogCurrentException(const Ref<const Entity>& context);

/// Runs a callback of the game so that one fault cannot take the frame down. False when it threw.
template <class Callback>
bool Guard(Ref<const Entity> context, Callback&& callback) {
    try {
        callback();
        return true;
    } catch (...) {
        LogCurrentException(context);
        return false;
    }
}

}  // namespace engine

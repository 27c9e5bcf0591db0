/*
 * Keeps the single options object, built with its defaults on first use.
 */
#include "engine/core/RunOptions.h"

namespace engine {

RunOptions& RunOptions::Current() {
    static RunOptions current;
    return current;
}

}  // namespace engine

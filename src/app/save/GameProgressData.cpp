/*
 * Reads the device's local date, which dates a new stamp.
 */
#include "app/save/GameProgressData.h"

#include "engine/platform/Device.h"

namespace mimsy {

engine::DateTime GameProgressData::Today() { return engine::Use<engine::Device>().LocalNow().Date(); }

}  // namespace mimsy

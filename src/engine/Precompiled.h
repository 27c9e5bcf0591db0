#pragma once

// Compiled once for each layer. Only what hardly ever changes belongs here, since a change rebuilds everything.

#include <algorithm>
#include <any>
#include <array>
#include <cmath>
#include <coroutine>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// What nearly every component includes. A change to these rebuilds everything anyway.
#include "engine/assets/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

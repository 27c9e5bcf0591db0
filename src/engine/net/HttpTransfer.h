#pragma once

#include <stop_token>
#include <string>

#include "engine/net/Download.h"

namespace engine {

/// Blocks until the GET has ended, one way or another. For the engine's download threads; the game uses `Download`.
DownloadResult FetchOverHttp(const std::string& url, DownloadLimits limits, std::stop_token stop);

}  // namespace engine

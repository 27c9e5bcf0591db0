#pragma once

#include "engine/core/Log.h"

/// The ads manager's account of its decisions. Having nothing to show is no fault, so all are information lines.
namespace mimsy::AdsLog {

inline void Info(std::string_view text) { engine::Log::Info("<color=green>[ADS]</color> {}", text); }
inline void Warning(std::string_view text) { engine::Log::Info("<color=yellow>[ADS]</color> {}", text); }
inline void Error(std::string_view text) { engine::Log::Info("<color=red>[ADS]</color> {}", text); }

}  // namespace mimsy::AdsLog

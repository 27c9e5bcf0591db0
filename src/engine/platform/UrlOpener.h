#pragma once

#include <string>
#include <vector>

#include "engine/core/Facility.h"

namespace engine {

/// Hands web pages and mail links to the player's browser or mail program. A headless run only records them.
class UrlOpener : public Facility {
public:
    /// Anything but an http, https or mailto address is refused with a warning: it could start any program.
    bool Open(const std::string& url);

    /// What was opened in this run, oldest first.
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    std::vector<std::string> _opened;
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

struct DownloadLimits {
    /// Real time for the whole download, redirects included.
    float seconds = 20;
    std::size_t bytes = 8 * 1024 * 1024;
};

struct DownloadResult {
    bool Succeeded() const { return error.empty(); }

    /// Exactly as served; empty after a failure.
    std::string bytes;
    std::string error;
};

/// An HTTP GET on another thread. It always ends, in a later frame than the one that started it. A routine awaits it:
///
///     const Download list = Download::Start(*this, address);
///     co_await list;
///     if (list.Result().Succeeded()) Show(list.Result().bytes);
class Download {
public:
    using Completion = std::function<void(const DownloadResult&)>;

    /// Only http and https are fetched, after a redirect too. Any other address, a status outside 200 to 299 and a
    /// broken limit are failures. When `owner` is destroyed the download is abandoned and `onDone` never runs.
    static Download Start(const Entity& owner, std::string url, Completion onDone = {}, DownloadLimits limits = {});

    bool IsDone() const;
    /// Raises an error until it is done.
    const DownloadResult& Result() const;

private:
    friend class Downloads;
    struct State;

    std::shared_ptr<State> _state;
};

}  // namespace engine

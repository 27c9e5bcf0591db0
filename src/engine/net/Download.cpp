/*
 * Runs each download on a worker thread and hands its result over in the Loads phase. Start keeps
 * an entry in a list; Run polls the entries' futures, stores a finished result in the state shared
 * with the caller's Download, then calls the completion. The worker never touches that state, so
 * it needs no lock.
 */
#include "engine/net/Download.h"

#include <future>
#include <list>
#include <optional>
#include <stop_token>

#include "engine/core/Facility.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/net/HttpTransfer.h"

namespace engine {

struct Download::State {
    std::optional<DownloadResult> result;
};

/// The downloads under way, each on a thread of its own: there are never more than a few.
class Downloads : public Facility {
public:
    ~Downloads() override {
        // The future of std::async waits for its thread when destroyed, so all are told to stop
        // before the first wait.
        for (Running& running : _running) running.stop.request_stop();
    }

    Download Start(const Entity& owner, std::string url, Download::Completion onDone, DownloadLimits limits) {
        Running running{.owner = &owner, .onDone = std::move(onDone), .startFrame = Time::Frame()};
        running.download._state = std::make_shared<Download::State>();
        running.result =
            std::async(std::launch::async, FetchOverHttp, std::move(url), limits, running.stop.get_token());
        return _running.emplace_back(std::move(running)).download;
    }

    void Run(Phase phase) override {
        if (phase != Phase::Loads) return;
        _running.remove_if([](Running& running) { return running.TryFinish(); });
    }

private:
    struct Running {
        bool TryFinish() {
            if (!owner) stop.request_stop();
            // Even an instant failure waits for a later frame, so that onDone never runs in the
            // frame of Start.
            if (startFrame == Time::Frame() || result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                return false;
            }
            download._state->result = result.get();
            // Follows the store above, because Result throws until then. With the owner gone,
            // onDone is skipped, but the download still counts as done.
            if (owner && onDone) Guard(owner, [this] { onDone(download.Result()); });
            return true;
        }

        Ref<const Entity> owner;
        Download::Completion onDone;
        std::int64_t startFrame;
        Download download;
        std::stop_source stop;
        std::future<DownloadResult> result;
    };

    /// A list, because a completion may start another download while it is being walked.
    std::list<Running> _running;
};

Download Download::Start(const Entity& owner, std::string url, Completion onDone, DownloadLimits limits) {
    return Use<Downloads>().Start(owner, std::move(url), std::move(onDone), limits);
}

bool Download::IsDone() const { return _state && _state->result; }

const DownloadResult& Download::Result() const {
    if (!IsDone()) throw std::logic_error("The download has not ended yet");
    return *_state->result;
}

}  // namespace engine

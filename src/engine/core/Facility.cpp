#include "engine/core/Facility.h"

#include "engine/core/Guard.h"

namespace engine {
namespace {

struct Registry {
    std::vector<std::unique_ptr<Facility>> running;
    std::vector<void (*)()> starters;
    std::vector<std::function<void()>> resets;
};

/// Never destroyed: facilities end with the application, not among the process's statics.
Registry& All() {
    static auto* registry = new Registry;
    return *registry;
}

template <class Call>
void ForEach(Call call) {
    // By index, because a call may bring a new facility into use.
    for (std::size_t i = 0; i < All().running.size(); ++i) {
        Facility& facility = *All().running[i];
        Guard(&facility, [&] { call(facility); });
    }
}

}  // namespace

void Facilities::Run(Phase phase) {
    ForEach([phase](Facility& facility) { facility.Run(phase); });
}

void Facilities::Pause(bool paused) {
    ForEach([paused](Facility& facility) { facility.OnPause(paused); });
}

void Facilities::Quit() {
    ForEach([](Facility& facility) { facility.OnQuit(); });
}

void Facilities::Reset() {
    for (const auto& reset : All().resets) reset();
    auto& running = All().running;
    while (!running.empty()) {
        // Out of the list first, since its destructor may use another facility.
        const auto newest = std::move(running.back());
        running.pop_back();
    }
}

void Facilities::Add(std::unique_ptr<Facility> facility) { All().running.push_back(std::move(facility)); }

void Facilities::AddStarter(void (*start)()) { All().starters.push_back(start); }

void Facilities::Start() {
    for (const auto start : All().starters) start();
}

void detail::AddReset(std::function<void()> reset) { All().resets.push_back(std::move(reset)); }

}  // namespace engine

/*
 * Collects what all probes note in one global trace and registers the probe classes so that
 * content can name them. Note is the only writer; Take hands the text over and leaves the trace
 * empty.
 */
#include "engine/scene/Probe.h"

using namespace engine;

namespace {

std::string trace;

class EarlyProbe : public Probe {
public:
    static void Describe(Schema<EarlyProbe>& schema) { schema.Extends<Probe>().ExecutionOrder(-1).Service(); }
};

class NeedyProbe : public Probe {
public:
    static void Describe(Schema<NeedyProbe>& schema) { schema.Required("partner", &NeedyProbe::partner); }
};

}  // namespace

ENGINE_REGISTER(Probe);
ENGINE_REGISTER(EarlyProbe);
ENGINE_REGISTER(NeedyProbe);

void Probe::Describe(Schema<Probe>& schema) {
    schema.Field("mood", &Probe::mood).Field("partner", &Probe::partner).Field("things", &Probe::things);
    schema.Field("onPoke", &Probe::onPoke).Operation("Note", &Probe::Note).Operation("Meet", &Probe::Meet);
}

std::string Probe::Take() { return std::exchange(trace, {}); }

void Probe::Note(const std::string& what) {
    const std::string entry = GetObject().Name() + "." + what;
    trace += (trace.empty() ? "" : " ") + entry;
    // The reaction runs after its entry is written, so anything it causes is noted behind it. The
    // key is the whole entry, such as "b.start".
    if (const auto reaction = on->find(entry); reaction != on->end()) reaction->second(*this);
}

/*
 * Rethrows the exception being handled to get at its text, then logs it. Outside a catch block the
 * bare throw would end the process.
 */
#include "engine/core/Guard.h"

#include "engine/core/Log.h"

namespace engine {

void LogCurrentException(const Ref<const Entity>& context) {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    Log::Write(Log::Level::Exception, context ? fmt::format("{} (in {})", what, context->Label()) : what);
}

}  // namespace engine

/*
 * Captures the call stack with backtrace and rewrites each symbol line with its readable C++ name.
 */
#include "engine/platform/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace engine {

namespace {

// In a deeper stack the outermost calls are cut off.
constexpr int kDeepest = 48;

/// "binary(_ZN6engine3FooEv+0x1c) [0x...]" reads better as "binary(engine::Foo()+0x1c) [0x...]".
std::string Demangled(std::string_view line) {
    const auto open = line.find('(');
    const auto plus = line.find('+', open);
    // The last case is a frame without a symbol, such as "binary(+0x1c)", where there is nothing
    // to demangle.
    if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1) return std::string(line);
    const std::string mangled(line.substr(open + 1, plus - open - 1));
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    // A name that does not demangle, such as "main", keeps its line as it was.
    if (status != 0 || !name) return std::string(line);
    return std::string(line.substr(0, open + 1)) + name.get() + std::string(line.substr(plus));
}

}  // namespace

std::string StackTrace() {
    std::array<void*, kDeepest> frames{};
    const int count = backtrace(frames.data(), kDeepest);
    // One allocation holds both the array and its texts, so only the array is freed.
    const std::unique_ptr<char*, decltype(&std::free)> lines(backtrace_symbols(frames.data(), count), &std::free);
    std::string trace;
    // The first frame is this function's own.
    for (int frame = 1; lines && frame < count; ++frame) trace += Demangled(lines.get()[frame]) + "\n";
    return trace;
}

}  // namespace engine

#pragma once

#include <memory>
#include <string>

namespace engine {

/// A real HTTP server on a free port of this machine. A path that was given no answer gets status 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path) const;
    int RequestCount(const std::string& path) const;

    /// A later answer for the same path replaces the earlier one.
    void Serve(const std::string& path, std::string bytes, int status = 200);
    void Redirect(const std::string& path, std::string location);
    /// Sends `chunk` every millisecond for as long as the client listens.
    void ServeEndlessly(const std::string& path, std::string chunk);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine

/*
 * Runs an httplib server on a thread of its own and answers GET requests from a table of callbacks
 * by path. Tests fill the table while the server's threads read it, so one mutex guards both the
 * answers and the counts. The constructor returns once the server is running, and the destructor
 * stops it before joining the listener.
 */
#include "engine/net/LoopbackServer.h"

#include <httplib.h>

namespace engine {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";

}  // namespace

struct LoopbackServer::State {
    using Answer = std::function<void(httplib::Response&)>;

    void Set(const std::string& path, Answer answer) {
        const std::lock_guard lock(mutex);
        answers[path] = std::move(answer);
    }

    // Requests are counted even if their path has no answer. The status is set before the answer
    // runs, so that an answer can replace the 200 with its own.
    void Respond(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        ++counts[request.path];
        response.status = answers.contains(request.path) ? 200 : 404;
        if (answers.contains(request.path)) answers[request.path](response);
    }

    httplib::Server server;
    int port = 0;
    std::thread listener;
    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::map<std::string, int> counts;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    // Keeps clients that honour no_proxy from sending loopback requests to a proxy. It replaces an
    // existing value for the entire process.
    setenv("no_proxy", kHost, 1);
    _state->server.Get(".*", [this](const auto& request, auto& response) { _state->Respond(request, response); });
    _state->port = _state->server.bind_to_any_port(kHost);
    if (_state->port < 0) throw std::runtime_error("There is no free port on the loopback interface");
    _state->listener = std::thread([this] { _state->server.listen_after_bind(); });
    // Stopping a server that has not begun to listen does nothing, and the destructor would wait for ever.
    while (!_state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    _state->server.stop();
    _state->listener.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return std::string("http://") + kHost + ":" + std::to_string(_state->port) + path;
}

int LoopbackServer::RequestCount(const std::string& path) const {
    const std::lock_guard lock(_state->mutex);
    // A path not yet requested gets an entry of 0 here.
    return _state->counts[path];
}

void LoopbackServer::Serve(const std::string& path, std::string bytes, int status) {
    _state->Set(path, [=](httplib::Response& response) {
        response.status = status;
        response.set_content(bytes, kContentType);
    });
}

void LoopbackServer::Redirect(const std::string& path, std::string location) {
    _state->Set(path, [=](httplib::Response& response) { response.set_redirect(location); });
}

void LoopbackServer::ServeEndlessly(const std::string& path, std::string chunk) {
    _state->Set(path, [=](httplib::Response& response) {
        // The provider runs after Respond has returned and released the mutex, so an endless
        // answer does not block other requests. A failed write returns false, which ends the
        // stream.
        response.set_chunked_content_provider(kContentType, [=](std::size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return sink.write(chunk.data(), chunk.size());
        });
    });
}

}  // namespace engine

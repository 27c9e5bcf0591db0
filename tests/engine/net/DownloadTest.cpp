/*
 * Runs downloads against a local HTTP server and checks their bytes, their error texts and what
 * becomes of their callbacks. A test starts a download under an owner, then lets Finish step the
 * game until the download is done.
 */
#include "engine/net/Download.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/net/LoopbackServer.h"
#include "engine/storage/ScratchRun.h"

namespace engine {
namespace {

class DownloadTest : public ScratchRun {
protected:
    // Sleeps a millisecond before each frame to give the transfer real time. The limit of 10,000
    // frames keeps a download that never completes from hanging the test.
    static DownloadResult Finish(const Download& download) {
        for (int frame = 0; frame < 10'000 && !download.IsDone(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        return download.Result();
    }

    LoopbackServer _server;
    Entity _owner;
};

TEST_F(DownloadTest, FollowsARedirectAndCompletesOnTheMainThread) {
    // The zero byte makes the body 300,004 bytes long, so a transfer that handled it as C text
    // would lose the end.
    const std::string picture = std::string(300'000, 'p') + '\0' + "end";
    _server.Serve("/picture", picture);
    _server.Redirect("/old", _server.Url("/picture"));
    std::thread::id completedOn;

    const DownloadResult result = Finish(
        Download::Start(_owner, _server.Url("/old"), [&](const auto&) { completedOn = std::this_thread::get_id(); }));

    EXPECT_TRUE(result.Succeeded()) << result.error;
    EXPECT_TRUE(result.bytes == picture);
    EXPECT_EQ(completedOn, std::this_thread::get_id());
}

TEST_F(DownloadTest, ReportsFailures) {
    _server.Serve("/broken", "sorry", 500);
    _server.Redirect("/circle", "/circle");
    _server.Redirect("/local", "file:///etc/passwd");
    _server.Redirect("/ftp", "ftp://127.0.0.1/list");
    _server.ServeEndlessly("/flood", std::string(10'000, 'x'));
    // The temporary server behind /gone is destroyed by the end of this declaration, so it no
    // longer listens when the loop asks for its address.
    const std::pair<std::string, const char*> cases[] = {
        {_server.Url("/missing"), "404"},
        {_server.Url("/broken"), "500"},
        {_server.Url("/circle"), "redirects"},
        {_server.Url("/local"), "protocol"},
        {_server.Url("/ftp"), "protocol"},
        {_server.Url("/flood"), "over 50000 bytes"},
        {LoopbackServer().Url("/gone"), "connect"},
        {"file:///etc/passwd", "Not an http"},
        {"", "Not an http"},
    };
    for (const auto& [url, reason] : cases) {
        // Five chunks of /flood make exactly 50,000 bytes, so the sixth is the one that goes over
        // the limit.
        const DownloadResult result = Finish(Download::Start(_owner, url, {}, {.bytes = 50'000}));
        EXPECT_THAT(result.error, testing::HasSubstr(reason)) << url;
        EXPECT_EQ(result.bytes, "");
    }
}

TEST_F(DownloadTest, ASlowDownloadHoldsUpNoOtherAndTimesOut) {
    _server.ServeEndlessly("/drip", "x");
    _server.Serve("/quick", "hi");
    const Download slow = Download::Start(_owner, _server.Url("/drip"));

    // The first /drip download is still running here, so this one can finish only if downloads do
    // not queue behind each other.
    EXPECT_EQ(Finish(Download::Start(_owner, _server.Url("/quick"))).bytes, "hi");
    EXPECT_THAT(Finish(Download::Start(_owner, _server.Url("/drip"), {}, {.seconds = 0.1f})).error,
                testing::HasSubstr("Timeout"));
    EXPECT_FALSE(slow.IsDone());
}

TEST_F(DownloadTest, IsAbandonedWithItsOwner) {
    _server.ServeEndlessly("/drip", "x");
    auto owner = std::make_unique<Entity>();
    const Download download = Download::Start(*owner, _server.Url("/drip"), [](const auto&) { ADD_FAILURE(); });
    // The owner dies while its download is under way. The handle must still report an end, but the
    // callback must not run.
    owner.reset();

    EXPECT_THAT(Finish(download).error, testing::HasSubstr("abandoned"));
}

}  // namespace
}  // namespace engine

// Feeds arbitrary bytes to the reader of the downloaded list of our other apps, as the promotion does: each listed app
// is taken, or skipped with a warning, and what is taken is safe to show and to open.

#include <cstdlib>

#include "app/promotion/GameApp.h"
#include "engine/core/Log.h"
#include "engine/net/Xml.h"
#include "engine/storage/Files.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

/// Grows every tiny input into a whole list, so that no corpus needs to be kept.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity, unsigned) {
    constexpr std::size_t kSmallestList = 20;
    static const std::string sample = R"(<moreapps>
<app id="farm"><appbundleid>com.example.farm</appbundleid><googleplayurl>https://example.com/a</googleplayurl>
<applestoreurl>https://example.com/b</applestoreurl><icon active="true">https://example.com/i.png</icon>
<banner active="false" ignoreCached="1">https://example.com/b.png</banner>
<title><translation lang="en">Farm</translation><translation lang="es">Granja &amp; más</translation></title></app>
<app id="../up"><appbundleid/><googleplayurl>file:///etc</googleplayurl><applestoreurl/><icon/><banner/></app>
</moreapps>)";
    if (size >= kSmallestList) return LLVMFuzzerMutate(data, size, capacity);
    return sample.copy(reinterpret_cast<char*>(data), capacity);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetRecording(true);
    std::optional<engine::XmlNode> list;
    try {
        list = engine::XmlNode::Parse({reinterpret_cast<const char*>(data), size}).SelectFirst("/moreapps");
    } catch (const engine::XmlError&) {
        return 0;
    }
    if (!list) return 0;
    for (const engine::XmlNode& element : list->Select("app")) {
        const std::unique_ptr<mimsy::GameApp> app = mimsy::GameApp::Read(element);
        if (app && !engine::files::IsPlainName(app->id)) std::abort();
    }
    engine::Log::TakeRecorded();
    return 0;
}

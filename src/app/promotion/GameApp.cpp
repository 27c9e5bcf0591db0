/*
 * Turns one element of the promotion list into an app, loads its pictures and builds its panel
 * entry. Read rejects an element before anything uses it, so the other methods can rely on the id
 * and on the addresses in use. Both pictures go through LoadPicture, which tries the cache in
 * SaveUtils first and the network second. Callers tell success by whether the `icon` or
 * `fullScreenBanner` field is set once the routine ends.
 */
#include "app/promotion/GameApp.h"

#include "app/promotion/SaveUtils.h"
#include "app/widgets/ButtonRender.h"
#include "engine/core/Log.h"
#include "engine/net/Download.h"
#include "engine/net/Xml.h"
#include "engine/platform/Device.h"
#include "engine/platform/Url.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mimsy {

using namespace engine;

namespace {

bool IsActive(const XmlNode& element) {
    const std::optional<std::string> active = element.Attribute("active");
    // A missing attribute equals neither text, so it counts as inactive, and so does "True", since
    // the comparison is exact.
    return active == "1" || active == "true";
}

std::unique_ptr<GameApp> Skipped(std::string_view reason) {
    Log::Warning("An app of the promotion list was skipped: {}", reason);
    return nullptr;
}

}  // namespace

std::unique_ptr<GameApp> GameApp::Read(const XmlNode& element) {
    const auto bundle = element.SelectFirst("appbundleid");
    const auto androidStore = element.SelectFirst("googleplayurl");
    const auto otherStore = element.SelectFirst("applestoreurl");
    const auto icon = element.SelectFirst("icon");
    const auto banner = element.SelectFirst("banner");
    if (!bundle || !androidStore || !otherStore || !icon || !banner) return Skipped("an element is missing");

    auto app = std::make_unique<GameApp>();
    app->id = element.Attribute("id").value_or("");
    app->appbundleid = bundle->Text();
    app->googleplayurl = androidStore->Text();
    app->applestoreurl = otherStore->Text();
    app->iconsrc = icon->Text();
    app->isIconActive = IsActive(*icon);
    app->bannersrc = banner->Text();
    app->isBannerActive = IsActive(*banner);
    // The mere presence of the attribute rules out the prepacked banner, whatever its value.
    app->usePrecachedBanner = !banner->Attribute("ignoreCached");
    for (const XmlNode& translation : element.Select("title/translation")) {
        // A translation without a language is passed over, and for a repeated language the first
        // title stays, because emplace does not overwrite.
        if (const auto lang = translation.Attribute("lang")) app->title.emplace(*lang, translation.Text());
    }
    return app->IsSafe() ? std::move(app) : Skipped("its id or an address is not acceptable");
}

// The id becomes part of a file name in the cache, hence the check for a plain name. An icon or
// banner address counts only when its picture is active, so an inactive one may be empty.
bool GameApp::IsSafe() const {
    return files::IsPlainName(id) && IsWebAddress(googleplayurl) && (!isIconActive || IsWebAddress(iconsrc)) &&
           (!isBannerActive || IsWebAddress(bannersrc));
}

bool GameApp::IsThisApplication() const { return appbundleid == Device::AppIdentifier(); }

Routine GameApp::LoadIcon() { return LoadPicture(&GameApp::icon, id + "_icon", iconsrc); }

Routine GameApp::PreloadFullScreenBanner() {
    // An app that is drawn again, or that was given a prepacked picture earlier, has nothing left
    // to load.
    if (!fullScreenBanner) co_await LoadPicture(&GameApp::fullScreenBanner, id + "_banner", bannersrc);
    if (fullScreenBanner) Log::Info("Banner pre-loaded! {}", id);
}

// The member pointer selects which field to fill. A cached file that decodes ends the routine
// without a request; one that does not leaves the field empty, so the download runs and its result
// replaces the file.
Routine GameApp::LoadPicture(Ref<Sprite> GameApp::* picture, std::string cacheName, std::string url) {
    if (const auto cached = SaveUtils::ReadImage(cacheName)) this->*picture = Sprite::Decode(*this, *cached);
    if (this->*picture) co_return;

    const Download download = Download::Start(*this, url);
    co_await download;
    const DownloadResult& result = download.Result();
    if (result.Succeeded()) this->*picture = Sprite::Decode(*this, result.bytes);
    if (this->*picture) {
        // Saved only after decoding, so an answer that is no picture never reaches the cache.
        SaveUtils::SaveImage(cacheName, result.bytes);
    } else {
        Log::Warning("No picture for {}: {}", cacheName, result.Succeeded() ? "It cannot be decoded" : result.error);
    }
}

void GameApp::SetupListing(const Ref<Object>& entryTemplate, const std::string& lang) const {
    if (IsThisApplication()) return;
    const Ref<Object> entry = Instantiate(entryTemplate, entryTemplate->Parent());
    entry->SetName(id);
    // The template's first child must hold the icon's Image as its first child and the title's
    // Text as its second.
    const Ref<Object> card = entry->Child(0);
    card->Child(0)->GetComponent<Image>()->SetSprite(icon);
    card->Child(1)->GetComponent<Text>()->SetText(TitleIn(lang));
    entry->GetComponent<ButtonRender>()->AssignMethodToButton(*this, [this] { OpenStorePage(); });
    entry->SetActive(true);
}

std::string GameApp::TitleIn(const std::string& lang) const {
    auto found = title.find(lang);
    // With titles for "en" and "de", a request for "fr" gives the "en" one. Without an "en" title
    // the result is empty.
    if (found == title.end()) found = title.find("en");
    return found == title.end() ? "" : found->second;
}

void GameApp::OpenStorePage() const { Use<UrlOpener>().Open(googleplayurl); }

void GameApp::Check() const {
    Log::Info(" -- APP -- ");
    Log::Info("Id: {}", id);
    Log::Info("Googleplayurl: {}", googleplayurl);
    Log::Info("Applestoreurl: {}", applestoreurl);
    Log::Info("Appbundleid: {}", appbundleid);
    Log::Info("Iconsrc: {}", iconsrc);
    Log::Info("Bannersrc: {}", bannersrc);
    for (const auto& [code, text] : title) Log::Info("Title: {} --> {}", code, text);
}

}  // namespace mimsy

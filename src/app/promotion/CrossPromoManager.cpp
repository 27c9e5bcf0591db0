/*
 * Downloads an XML list of apps and offers them as a full-screen banner, on a cycling icon button
 * and in a panel. DownloadList hands each element to ListApp, which sorts the app into the icon,
 * banner and panel lists; after that the banner list is drawn from at random. The next banner is
 * drawn while the current one is still up, so the two are tracked apart, and a picture may arrive
 * after its banner is shown. CloseBanner ends a showing and reports the goal stored by
 * ShowFullScreenBanner to the ads manager.
 */
#include "app/promotion/CrossPromoManager.h"

#include <algorithm>

#include "app/ads/AdsManager.h"
#include "app/promotion/GameApp.h"
#include "app/widgets/ButtonRender.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/net/Download.h"
#include "engine/net/Xml.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr float kRetrySeconds = 10;

/// Nothing when the answer is not the list, such as the sign-in page of a hotel's network.
std::optional<XmlNode> ListIn(const DownloadResult& answer) {
    if (!answer.Succeeded()) return std::nullopt;
    try {
        // Well-formed XML with another root gives nothing too, so DownloadList retries it like a
        // failed download.
        return XmlNode::Parse(answer.bytes).SelectFirst("/moreapps");
    } catch (const XmlError&) {
        return std::nullopt;
    }
}

}  // namespace

ENGINE_REGISTER(CrossPromoManager);

void PrepackedBanner::Describe(Schema<PrepackedBanner>& schema) {
    schema.Required("id", &PrepackedBanner::id).Required("sprite", &PrepackedBanner::sprite);
}

void CrossPromoManager::Describe(Schema<CrossPromoManager>& schema) {
    schema.Extends<Component>()
        .Field("useMoreAppsPanel", &CrossPromoManager::_useMoreAppsPanel)
        .Field("serverFileURI", &CrossPromoManager::_serverFileURI)
        .Field("showTime", &CrossPromoManager::_showTime)
        .Required("appHolderTemplate", &CrossPromoManager::_appHolderTemplate)
        .Required("moreAppsPanel", &CrossPromoManager::_moreAppsPanel)
        .Required("appsButtonObject", &CrossPromoManager::_appsButtonObject)
        .Required("fullScreenBannerObject", &CrossPromoManager::_fullScreenBannerObject)
        .Required("showImage", &CrossPromoManager::_showImage)
        .Field("PrepackedBanners", &CrossPromoManager::_prepackedBanners)
        .Operation("CloseBanner", &CrossPromoManager::CloseBanner)
        .Operation("OpenPanel", &CrossPromoManager::OpenPanel)
        .Operation("ClosePanel", &CrossPromoManager::ClosePanel);
}

void CrossPromoManager::OnCreate() {
    for (const auto& part : {_moreAppsPanel, _appHolderTemplate, _appsButtonObject, _fullScreenBannerObject}) {
        part->SetActive(false);
    }
}

void CrossPromoManager::OnStart() {
    if (!_serverFileURI.empty()) StartRoutine(DownloadList());
}

void CrossPromoManager::OnUpdate() {
    // A developer's aid. Over a banner that is already up it would lose the request that waits for that one.
    if (Input::KeyPressed("P") && !_shownApp) ShowFullScreenBanner(CrossPromoGoal::None);
}

Routine CrossPromoManager::DownloadList() {
    std::optional<XmlNode> list;
    while (true) {
        const Download download = Download::Start(*this, _serverFileURI);
        co_await download;
        list = ListIn(download.Result());
        if (list) break;
        Log::Info("Error downloading panel apps, retrying in 10 seconds...");
        co_await Seconds(kRetrySeconds);
    }
    // Each app is awaited before the next one starts, icon download included, which keeps the
    // three lists in the order of the XML. The first banner is drawn only after the whole list is
    // through.
    for (const XmlNode& element : list->Select("app")) co_await ListApp(element);
    co_await NextFrame();
    PreloadNextFullScreenPromo();
}

// The element is taken by value because the routine suspends while the icon loads, and a reference
// would depend on the caller's variable staying alive.
Routine CrossPromoManager::ListApp(XmlNode element) {
    std::unique_ptr<GameApp> read = GameApp::Read(element);
    if (!read || read->IsThisApplication()) co_return;
    const Ref<GameApp> app = &Own(std::move(read));

    if (_useMoreAppsPanel && app->isIconActive) {
        co_await app->LoadIcon();
        // An app with an active icon that cannot be had is given up entirely: it enters none of
        // the lists, even if its banner is active. With the panel switched off no icon is needed,
        // and the app is still listed.
        if (!app->icon) co_return Discard(app.Get());
        _appsButton.push_back(app);
        app->SetupListing(_appHolderTemplate, _language);
    }
    if (app->isBannerActive) _bannerApps.push_back(app);
    _appsPanel.push_back(app);
}

void CrossPromoManager::PreloadNextFullScreenPromo() {
    if (_bannerApps.empty()) return;
    const Ref<GameApp> app = _bannerApps[Random::Index(_bannerApps.size())];
    _currentFullScreenBannerApp = app;
    Log::Info("Loading next banner: {}", app->id);
    if (const Ref<Sprite> prepacked = PrepackedBannerOf(*app)) {
        // A picture that is already here needs no routine, so the app never enters
        // `_loadingBanners`.
        app->fullScreenBanner = prepacked;
    } else if (std::ranges::find(_loadingBanners, app) == _loadingBanners.end()) {
        // The draw can hit the same app again while its picture is still loading; the check above
        // keeps that from starting a second load.
        StartRoutine(LoadBanner(app));
    }
}

Ref<Sprite> CrossPromoManager::PrepackedBannerOf(const GameApp& app) const {
    const auto found = std::ranges::find(_prepackedBanners, app.id, &PrepackedBanner::id);
    return app.usePrecachedBanner && found != _prepackedBanners.end() ? found->sprite : nullptr;
}

Routine CrossPromoManager::LoadBanner(Ref<GameApp> app) {
    _loadingBanners.push_back(app);
    co_await app->PreloadFullScreenBanner();
    std::erase(_loadingBanners, app);
    if (!app->fullScreenBanner) {
        DropBanner(app);
    } else if (_shownApp == app) {
        // The banner may have gone up with its spinner while the picture was loading, so it is
        // filled in now.
        ShowBannerPicture();
    }
}

void CrossPromoManager::DropBanner(const Ref<GameApp>& app) {
    // The app leaves the list before the new draw, which could otherwise pick it again. If it was
    // the last one, the draw returns early and the cleared pointer makes IsCrossPromoReady false.
    std::erase(_bannerApps, app);
    if (_currentFullScreenBannerApp == app) {
        _currentFullScreenBannerApp = nullptr;
        PreloadNextFullScreenPromo();
    }
    if (_shownApp == app) CloseBanner();
}

void CrossPromoManager::ShowFullScreenBanner(CrossPromoGoal goal) {
    Log::Warning("ShowBanner");
    _currentGoal = goal;
    if (const Ref<GameApp> app = _currentFullScreenBannerApp) {
        // ShowBannerPicture reads `_shownApp`, so this has to be set first.
        _shownApp = app;
        ShowBannerPicture();
        _fullScreenBannerObject->GetComponent<ButtonRender>()->AssignMethodToButton(*app,
                                                                                    [app] { app->OpenStorePage(); });
        _fullScreenBannerObject->SetActive(true);
        Log::Info("Shown Full Banner: {}", app->id);
    } else {
        Log::Warning("Banner app was null");
        AdsManager::FinishInterstitialRequest();
    }
    // Moves on to another draw after each showing. With a single banner app the same one is drawn
    // again.
    PreloadNextFullScreenPromo();
}

// Relies on the layout of the banner object: its second child is the frame, and the frame's first
// child carries the Image. The spinner is optional and is active just while there is no picture.
void CrossPromoManager::ShowBannerPicture() {
    const Ref<Object> frame = _fullScreenBannerObject->Child(1);
    const Ref<Sprite> picture = _shownApp->fullScreenBanner;
    frame->Child(0)->GetComponent<Image>()->SetSprite(picture);
    frame->Child(0)->SetActive(bool(picture));
    if (const Ref<Object> spinner = frame->FindChild("Spinner")) spinner->SetActive(!picture);
}

void CrossPromoManager::CloseBanner() {
    // The second tap of a double tap must not continue the request again.
    if (!std::exchange(_shownApp, nullptr)) return;
    Log::Warning("CrossPromotion closed");
    _fullScreenBannerObject->SetActive(false);
    AdsManager::OnCloseCrossPromotion(_currentGoal);
}

void CrossPromoManager::ShowMoreAppsButton() { _buttonCycle.Restart(*this, CycleButton()); }

void CrossPromoManager::HideMoreAppsButton() {
    // Or a list that arrives late would bring the button up in whatever scene is open by then.
    _buttonCycle.Stop();
    if (_appsButtonObject) _appsButtonObject->SetActive(false);
}

Routine CrossPromoManager::CycleButton() {
    // The list may still be downloading when the button is asked for. Waiting here also guarantees
    // that the modulo below never divides by zero.
    co_await Until([this] { return !_appsButton.empty(); });
    _appsButtonObject->SetActive(true);
    // The size is read anew at each step, so icons listed in the meantime join the cycle. With two
    // icons the index runs 0, 1, 0, 1.
    for (std::size_t index = 0;; index = (index + 1) % _appsButton.size()) {
        _showImage->SetSprite(_appsButton[index]->icon);
        co_await Seconds(_showTime);
    }
}

}  // namespace mimsy

#pragma once

#include "app/promotion/CrossPromoGoal.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
class XmlNode;
}  // namespace engine

namespace mimsy {

class GameApp;

/// A banner that comes with the application.
struct PrepackedBanner {
    static void Describe(engine::Schema<PrepackedBanner>& schema);

    std::string id;
    engine::Ref<engine::Sprite> sprite;
};

/// Shows the maker's other apps: as a full-screen banner, on a button that cycles through their icons, and in a panel.
/// It downloads their list once, at its start. With no address it makes no request and has nothing to show.
class CrossPromoManager : public engine::Component {
public:
    static void Describe(engine::Schema<CrossPromoManager>& schema);

    /// Whether there is an app for the banner. Its picture may still be on the way.
    bool IsCrossPromoReady() const { return bool(_currentFullScreenBannerApp); }
    /// With no app, the ads manager's pending interstitial request finishes at once.
    void ShowFullScreenBanner(CrossPromoGoal goal);
    void CloseBanner();
    /// Chooses the next banner at random, and loads its picture.
    void PreloadNextFullScreenPromo();

    /// The button appears as soon as it has an icon.
    void ShowMoreAppsButton();
    void HideMoreAppsButton();
    void OpenPanel() { _moreAppsPanel->SetActive(true); }
    void ClosePanel() { _moreAppsPanel->SetActive(false); }
    bool IsMoreAppsPanelOpen() const { return _moreAppsPanel->IsActiveSelf(); }
    /// For the titles of apps that are listed from now on.
    void SetLanguage(std::string lang) { _language = std::move(lang); }

    /// In the order of the list.
    const std::vector<engine::Ref<GameApp>>& Apps() const { return _appsPanel; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnUpdate() override;

    engine::Routine DownloadList();
    engine::Routine ListApp(engine::XmlNode element);
    engine::Routine LoadBanner(engine::Ref<GameApp> app);
    engine::Ref<engine::Sprite> PrepackedBannerOf(const GameApp& app) const;
    void DropBanner(const engine::Ref<GameApp>& app);
    void ShowBannerPicture();
    engine::Routine CycleButton();

    bool _useMoreAppsPanel = true;
    std::string _serverFileURI;
    float _showTime = 3;
    engine::Ref<engine::Object> _appHolderTemplate;
    engine::Ref<engine::Object> _moreAppsPanel;
    engine::Ref<engine::Object> _appsButtonObject;
    engine::Ref<engine::Object> _fullScreenBannerObject;
    engine::Ref<engine::Image> _showImage;
    std::vector<PrepackedBanner> _prepackedBanners;

    std::vector<engine::Ref<GameApp>> _appsPanel;
    std::vector<engine::Ref<GameApp>> _appsButton;
    std::vector<engine::Ref<GameApp>> _bannerApps;
    std::vector<engine::Ref<GameApp>> _loadingBanners;
    /// The app that shows next, and the one on screen.
    engine::Ref<GameApp> _currentFullScreenBannerApp;
    engine::Ref<GameApp> _shownApp;
    CrossPromoGoal _currentGoal = CrossPromoGoal::None;
    std::string _language = "en";
    engine::RoutineSlot _buttonCycle;
};

}  // namespace mimsy

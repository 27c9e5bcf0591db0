#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace engine {
class Object;
class Sprite;
class XmlNode;
}  // namespace engine

namespace mimsy {

/// One of the maker's other apps. It owns the pictures that it loads.
class GameApp : public engine::Entity {
public:
    /// From an `app` element of the list, which comes from outside. Null, with a warning, when an element is missing,
    /// the id is no plain file name, or an address that would be used is not a web address.
    static std::unique_ptr<GameApp> Read(const engine::XmlNode& element);

    bool IsThisApplication() const;
    // Each leaves its picture empty when that cannot be had.
    engine::Routine LoadIcon();
    engine::Routine PreloadFullScreenBanner();
    /// Adds its entry to the panel, beside the template. A language that has no title gets the English one.
    void SetupListing(const engine::Ref<engine::Object>& entryTemplate, const std::string& lang) const;
    void OpenStorePage() const;
    /// Logs what it holds.
    void Check() const;

    std::string id;
    /// By language code.
    std::map<std::string, std::string> title;
    std::string googleplayurl;
    std::string applestoreurl;
    std::string appbundleid;
    bool isIconActive = false;
    bool isBannerActive = false;
    /// Whether a banner that comes with this application may be used for it.
    bool usePrecachedBanner = true;
    std::string iconsrc;
    std::string bannersrc;
    engine::Ref<engine::Sprite> icon;
    engine::Ref<engine::Sprite> fullScreenBanner;

private:
    bool IsSafe() const;
    std::string TitleIn(const std::string& lang) const;
    engine::Routine LoadPicture(engine::Ref<engine::Sprite> GameApp::* picture, std::string cacheName, std::string url);
};

}  // namespace mimsy

#include "app/ads/AdsManager.h"

namespace mimsy {

/// Asks for the button of the maker's other apps for as long as its object is active.
class MoreAppsButtonHost : public engine::Component {
protected:
    void OnEnable() override {
        _ads = AdsManager::Instance();
        if (_ads) _ads->ShowMoreAppsButton();
    }

    void OnDisable() override {
        if (_ads) _ads->HideMoreAppsButton();
    }

private:
    engine::Ref<AdsManager> _ads;
};

ENGINE_REGISTER(MoreAppsButtonHost);

}  // namespace mimsy

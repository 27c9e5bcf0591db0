#pragma once

#include <unordered_map>

#include "WickFramework/popups/PopupController.h"

namespace wick {

/// A stack of popups in the world, opened by their class. Only the top one's buttons react.
class PopupManager : public engine::Component {
public:
    static void Describe(engine::Schema<PopupManager>& schema);
    /// The one created last, or else the first in the loaded scenes.
    static engine::Ref<PopupManager> Get();

    /// Empty, with an error, when no template is a T.
    template <std::derived_from<PopupController> T>
    engine::Ref<T> Open() {
        return OpenFrom(FirstOf<T>(_popupPrefabList), GetPopup<T>(), typeid(T)).template As<T>();
    }
    template <std::derived_from<PopupController> T>
    engine::Ref<T> GetPopup() const {
        return FirstOf<T>(_currentShowingPopups);
    }
    template <std::derived_from<PopupController> T>
    bool IsPopupOpen() const {
        return bool(GetPopup<T>());
    }

    /// Puts it on top. One that is already on the stack moves there.
    void AddAndSetOrder(PopupController& popup);
    void RemoveFromPopupList(PopupController& popup);

    engine::Event<> OnPopupShow;
    engine::Event<> OnPopupHide;
    engine::Event<> OnAllPopupsHidden;

protected:
    void OnCreate() override { _instance = this; }

private:
    using PopupRef = engine::Ref<PopupController>;

    template <class T>
    static engine::Ref<T> FirstOf(const std::vector<PopupRef>& popups) {
        for (const PopupRef& popup : popups) {
            if (const engine::Ref<T> found = popup.As<T>()) return found;
        }
        return {};
    }

    PopupRef OpenFrom(PopupRef prefab, PopupRef shown, const std::type_info& type);
    PopupRef CopyToReuse(PopupRef prefab);
    bool MustBeCreated(const PopupController& prefab) const;
    void IntegrityCheck();
    void DisableBackgroundButtons();

    inline static engine::Ref<PopupManager> _instance;

    std::vector<PopupRef> _popupPrefabList;
    /// From the bottom up.
    std::vector<PopupRef> _currentShowingPopups;
    /// By template.
    std::unordered_map<PopupRef, PopupRef> _reusedCopies;
};

}  // namespace wick

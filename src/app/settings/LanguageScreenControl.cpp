/*
 * Links the language flags to the saved settings. Creation binds a handler to the view's buttons,
 * and the start ticks the stored language; a tap then runs SelectLanguage, which stores the code,
 * moves the tick and leaves for the hub.
 */
#include "app/settings/LanguageScreenControl.h"

#include "app/save/UserInfo.h"
#include "app/scenes/SceneControl.h"
#include "app/scenes/SceneNames.h"
#include "app/settings/LanguageScreenView.h"
#include "app/widgets/ButtonRender.h"
#include "engine/core/Log.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(LanguageScreenControl);

void LanguageScreenControl::Describe(Schema<LanguageScreenControl>& schema) {
    schema.Field("_view", &LanguageScreenControl::_view, kOrOwn);
    schema.Operation("SelectLanguage", &LanguageScreenControl::SelectLanguage);
}

void LanguageScreenControl::OnCreate() { Initialize(); }

void LanguageScreenControl::OnStart() { _view->MarkCurrent(UserInfo::Instance().GameSettings().CurrentLanguage()); }

void LanguageScreenControl::Initialize() {
    for (const LanguageScreenView::LanguageItem& item : _view->Items()) {
        if (!item.Button || item.Code.empty()) continue;
        // The code is captured by value, since the handler runs after this loop and its item
        // reference have ended.
        item.Button->AssignMethodToButton(*this, [this, code = item.Code] { SelectLanguage(code); });
    }
}

void LanguageScreenControl::SelectLanguage(const std::string& code) {
    Log::Info("Change current language {}", code);
    UserInfo::Instance().GameSettings().SetCurrentLanguage(code);
    // If this write fails, the choice still holds in memory and the screen is left all the same.
    UserInfo::SaveUserData();
    _view->MarkCurrent(code);
    SceneControl::Instance()->LoadScreen(scenes::kHub, false, false, Characters::NONE);
}

}  // namespace mimsy

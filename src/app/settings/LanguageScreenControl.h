#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

class LanguageScreenView;

/// The language screen: a tap on a flag saves that language and goes to the hub.
class LanguageScreenControl : public engine::Component {
public:
    static void Describe(engine::Schema<LanguageScreenControl>& schema);

    void Initialize();
    void SelectLanguage(const std::string& code);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Ref<LanguageScreenView> _view;
};

}  // namespace mimsy

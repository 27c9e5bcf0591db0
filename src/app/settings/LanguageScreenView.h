#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

class ButtonRender;

/// The flags of the language screen.
class LanguageScreenView : public engine::Component {
public:
    struct LanguageItem {
        static void Describe(engine::Schema<LanguageItem>& schema);

        std::string Code;
        engine::Ref<ButtonRender> Button;
    };

    static void Describe(engine::Schema<LanguageScreenView>& schema);

    const std::vector<LanguageItem>& Items() const { return _items; }
    /// Puts the tick on the flag of this language.
    void MarkCurrent(const std::string& code);

private:
    std::vector<LanguageItem> _items;
    engine::Ref<engine::Object> _tick;
};

}  // namespace mimsy

#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

/// Fills the text beside it from a list of translations, a frame after its creation. It always takes the English one.
class AutotranslatedLegacyText : public engine::Component {
public:
    struct Translation {
        static void Describe(engine::Schema<Translation>& schema);

        std::string Language;
        std::string Text;
    };

    static void Describe(engine::Schema<AutotranslatedLegacyText>& schema);

    /// Does it at once.
    void UpdateText();

protected:
    void OnCreate() override;

private:
    void ShowEnglish();

    std::vector<Translation> _translations;
    bool _marked = false;
};

}  // namespace mimsy

#pragma once

#include "engine/text/TextBlock.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Text in its element's box. Touches pass through it unless content says `takesTouches`.
class Text : public Graphic, public TextBlock {
public:
    static void Describe(Schema<Text>& schema);

    Text();

    /// The id of the `<link=id>` under a screen point.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;
    const TextLayout& LaidOut() const { return LaidOutIn(GetElement().Box()); }
    /// The width of its longest line when nothing wraps.
    float UnwrappedWidth() const;

    Vec2 PreferredSize() const override;
    void Draw(Painter& painter) override;
    bool AppliesOwnTint() const override { return true; }

protected:
    void OnTextChanged() override;
};

}  // namespace engine

/*
 * Declares button views whose text, picture or both can be changed at run time. Two small
 * interfaces carry the setters, so a caller can depend on what a button can show and not on its
 * concrete view.
 */
#pragma once

#include "WickFramework/ui/ButtonView.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace wick {

// Stands apart from ButtonView, so code that holds a ButtonView needs a dynamic cast to find out
// whether it takes a text.
class ITextButton {
public:
    virtual ~ITextButton() = default;
    virtual void SetText(const std::string& value) = 0;
};

// ButtonViewWithSprite implements this, and ButtonViewFullCustomizable gets it by inheritance.
class ISpriteButton {
public:
    virtual ~ISpriteButton() = default;
    virtual void SetSprite(engine::Ref<engine::Sprite> sprite) = 0;
};

class ButtonViewWithText : public ButtonView, public ITextButton {
public:
    static void Describe(engine::Schema<ButtonViewWithText>& schema);
    void SetText(const std::string& value) override;

private:
    engine::Ref<engine::Text> _text;
};

class ButtonViewWithSprite : public ButtonView, public ISpriteButton {
public:
    static void Describe(engine::Schema<ButtonViewWithSprite>& schema);
    void SetSprite(engine::Ref<engine::Sprite> sprite) override;

private:
    engine::Ref<engine::Image> _artwork;
};

/// A button with both a picture and a text.
class ButtonViewFullCustomizable : public ButtonViewWithSprite, public ITextButton {
public:
    static void Describe(engine::Schema<ButtonViewFullCustomizable>& schema);
    void SetText(const std::string& value) override;

private:
    // Its own field, because ButtonViewWithText is not a base here; deriving from both variants
    // would bring in ButtonView twice.
    engine::Ref<engine::Text> _text;
};

}  // namespace wick

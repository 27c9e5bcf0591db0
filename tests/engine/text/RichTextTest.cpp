/*
 * Parses marked-up text into characters that each carry their own style, and checks both the
 * styles and what is left visible.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

std::u32string Shown(std::string_view markup) {
    std::u32string shown;
    for (const StyledCharacter& character : ParseRichText(markup, 40).characters) shown += character.codePoint;
    return shown;
}

TEST(RichTextTest, TagsNestAndEndWhereTheyAreClosed) {
    // The alpha 80 in hex is 128 of 255. Closing the inner colour must bring back the outer one
    // while the size still holds, so "c" is half-transparent red at half scale.
    const auto characters =
        ParseRichText("<color=#FF000080>a<size=50%><color=blue>b</color>c</size></color>d", 40).characters;
    ASSERT_EQ(characters.size(), 4u);
    EXPECT_EQ(characters[0].style.color, Color::Hex(0xFF0000, 128.0f / 255));
    EXPECT_EQ(characters[1].style.color, Color::Hex(0x0000FF));
    EXPECT_EQ(characters[2].style.color, characters[0].style.color);
    EXPECT_EQ(characters[2].style.scale, 0.5f);
    EXPECT_EQ(characters[3].style.color, std::nullopt);
    EXPECT_EQ(characters[3].style.scale, 1);
}

TEST(RichTextTest, WhatIsNoTagIsShownAndBadBytesAreReplaced) {
    EXPECT_EQ(Shown("1 < 2 <what> <color=#GG0000>я<"), U"1 < 2 <what> <color=#GG0000>я<");
    // 0xD1 opens a sequence of two bytes, but the text ends there, so one replacement character
    // stands for it.
    EXPECT_EQ(Shown("a\xD1"), (std::u32string{U'a', kReplacementCharacter}));
}

}  // namespace
}  // namespace engine

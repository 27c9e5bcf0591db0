/*
 * Checks path queries, refusals and entity handling of the XML reader.
 */
#include "engine/net/Xml.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Xml, AnswersPathQueriesAfterItsDocumentIsDropped) {
    // The parsed root is a temporary that dies with this statement, so the selected nodes must
    // stay valid without it.
    const std::vector<XmlNode> books = XmlNode::Parse(R"(<shelf>
        <book id="a" new=""><title><line> Cats &amp; <![CDATA[<dogs>]]>
        </line></title></book>
        <book id="b"/></shelf>)")
                                           .Select("/shelf/book");

    ASSERT_EQ(books.size(), 2u);
    EXPECT_EQ(books[0].SelectFirst("title/line").value().Text(), "Cats & <dogs>");
    // An attribute that is present but empty gives an empty text, while an absent one gives no
    // value.
    EXPECT_EQ(books[0].Attribute("new"), "");
    EXPECT_EQ(books[1].Attribute("id"), "b");
    EXPECT_FALSE(books[1].Attribute("new"));
    EXPECT_FALSE(books[1].SelectFirst("title"));
    EXPECT_THROW(books[0].Select("title["), XmlError);
}

TEST(Xml, RefusesMalformedText) {
    for (const char* text : {"", "not found", "<a>", "<a></b>"}) EXPECT_THROW(XmlNode::Parse(text), XmlError) << text;
}

TEST(Xml, ExpandsNoDeclaredEntity) {
    const XmlNode document = XmlNode::Parse(
        R"(<!DOCTYPE a [<!ENTITY file SYSTEM "file:///etc/passwd"><!ENTITY word "ha">]><a>&file;&word;</a>)");

    // Neither the external file nor the inline word is substituted: the references stay as
    // written.
    EXPECT_EQ(document.Text(), "&file;&word;");
}

}  // namespace
}  // namespace engine

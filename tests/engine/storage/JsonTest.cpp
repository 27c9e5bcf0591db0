/*
 * Converts records to JSON text and back through the member lists that the records declare
 * themselves. The two records cover text, numbers, nested records, lists and an optional member.
 * Their defaults differ from zero where a test must tell a member that was left alone from one
 * that was read.
 */
#include "engine/storage/Json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Door {
    static void ListMembers(auto& member) { member("IsOpen", &Door::IsOpen); }

    bool IsOpen = false;
};

struct Cupboard {
    static void ListMembers(auto& member) {
        member("name", &Cupboard::name);
        member("doors", &Cupboard::doors);
        member("width", &Cupboard::width);
        member("shelves", &Cupboard::shelves);
        member("lit", &Cupboard::lit);
        member("back", &Cupboard::back);
    }

    std::string name;
    std::vector<Door> doors;
    float width = 2;
    int shelves = 3;
    std::vector<bool> lit;
    std::optional<Door> back;
};

TEST(Json, WritesMembersInOrderAndReadsThemBack) {
    // The float must come out as 0.1 and not as the longer decimal expansion of its binary value.
    // The empty optional at the end is written as null.
    const Cupboard cupboard{"\"año\"", {{true}, {false}}, 0.1f, -1, {true, false}, {}};
    const std::string text =
        R"({"name":"\"año\"","doors":[{"IsOpen":true},{"IsOpen":false}],"width":0.1,"shelves":-1,"lit":[true,false],"back":null})";

    EXPECT_EQ(ToJson(cupboard), text);
    EXPECT_EQ(ToJson(FromJson<Cupboard>(text)), text);
    EXPECT_EQ(ToJson(Door{true}, JsonLayout::Pretty), "{\n    \"IsOpen\": true\n}");
}

TEST(Json, KeepsDefaultsForMissingMembersAndIgnoresUnknownOnes) {
    // A null counts as missing for a plain member, so shelves stays 3, while the empty object is
    // enough to fill the optional.
    const auto cupboard = FromJson<Cupboard>(R"({"width": 5, "shelves": null, "colour": "red", "back": {}})");

    EXPECT_EQ(cupboard.width, 5);
    EXPECT_EQ(cupboard.shelves, 3);
    EXPECT_TRUE(cupboard.back);
}

TEST(Json, ReportsBadTextByException) {
    // Among these, 4294967296 is two to the power 32 and would become 0 if cut down to an int. The
    // last text nests 100,000 arrays, which must end in an exception and not in an exhausted
    // stack.
    const std::string texts[] = {"",
                                 "{",
                                 "[]",
                                 "{} x",
                                 R"({"name": 1})",
                                 R"({"shelves": 1.5})",
                                 R"({"shelves": 4294967296})",
                                 R"({"doors": {}})",
                                 std::string(100'000, '[') + std::string(100'000, ']')};
    for (const std::string& text : texts) EXPECT_THROW(FromJson<Cupboard>(text), JsonError) << text.substr(0, 30);
}

}  // namespace
}  // namespace engine

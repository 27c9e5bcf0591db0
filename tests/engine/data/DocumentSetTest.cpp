/*
 * Expands small sets of assets that extend each other and compares the result as flat text. Each
 * text is parsed, expanded, encoded into a pack and decoded again, so the merge rules and the pack
 * format are tested together. Mistakes are collected during expansion, and the first one takes the
 * place of the result.
 */
#include "engine/data/DocumentSet.h"

#include <gmock/gmock.h>

#include "engine/data/DocumentPack.h"
#include "engine/data/Yaml.h"

namespace engine {
namespace {

using testing::HasSubstr;

// Map entries carry their key and list entries do not: {x: 1, l: [1, 2]} becomes (x=1 l=(1 2)). An
// empty map or list gives (). Children keep their order, so a comparison also checks order.
std::string Flat(const Node& node) {
    if (node.IsScalar()) return node.AsText();
    std::string text;
    for (const Node& child : node.Children()) {
        text += (text.empty() ? "" : " ") + (node.IsMap() ? child.Key() + "=" : "") + Flat(child);
    }
    return "(" + text + ")";
}

/// The asset "main" of a file, through the pack as the game gets it; or the first mistake.
std::string Expanded(const std::string& assets) {
    DocumentSet set;
    set.AddFile("toys/box", ParseYaml("assets:\n" + assets, "box.yaml"));
    std::vector<std::string> errors;
    const DocumentPack pack(DocumentPack::Encode(set.Expand(errors)));
    if (!errors.empty()) return errors.front();
    return Flat(pack.Decode(*std::ranges::find(pack.Entries(), "toys/box/main", &DocumentPack::Entry::path)));
}

TEST(DocumentSet, ExtendingMergesInDepthAndKeepsOrder) {
    // A plain map merges and a plain list replaces, while "!" replaces a map whole and "+" appends
    // to a list. "P/Q" reaches a nested child without spelling out the levels between. The base's
    // `resource` is not handed down, and the new D comes after the inherited fields.
    EXPECT_EQ(Expanded(R"(
  base: {resource: Base, A: {x: 1, y: 2}, B: {x: 1}, C: {x: 1}, l: [1], m: [1], children: {P: {children: {Q: {a: 1}}}}}
  main: {extends: ./box/base, D: {}, A: {y: 3}, B: (removed), C!: {z: 1}, l+: [2], m: [2], children: {P/Q: {b: 2}}})"),
              "(A=(x=1 y=3) C=(z=1) l=(1 2) m=(2) children=(P=(children=(Q=(a=1 b=2)))) D=())");
}

TEST(DocumentSet, ParametersFillValuesKeysAndTextsAndReachTheBaseOfTheBase) {
    // $asset is main, the asset being built, though the default stands two levels down in prop. It
    // fills a key as well as values and text, while $5 matches no parameter and stays as it is.
    // `abstract` is not inherited.
    EXPECT_EQ(Expanded(R"(
  prop: {params: {icon: $asset, size: ~}, id: $asset, picture: icons/$(icon)-big, scale: $size, $icon: $5}
  fruit: {abstract: true, extends: ./box/prop, edible: true}
  main: {extends: ./box/fruit, with: {size: [1, 2]}})"),
              "(id=main picture=icons/main-big scale=(1 2) main=$5 edible=true)");
}

TEST(DocumentSet, AnExtendedFieldKeepsThePathOfItsOwnAsset) {
    // Extending a field of apple brings in what is below Prefab, without ID. Its $asset and $path
    // still mean apple, whereas the $path written in main means main.
    EXPECT_EQ(Expanded(R"(
  apple: {ID: $asset, Prefab: {name: $asset, model: $path}}
  main: {extends: ./box/apple#Prefab, place: $path})"),
              "(name=apple model=toys/box/apple place=toys/box/main)");
}

TEST(DocumentSet, MistakesNameTheirLineAndHint) {
    const std::pair<std::string, std::string> cases[] = {
        {"{extends: ./box/bsae}", "box.yaml:3: There is no 'toys/box/bsae' to extend. Did you mean 'toys/box/base'?"},
        {"{extends: ./box/base}", "box.yaml:3: The parameter 'size' has no default"},
        {"{extends: ./box/base, with: {size: 1, sise: 2}}", "Unknown parameter 'sise'. Did you mean 'size'?"},
        {"{extends: ./box/base, with: {size: 1}, Lid: (removed)}", "has no 'Lid'"},
        {"{children: {Inner: {extends: ./box/main}}}", "'toys/box/main' extends itself"},
    };
    for (const auto& [main, message] : cases) {
        EXPECT_THAT(Expanded("  base: {params: {size: ~}}\n  main: " + main), HasSubstr(message));
    }
    EXPECT_THROW(ParseYaml("a: 1\na: 2", "twice.yaml"), ContentError);
    EXPECT_THROW(ParseYaml("a: [1", "open.yaml"), ContentError);
}

}  // namespace
}  // namespace engine

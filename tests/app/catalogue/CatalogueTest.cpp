/*
 * The catalogue of items and surfaces is tested together with the tabs, merge recipes, overlap
 * rules and export built on its entries. Four small kinds added by the fixture give the tests
 * known entries beside the shipped ones. Tests of the manager first wait until it has loaded,
 * while the matrices and the exporter are built directly and need no such wait.
 */
#include <set>

#include "app/catalogue/ItemCategory.h"
#include "app/catalogue/ItemCollisionMatrix.h"
#include "app/catalogue/ItemManager.h"
#include "app/catalogue/MergeMatrix.h"
#include "app/catalogue/RoomSurfaceModelData.h"
#include "app/catalogue/SOExcelExporter.h"
#include "app/save/UserInfo.h"
#include "engine/storage/Files.h"
#include "support/GameTest.h"

using namespace engine;
using namespace mimsy;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class CatalogueTest : public GameTest {
protected:
    CatalogueTest() {
        // Asset names are lower case and their IDs upper case, so a lookup that ignores case would
        // be noticed. The last kind has a different label and must therefore not be found as an
        // item.
        AddContent("test/kinds", R"(
assets:
  a: {class: ItemModelData, ID: A, labels: [ItemSO]}
  b: {class: ItemModelData, ID: B, labels: [ItemSO]}
  x: {class: ItemModelData, ID: X, labels: [ItemSO]}
  y: {class: ItemModelData, ID: Y, labels: [Keepsy]}
)");
    }

    static Ref<ItemModelData> Kind(const std::string& name) {
        return Assets::Load<ItemModelData>("test/kinds/" + name);
    }
    ItemManager& Catalogue() {
        EXPECT_TRUE(WaitUntil([] { return ItemManager::Instance()->IsInitialized(); }));
        return *ItemManager::Instance();
    }
};

TEST_F(CatalogueTest, FindsItemsByTheirExactIdOnceLoadedAndSurvivesARival) {
    // Before loading has finished, a lookup gives an empty result even for an ID that exists.
    EXPECT_FALSE(ItemManager::Instance()->GetItemModelData("A"));
    ItemManager& catalogue = Catalogue();
    // A second manager must remove itself within a frame and leave the first in charge.
    const auto rival = Spawn("ItemManager: {}");
    Step();

    EXPECT_FALSE(rival);
    EXPECT_EQ(catalogue.GetItemModelData("A"), Kind("a"));
    for (const char* id : {"a", "", "Y"}) EXPECT_FALSE(catalogue.GetItemModelData(id)) << id;
    EXPECT_THAT(catalogue.KeepsyModels(), testing::Contains(Kind("y")));
}

TEST_F(CatalogueTest, LoadingAgainDoublesNothing) {
    ItemManager& catalogue = Catalogue();
    const std::size_t count = catalogue.ItemModels().size();
    bool isAnnounced = false;
    // Subscribing after the first load means that only the second one can set the flag.
    catalogue.OnInitialized.Subscribe(catalogue, [&] { isAnnounced = true; });
    catalogue.Initialize();
    ASSERT_TRUE(WaitUntil([&] { return isAnnounced; }));
    EXPECT_EQ(catalogue.ItemModels().size(), count);
}

TEST_F(CatalogueTest, NoTwoEntriesShareAnIdAndANewPlayerOwnsEverySurface) {
    // Items and surfaces go into the same set, so an ID shared between the two kinds fails as
    // well.
    std::set<std::string> ids;
    for (const auto& item : Catalogue().ItemModels()) EXPECT_TRUE(ids.insert(item->ID).second) << item->Path();
    ASSERT_FALSE(Catalogue().RoomSurfaces().empty());
    for (const auto& surface : Catalogue().RoomSurfaces()) {
        EXPECT_TRUE(ids.insert(surface->ID()).second) << surface->Path();
        // Null when the surface is not owned, hence the check before the entry is read.
        const auto* owned = UserInfo::Instance().Inventory().OwnedSurfaces().Find(surface->ID());
        EXPECT_TRUE(owned && !(*owned)->IsNewItem()) << surface->Path();
    }
}

TEST_F(CatalogueTest, ATabListsItsOwnEntriesFirstAndThenTheRestOfItsFolders) {
    // The folder also contains x, which must not be listed a second time. The others follow
    // whatever their label.
    AddContent("test/tab", "{class: ItemSubCategory, Items: [test/kinds/x], folders: [test/kinds]}");
    EXPECT_THAT(Assets::Load<ItemSubCategory>("test/tab")->Items,
                ElementsAre(Kind("x"), Kind("a"), Kind("b"), Kind("y")));
}

TEST_F(CatalogueTest, RecipesAreUnorderedPairsOfWhichTheFirstCounts) {
    const auto a = Kind("a"), b = Kind("b"), x = Kind("x"), y = Kind("y");
    MergeMatrix matrix;
    matrix.MergeableItems = {a, b};
    matrix.AddRecipe(a, b, x);
    // The same pair in reverse is stored as a second recipe, but lookups stop at the first and
    // still give x.
    matrix.AddRecipe(b, a, y);
    EXPECT_EQ(matrix.GetMergeResult(b, a), x);
    EXPECT_FALSE(matrix.GetMergeResult(a, a));

    // Excluding x as a result leaves y as the one possible draw, so the random choice is certain.
    EXPECT_EQ(matrix.GetRandomValidRecipe({a, b}, {x}).Result, y);
    EXPECT_FALSE(matrix.GetRandomValidRecipe({a, x}, {}).Result);

    // Setting no result removes the first matching recipe, which brings the second one to light.
    matrix.SetMergeResult(b, a, nullptr);
    EXPECT_EQ(matrix.GetMergeResult(a, b), y);

    // Neither recipe is stored: x is not among the mergeable items, and the other has no result.
    matrix.AddRecipe(a, x, y);
    matrix.AddRecipe(a, a, nullptr);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("non mergeable"), HasSubstr("null inputs")));
    EXPECT_EQ(matrix.Recipes.size(), 1u);
}

TEST_F(CatalogueTest, OverlapEntriesHoldInEitherOrder) {
    ItemCollisionMatrix matrix;
    // The pair is entered one way round and asked the other. A pair without an entry may overlap.
    matrix.OverlapEntries = {{SortingLayer::ChildView, SortingLayer::Default, false}};
    EXPECT_FALSE(matrix.CanOverlap(SortingLayer::Default, SortingLayer::ChildView));
    EXPECT_TRUE(matrix.CanOverlap(SortingLayer::Default, SortingLayer::Default));
}

TEST_F(CatalogueTest, ExportsOneFieldOrNothing) {
    for (const auto& [field, text] : {std::pair{"ID", "ID\nA\nB\n"}, {"Icon", "Icon\nnull\nnull\n"}}) {
        SOExcelExporter{{Kind("a"), Kind("b")}, field}.ExportSelectedFieldToCSV();
        EXPECT_EQ(files::Read(options.dataFolder / Format("SO_Export_{}.csv", field)), text);
    }
    // Without a field name the exporter uses itemName, which these items lack, so it reports a
    // problem and writes no file.
    SOExcelExporter{{Kind("a")}}.ExportSelectedFieldToCSV();
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("itemName")));
    EXPECT_FALSE(files::IsFile(options.dataFolder / "SO_Export_itemName.csv"));
}

}  // namespace

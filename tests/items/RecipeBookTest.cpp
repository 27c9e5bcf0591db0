/*
 * Checks a recipe book that draws a recipe from a merge matrix, shows its two ingredients as icons
 * and turns the page when just that merge takes place. Both test books share one matrix of three
 * recipes and differ in their lists of ingredients and refused results, which leaves each of them
 * a single recipe to show. PlaceBook() also sets bookItem, which Turning() and Slot() read, so it
 * has to be called before them.
 */
#include <set>

#include "app/catalogue/ItemManager.h"
#include "app/catalogue/ItemModelData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "houses/merging/MergeHandler.h"
#include "items/common/FindOwn.h"
#include "items/recipes/InGameRecipesBook.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

using namespace engine;

constexpr Vec2 kBookSpot{0, -2.6f};

/// Bread and cheese make the only recipe that the book may show: in the others an input is not on its list, or the
/// result is refused. The salt cellar is tall and the fish wide.
constexpr const char* kBooks = R"(
assets:
  test_matrix:
    class: MergeMatrix
    Recipes:
      - {InputA: items/props/pantry/bread, InputB: items/props/pantry/cheese, Result: items/props/meals/sandwich}
      - {InputA: items/props/pantry/bread, InputB: items/props/pantry/meat, Result: items/props/meals/hamburger}
      - {InputA: items/props/pantry/fish, InputB: items/props/pantry/salt, Result: items/props/meals/sushi}
  test_slim_book:
    extends: items/books/books/recipe_book
    Prefab:
      InGameRecipesBook:
        _mergeMatrix: test/books/test_matrix
        _validIngredients: [items/props/pantry/bread, items/props/pantry/cheese, items/props/pantry/baguette]
        _nonValidResults: [items/props/meals/hamburger]
  test_sizing_book:
    extends: items/books/books/recipe_book
    Prefab:
      InGameRecipesBook:
        _mergeMatrix: test/books/test_matrix
        _validIngredients: [items/props/pantry/fish, items/props/pantry/salt]
        _nonValidResults: []
)";

class RecipeBookTest : public HouseTest {
protected:
    void SetUp() override {
        AddContent("test/books", kBooks);
        EnterHouse();
    }

    Ref<InGameRecipesBook> PlaceBook(const std::string& id) {
        bookItem = Place(id, kBookSpot);
        // By the end of this step the book already shows a recipe, so a test can measure its slots
        // without calling CreateRecipe().
        Step();
        return bookItem->GetComponent<InGameRecipesBook>();
    }
    static Ref<ItemModelData> Kind(const std::string& id) { return ItemManager::Instance()->GetItemModelData(id); }
    std::string Turning() const { return FindOwn<Skeleton>(bookItem->GetObject())->CurrentName(); }
    // The bounds are those of the icon as drawn, with the book's scaling included.
    Rect Slot(const std::string& name) const {
        return bookItem->GetObject().FindChild("Picture/" + name)->GetComponent<SpriteRenderer>()->Bounds();
    }

    Item bookItem;
};

TEST_F(RecipeBookTest, ItShowsOnlyARecipeOfItsOwnIngredientsWhoseResultItAllows) {
    const auto book = PlaceBook("test_slim_book");
    // One good draw could be chance, so it is repeated to give the two unsuitable recipes of the
    // matrix an opportunity to turn up.
    for (int draw = 0; draw < 12; ++draw) {
        book->CreateRecipe();
        // A set, because either ingredient may be shown as A.
        const std::set<std::string> shown{book->ShownA()->ID, book->ShownB()->ID};
        EXPECT_EQ(shown, (std::set<std::string>{"bread", "cheese"}));
    }
    EXPECT_EQ(bookItem->GetObject().FindChild("Picture/ItemA")->GetComponent<SpriteRenderer>()->Sprite(),
              book->ShownA()->Icon);
}

TEST_F(RecipeBookTest, OnlyTheMergeThatItShowsTurnsThePageInEitherOrder) {
    const auto book = PlaceBook("test_slim_book");
    struct Case {
        const char* dragged;
        const char* other;
        bool turns;
    };
    // Bread and meat are a recipe of the matrix, but meat is not on the book's list and the result
    // is refused. Cheese and baguette are both on the list yet form no recipe.
    const Case cases[] = {
        {"bread", "meat", false},
        {"cheese", "baguette", false},
        {"bread", "cheese", true},
        {"cheese", "bread", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.dragged) + " on " + each.other);
        // Puts the animation back, or a "turn" left over from the case before would pass for a new
        // one.
        FindOwn<Skeleton>(bookItem->GetObject())->Play(0, "idle");
        // Raises the event directly with the two kinds, so no items need to be placed or merged.
        MergeHandler::OnItemsMerged.Raise(Kind(each.dragged), Kind(each.other));
        EXPECT_EQ(Turning(), each.turns ? "turn" : "idle");
        EXPECT_TRUE(book->ShownA() && book->ShownB()) << "it always shows a recipe";
    }
}

TEST_F(RecipeBookTest, ATallIconIsLimitedByTheHeightAndAWideOneByTheWidth) {
    PlaceBook("test_sizing_book");
    constexpr float kMaxWidth = 0.36f;
    constexpr float kMaxHeight = 0.36f;
    constexpr float kSlack = 0.002f;
    std::vector<bool> tall;
    // A slot that is taller than the limits' own shape fills the height; any other fills the width.
    for (const std::string slot : {"ItemA", "ItemB"}) {
        SCOPED_TRACE(slot);
        const Rect bounds = Slot(slot);
        // Both limits are 0.36, so tall means higher than wide. An icon twice as high as wide
        // should end up 0.18 by 0.36, a flat one twice as wide as high 0.36 by 0.18.
        const bool isTall = bounds.Height() / bounds.Width() > kMaxHeight / kMaxWidth;
        EXPECT_NEAR(isTall ? bounds.Height() : bounds.Width(), isTall ? kMaxHeight : kMaxWidth, kSlack);
        EXPECT_LE(bounds.Width(), kMaxWidth + kSlack);
        EXPECT_LE(bounds.Height(), kMaxHeight + kSlack);
        tall.push_back(isTall);
    }
    // Only the difference is checked, since either ingredient may be in either slot. It also makes
    // sure that both branches above were tried.
    EXPECT_NE(tall[0], tall[1]) << "the salt cellar is tall, and the fish wide";
    // Their middles are level, at the height of the page.
    EXPECT_NEAR(Slot("ItemA").Center().y, Slot("ItemB").Center().y, 0.01f);
}

}  // namespace
}  // namespace mimsy

/*
 * Walks through the figure models of the catalogue and checks that the sprites stored on a model
 * agree with those of its prefab. Pictures are compared by position, so the order of renderers in
 * a prefab is part of the contract.
 */
#include "app/catalogue/ItemManager.h"
#include "engine/render/SpriteRenderer.h"
#include "items/boxes/KeepsySO.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

using namespace engine;

class FigureBoxTest : public HouseTest {
protected:
    void SetUp() override { EnterHouse(); }
};

TEST_F(FigureBoxTest, EveryFigureBoxIsAFigureOfTheCatalogueWithItsPicturesWhereAMapLooksForThem) {
    const auto& figures = ItemManager::Instance()->KeepsyModels();
    ASSERT_GE(figures.size(), 3u);
    for (const auto& model : figures) {
        SCOPED_TRACE(model->ID);
        // The cast yields an empty reference for a model of another type, so it is asserted before
        // use.
        const auto figure = model.As<KeepsySO>();
        ASSERT_TRUE(figure);
        EXPECT_EQ(ItemManager::Instance()->GetItemModelData(model->ID), model) << "it is an item of the drawer too";
        ASSERT_TRUE(figure->KeepsySprite() && figure->FrontBoxSprite() && figure->BackBoxSprite());

        // The map of levels shows the second and third pictures of its item as the figure and the box's front.
        const Ref<Object> made = Instantiate(model->Prefab.Get());
        // Inactive parts count as well, since skipping one would shift the indexes below: back of
        // the box 0, figure 1, front 2.
        const auto pictures = made->GetComponentsInDescendants<SpriteRenderer>(Inactive::Include);
        ASSERT_GE(pictures.size(), 3u);
        EXPECT_EQ(pictures[0]->Sprite(), figure->BackBoxSprite());
        EXPECT_EQ(pictures[1]->Sprite(), figure->KeepsySprite());
        EXPECT_EQ(pictures[2]->Sprite(), figure->FrontBoxSprite());
        made->Destroy();
    }
}

}  // namespace
}  // namespace mimsy

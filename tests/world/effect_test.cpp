// Landing floors, masks and the animation steps.
#include <gtest/gtest.h>

#include "world_fixture.hpp"

using namespace worldtest;

namespace {

// Checks landing floors, sprite masks, frame animations and the GameManager registry by calling
// the game's own functions and reading back the grids, sprites and lists they change. A landing
// floor is solid while its ID is in mapPassFix and passable while it is in mapPassBObj, so most
// floor checks read one cell of each grid. Masks need world steps to notice that their object has
// gone, while the animation functions are simply called with a rising count.
class LandingFloors : public WorldFixture {
 protected:
  // Image 70 is shown while the floor is solid and 71 while it is passable. The grids are set by
  // hand to the state that switching off leaves: nothing in the fixed grid and the ID in the
  // other.
  LandingFloorManager& Floor(float x, float y) {
    auto& floor = Place<LandingFloorManager>("landingFloor", TYPE::LANDING_FLOOR, x, y);
    floor.sprites = eng::SpriteSet("landing", {70, 71});
    // Passable to begin with.
    Util::UpdateMapPassMBclear_Fix(&floor);
    Util::UpdateMapPassMB_BObj(&floor, -1);
    return floor;
  }
};

TEST_F(LandingFloors, FollowThePlayersGround) {
  LandingFloorManager& floor = Floor(200.0f, -100.0f);
  Block(16.0f, -48.0f);
  PlayerManager& player = Player(16.0f, -16.0f);

  // One ground check on the player switches the floor too, although the floor is far from where
  // the player stands.
  Common::CheckHitGround(&player);  // grounded
  EXPECT_TRUE(floor.onFlag);
  EXPECT_EQ(Cell(gm->mapPassFix, 200.0f, -100.0f), floor.ID);
  EXPECT_EQ(Cell(gm->mapPassBObj, 200.0f, -100.0f), 0);
  EXPECT_EQ(floor.sprite->sprite, 70);
  EXPECT_EQ(floor.sprite->sortingLayer, eng::SortingLayers::Id("Object"));
  EXPECT_EQ(floor.sprite->sortingOrder, 10);

  // Solid already: not written again.
  Util::UpdateMapPassRange_Fix(200.0f, -100.0f, 200.0f, -100.0f, 0);
  Common::CheckHitGround(&player);
  // The cell was wiped by hand, so a second write would have brought the ID back; 0 shows that the
  // floor left the grid alone.
  EXPECT_EQ(Cell(gm->mapPassFix, 200.0f, -100.0f), 0);
  // Puts the ID back, so that switching off has something to clear.
  Util::UpdateMapPassMB_Fix(&floor, -1);

  player.SetPosition(16.0f, 0.0f, 0.0f);  // airborne
  Common::CheckHitGround(&player);
  EXPECT_FALSE(floor.onFlag);
  EXPECT_EQ(Cell(gm->mapPassFix, 200.0f, -100.0f), 0);
  EXPECT_EQ(Cell(gm->mapPassBObj, 200.0f, -100.0f), floor.ID);
  EXPECT_EQ(floor.sprite->sprite, 71);
  EXPECT_EQ(floor.sprite->sortingLayer, eng::SortingLayers::Id("BehindObject"));
}

TEST_F(LandingFloors, NeverCloseOnSomethingInside) {
  LandingFloorManager& floor = Floor(200.0f, -100.0f);
  BoxManager& box = Box(210.0f, -100.0f);
  floor.LandingFloorOnCalc();
  // The box is only 10 to the side of the floor and overlaps it, so the floor refuses to turn
  // solid and keeps its passable cells.
  EXPECT_FALSE(floor.onFlag);
  EXPECT_EQ(Cell(gm->mapPassBObj, 200.0f, -100.0f), floor.ID);
  // Clear before moving and write after: both calls take only the box, so they work from where it
  // stands at that moment.
  Util::UpdateMapPassMBclear_Object(&box);
  box.SetPosition(300.0f, -100.0f, 0.0f);
  Util::UpdateMapPassMB_Object(&box, -1);
  floor.LandingFloorOnCalc();
  EXPECT_TRUE(floor.onFlag);
  // Already passable: not written again.
  floor.LandingFloorOffCalc();
  floor.LandingFloorOffCalc();
  EXPECT_FALSE(floor.onFlag);
  EXPECT_EQ(Cell(gm->mapPassBObj, 200.0f, -100.0f), floor.ID);
}

class Masks : public WorldFixture {};

TEST_F(Masks, FollowTheObjectsSortingAndGoWithIt) {
  auto& button = Place<MultiSwitchManager>("multiSwitch", TYPE::MULTI_SWITCH, 100.0f, -100.0f);
  button.sprite->SetLayer("Object");
  button.sprite->sortingOrder = 12;
  button.gameObject().transform.z = 3.0f;
  // The second argument picks the mask image, and -1 makes a mask with none.
  MaskManager* withImage = Common::SetMask(&button, 1);
  MaskManager* without = Common::SetMask(&button, -1);
  ASSERT_NE(withImage, nullptr);
  EXPECT_EQ(withImage->spriteMask->sprite, 41);
  EXPECT_EQ(without->spriteMask->sprite, eng::NO_IMAGE);
  for (MaskManager* m : {withImage, without}) {
    EXPECT_EQ(m->spriteMask->frontLayer, eng::SortingLayers::Id("Object"));
    EXPECT_EQ(m->spriteMask->backLayer, eng::SortingLayers::Id("Object"));
    // Orders 11 and 12 bracket the button's own order, so the mask's range moves with the sorting
    // of its object.
    EXPECT_EQ(m->spriteMask->frontOrder, 12);
    EXPECT_EQ(m->spriteMask->backOrder, 11);
    EXPECT_EQ(m->gameObject().transform.x, 100.0f);
    EXPECT_EQ(m->gameObject().transform.z, 3.0f);
  }
  EXPECT_EQ(gm->maskNum, 2);
  ASSERT_EQ(gm->maskManagerList.size(), 2u);

  Common::DestroyProcess(&button, -1, true);
  GameManager::pause = true;  // masks clean up while paused too
  // The button goes at the end of the first step, so it takes the second for the masks to find it
  // gone.
  world.Step();
  world.Step();
  EXPECT_FALSE(gm->maskManagerList[0].alive());
  EXPECT_FALSE(gm->maskManagerList[1].alive());
  // The list keeps its slots after the masks die, so a reader has to expect handles that give
  // null.
  EXPECT_EQ(gm->maskManagerList[0].get(), nullptr);
  EXPECT_EQ(gm->maskNum, 2);  // never lowered
}

class Animation : public WorldFixture {};

TEST_F(Animation, OneShotAndLooping) {
  eng::GameObject& effect = world.Create("effect");
  eng::SpriteRenderer& sprite = effect.AddComponent<eng::SpriteRenderer>();
  const eng::SpriteSet four("fx", {1, 2, 3, 4});
  int32_t spriteNum = 0;
  std::vector<eng::ImageId> shown;
  for (int32_t count = 0; count < 8; ++count) {
    Common::BasicAnimationShowProcess(effect, count, 2, spriteNum, four, &sprite);
    shown.push_back(sprite.sprite);
  }
  // Each of the four images is held for two counts, which uses up counts 0 to 7.
  EXPECT_EQ(shown, (std::vector<eng::ImageId>{1, 1, 2, 2, 3, 3, 4, 4}));
  EXPECT_FALSE(effect.destroyPending());
  // Count 8 is 4 * 2, just past the last image: the sprite is cleared and the effect marked for
  // removal.
  Common::BasicAnimationShowProcess(effect, 8, 2, spriteNum, four, &sprite);
  EXPECT_TRUE(effect.destroyPending());
  EXPECT_EQ(sprite.sprite, eng::NO_IMAGE);

  const eng::SpriteSet three("loop", {5, 6, 7});
  spriteNum = 0;
  shown.clear();
  for (int32_t count = 0; count < 7; ++count) {
    Common::BasicAnimationRepeatShowProcess(count, 1, spriteNum, three, &sprite);
    shown.push_back(sprite.sprite);
  }
  // At one count an image, count 3 is back at the first and so is count 6. This variant takes no
  // game object, and so has none to remove.
  EXPECT_EQ(shown, (std::vector<eng::ImageId>{5, 6, 7, 5, 6, 7, 5}));
}

class Registry : public WorldFixture {};

TEST_F(Registry, AFreshRegistryIsEmptyAtFullCapacity) {
  EXPECT_EQ(gm->blockManager.size(), 299u);
  EXPECT_EQ(gm->boxManager.size(), 200u);
  EXPECT_EQ(gm->holySwordManager.size(), 1u);
  EXPECT_EQ(gm->treasureBoxManager.size(), 100u);
  EXPECT_EQ(gm->blockNum + gm->boxNum + gm->dynamiteNum + gm->maskNum + gm->liftNum, 0);
  // The size of these lists is their capacity, and unused slots are null; how many are in use is
  // kept in the separate counts.
  EXPECT_TRUE(std::all_of(gm->blockManager.begin(), gm->blockManager.end(), [](auto* p) { return p == nullptr; }));
  EXPECT_EQ(gm->goalManager, nullptr);
  EXPECT_EQ(gm->playerManager, nullptr);
  EXPECT_EQ(gm->gravity, 0.3f);
  EXPECT_EQ(gm->mapPassFix->rows(), 768);
  EXPECT_EQ(gm->mapPassFix->columns(), 1280);
  // The grid has 768 * 1280 = 983040 cells, so staying below 4096 bytes means that storage is set
  // aside only when cells are written.
  EXPECT_EQ(gm->mapPassFix->BytesAllocated() < 4096u, true);  // nothing written yet
  EXPECT_EQ(gm->stageMap.size(), 23u);
  EXPECT_EQ(gm->stageMapEnd.size(), 120u);
  EXPECT_EQ(gm->spriteHints07.size(), 3);
  // Block IDs 1 to 299, box IDs from 300.
  for (int i = 0; i < 299; ++i) Block(16.0f, -16.0f);
  // A block's ID is its slot plus one, so the last of the 299 slots holds ID 299.
  EXPECT_EQ(gm->blockManager[298]->ID, 299);
  EXPECT_EQ(Box(16.0f, -16.0f).ID, 300);
}

TEST_F(Registry, ACloneHasGridsOfItsOwn) {
  Util::UpdateMapPassRange_Fix(10.0f, -10.0f, 10.0f, -10.0f, 9);
  auto clone = gm->Clone();
  auto* copy = dynamic_cast<GameManager*>(clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->mapPassFix, gm->mapPassFix);
  EXPECT_EQ(Cell(copy->mapPassFix, 10.0f, -10.0f), 9);
  // Wiping the cell in the original after the copy shows that the two grids share no storage,
  // which differing pointers alone would not prove.
  Util::UpdateMapPassRange_Fix(10.0f, -10.0f, 10.0f, -10.0f, 0);
  EXPECT_EQ(Cell(copy->mapPassFix, 10.0f, -10.0f), 9);
}

}  // namespace

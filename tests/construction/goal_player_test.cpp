/*
 * Builds small stages from goal and player codes and checks the object that the game manager then
 * refers to. Two tables run one code at a time on a fresh registry and compare position, facing,
 * hit box and grid entries, plus the light some goals add. The last test puts two codes of each
 * group into one stage to see which object keeps the reference. The expected numbers are written
 * out here, not read from templates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage_fixture.hpp"

namespace construction_test {
namespace {

using S = ManagerBase::SUB_TYPE;

constexpr int ROW = 4;
constexpr int COL = 7;

class GoalAndPlayerCells : public StageFixture {};

TEST_F(GoalAndPlayerCells, GoalCodes) {
  struct GoalCase {
    int32_t code;
    S subType;
    std::string imageSet;  // empty: the image is cleared
    int image;
    float dy;
    float up, down, left, right;
    // Whether the goal is entered in the grid; the hit box above is recorded in either case.
    bool onBObj;
    bool light;
    bool debrisAndSound;
  };
  const GoalCase cases[] = {
      {9800, S::GOAL_NORMAL, "goal.sprites", 0, 0, 0, 16, 3, 3, true, false, true},
      {9801, S::GOAL_NEXT_SECOND_STAGE, "goal.spritesNextSecondStage", 0, 0, 48, 16, 16, 16, false, true, false},
      {9802, S::GOAL_NEXT_END_STAGE, "goal.spritesNextEndStage", 0, 0, 48, 16, 16, 16, false, true, false},
      {9803, S::GOAL_END, "", 0, -16, 1, 0, 10, 10, false, false, false},
      // Keeps the template's sub type.
      {9804, S::GOAL_NORMAL, "goal.sprites", 1, 0, 0, 16, 3, 3, true, false, false},
  };
  for (const GoalCase& c : cases) {
    SCOPED_TRACE(c.code);
    FreshRegistry();
    // Taken after the registry is renewed and before the build, so the difference is what this
    // code added.
    const size_t lightsBefore = CountLights();
    Build({{ROW, COL, c.code}});
    GoalManager* g = gm->goalManager;
    ASSERT_NE(g, nullptr);
    const float x = CellX(COL), y = CellY(ROW) + c.dy;
    EXPECT_EQ(g->posX(), x);
    EXPECT_EQ(g->posY(), y);
    EXPECT_EQ(g->type, ManagerBase::TYPE::GOAL);
    EXPECT_EQ(g->subType, c.subType);
    // The ID belongs to the group and not to the code, so 9801 to 9804 also give 9800.
    EXPECT_EQ(g->ID, 9800);
    EXPECT_EQ(g->index, 0);
    EXPECT_EQ(g->gm, gm);
    EXPECT_EQ(g->sprite->sprite, c.imageSet.empty() ? eng::NO_IMAGE : Image(c.imageSet, c.image));
    EXPECT_EQ(g->HITSPACE_UP, c.up);
    EXPECT_EQ(g->HITSPACE_DOWN, c.down);
    EXPECT_EQ(g->HITSPACE_LEFT, c.left);
    EXPECT_EQ(g->HITSPACE_RIGHT, c.right);
    EXPECT_EQ(g->spritesDebrisSet.name(), c.debrisAndSound ? "goal.spritesDebris" : "");
    EXPECT_EQ(g->breakSE, c.debrisAndSound ? SoundManager::sounds.breakObjSE : eng::NO_CLIP);
    const int32_t bobj = c.onBObj ? 9800 : 0;
    // The point lies inside the box of the ordinary goal, whose up is 0 and down 16. It is also
    // inside the box of 9801, which must nevertheless be on none of the six layers.
    EXPECT_EQ(IdsAt(x, y - 0.5f), (std::vector<int32_t>{0, 0, 0, bobj, 0, 0}));
    EXPECT_EQ(CountLights(), lightsBefore + (c.light ? 1 : 0));
    if (c.light) {
      // Relies on the light being the last object the build makes.
      const eng::GameObject* light = world.objects().back().get();
      EXPECT_EQ(light->transform.x, x);
      EXPECT_EQ(light->transform.y, y);
    }
  }
}

TEST_F(GoalAndPlayerCells, PlayerCodesDifferOnlyInStartAndFacing) {
  struct PlayerCase {
    int32_t code;
    float dy;
    bool faceLeft;
  };
  // The last two codes move the start by 160 up and 21 down; only 9998 turns the player.
  for (const PlayerCase& c : {PlayerCase{9999, 0, false}, PlayerCase{9998, 0, true}, PlayerCase{9997, 160, false},
                              PlayerCase{9996, -21, false}}) {
    SCOPED_TRACE(c.code);
    FreshRegistry();
    Build({{ROW, COL, c.code}});
    PlayerManager* p = gm->playerManager;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->posX(), CellX(COL));
    EXPECT_EQ(p->posY(), CellY(ROW) + c.dy);
    EXPECT_EQ(p->turn, c.faceLeft);
    EXPECT_EQ(p->dir, c.faceLeft ? -1.0f : 1.0f);
    // The facing shows in three places that must agree: the flag, the sign of the direction and
    // the flipped image.
    EXPECT_EQ(p->sprite->flipX, c.faceLeft);
    EXPECT_EQ(p->HITSPACE_UP, 11.0f);
    EXPECT_EQ(p->HITSPACE_DOWN, 16.0f);
    EXPECT_EQ(p->HITSPACE_LEFT, 7.0f);
    EXPECT_EQ(p->HITSPACE_RIGHT, 7.0f);
    EXPECT_EQ(p->weight, 5.0f);
    EXPECT_EQ(p->gravity, 0.3f);
    EXPECT_EQ(p->moveSpeed, 2.0f);
    EXPECT_EQ(p->jumpPower, 5.5f);
    EXPECT_EQ(p->pushPower, 15.0f);
    EXPECT_EQ(p->pushSpeed, 1.0f);
    EXPECT_TRUE(p->canPunch);
    // The grid holds 9999 for the player whichever code placed it.
    EXPECT_EQ(Util::GetHitPointID_Player(p->posX(), p->posY()), 9999);
  }
}

// A second code of the group makes a second object; the reference names the later one.
TEST_F(GoalAndPlayerCells, ALaterCodeTakesTheReference) {
  // The walk reaches row 5 after row 2, so the second pair wins. Different columns, and a player
  // facing left, make the later objects recognisable.
  Build({{2, 2, 9800}, {2, 3, 9999}, {5, 5, 9800}, {5, 6, 9998}});
  ASSERT_NE(gm->goalManager, nullptr);
  EXPECT_EQ(gm->goalManager->posX(), CellX(5));
  EXPECT_EQ(gm->playerManager->posX(), CellX(6));
  EXPECT_EQ(gm->playerManager->dir, -1.0f);
}

}  // namespace
}  // namespace construction_test

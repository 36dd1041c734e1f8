// Direction floors: solid only for a player facing or walking their way, frozen while the
// player punches, makes a box, misses or clears, and never closing on anything inside them.
#include <vector>

#include "objects/dir_left_floor_manager.hpp"
#include "objects/dir_right_floor_manager.hpp"
#include "switch_floor_fixture.hpp"

namespace objectstest {
namespace {

class DirFloor : public SwitchFloorFixture {
 protected:
  DirFloor() {
    player = &Player(48.0f, CELL_Y);
    left = &Floor<DirLeftFloorManager>("dirLeftFloor", TYPE::DIR_LEFT_FLOOR, 304.0f);
    right = &Floor<DirRightFloorManager>("dirRightFloor", TYPE::DIR_RIGHT_FLOOR, 432.0f);
  }

  // As the builder leaves it: passable, on BObj, image 1.
  template <class K>
  K& Floor(const char* name, TYPE type, float x) {
    K& f = Place<K>(name, type, x, CELL_Y - 64.0f);
    Util::UpdateMapPassMBclear_Fix(&f);
    Util::UpdateMapPassMB_BObj(&f, -1);
    f.sprites = eng::SpriteSet("dir", {SOLID_IMAGE, PASSABLE_IMAGE});
    f.sprite->sprite = f.sprites[1];
    f.sprite->SetLayer("BehindObject");
    f.sprite->sortingOrder = 10;
    return f;
  }

  // The floors' part of the ordered step: left ones, then right ones.
  void Step() {
    DirLeftFloorCalc(*left);
    DirRightFloorCalc(*right);
  }

  void Face(bool faceLeft, bool pushLeft, bool pushRight) {
    player->turn = faceLeft;
    player->dir = faceLeft ? -1.0f : 1.0f;
    gm->pushLeft = pushLeft;
    gm->pushRight = pushRight;
  }

  // Solid on Fix with image 0 drawn with the objects, or passable on BObj with image 1 behind.
  template <class K>
  void ExpectSolid(const K& f, bool solid) {
    EXPECT_EQ(f.onFlag, solid);
    EXPECT_EQ(Cell(gm->mapPassFix, f.posX(), f.posY()), solid ? f.ID : 0);
    EXPECT_EQ(Cell(gm->mapPassBObj, f.posX(), f.posY()), solid ? 0 : f.ID);
    EXPECT_EQ(f.sprite->sprite, solid ? SOLID_IMAGE : PASSABLE_IMAGE);
    EXPECT_EQ(f.sprite->sortingLayer, eng::SortingLayers::Id(solid ? "Object" : "BehindObject"));
    EXPECT_EQ(f.sprite->sortingOrder, 10);
  }

  PlayerManager* player = nullptr;
  DirLeftFloorManager* left = nullptr;
  DirRightFloorManager* right = nullptr;
  static constexpr eng::ImageId SOLID_IMAGE = 500;
  static constexpr eng::ImageId PASSABLE_IMAGE = 501;
};

TEST_F(DirFloor, SolidForThePlayersFacingAndTheKeysHeld) {
  struct Case {
    bool faceLeft, pushLeft, pushRight;
    bool leftSolid, rightSolid;
  };
  const Case cases[] = {
      {false, false, false, false, true},
      {true, false, false, true, false},
      {false, true, false, true, true},   // turning left: the facing changes only in the player's step
      {true, false, true, true, true},
      {true, true, true, true, false},    // both keys: the player walks left
      {false, true, true, true, true},
      {true, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.faceLeft << c.pushLeft << c.pushRight);
    Face(c.faceLeft, c.pushLeft, c.pushRight);
    Step();
    ExpectSolid(*left, c.leftSolid);
    ExpectSolid(*right, c.rightSolid);
  }
}

TEST_F(DirFloor, FrozenWhileThePlayerPunchesMakesABoxMissesOrClears) {
  for (const STATE s : {STATE::PLAYER_MAKE, STATE::PLAYER_PUNCH_ONE, STATE::PLAYER_PUNCH_TWO, STATE::PLAYER_PUNCH_THREE,
                        STATE::PLAYER_MISS, STATE::PLAYER_CLEAR}) {
    SCOPED_TRACE(static_cast<int>(s));
    player->state = STATE::STAND;
    Face(true, false, false);
    Step();
    player->state = s;
    Face(false, false, true);
    Step();
    ExpectSolid(*left, true);
    ExpectSolid(*right, false);
  }
  // Out of those states it turns at once.
  player->state = STATE::WALK;
  Step();
  ExpectSolid(*left, false);
  ExpectSolid(*right, true);
}

TEST_F(DirFloor, WaitsUntilItsWholeBoxIsFreeToTurnSolid) {
  // A box standing half inside the left floor, as after passing through it.
  BoxManager& box = Box(left->posX() + 20.0f, left->posY());
  Face(true, false, false);
  Step();
  ExpectSolid(*left, false);
  Util::UpdateMapPassMBclear_Object(&box);
  box.SetPosition(left->posX() + 32.0f, left->posY(), 0.0f);
  Util::UpdateMapPassMB_Object(&box, -1);
  Step();
  ExpectSolid(*left, true);
  // Turning passable is never blocked.
  Util::UpdateMapPassMBclear_Object(&box);
  box.SetPosition(left->posX() + 20.0f, left->posY(), 0.0f);
  Util::UpdateMapPassMB_Object(&box, -1);
  Face(false, false, false);
  Step();
  ExpectSolid(*left, false);
}

}  // namespace
}  // namespace objectstest

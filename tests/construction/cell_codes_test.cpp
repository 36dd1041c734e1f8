/*
 * Builds a map with one coded cell at a time and compares the objects that come out with a table
 * of expectations. Each table row goes through Build, the results are gathered from the per-kind
 * lists and put back into creation order, and each object is then compared field by field and
 * probed in the hit grid. The tests share the fixture's registry and world, so a loop that builds
 * repeatedly has to call FreshRegistry before each Build, or indexes and IDs would carry on from
 * the previous code. L-shaped blocks and codes that make nothing do not suit the table and have
 * tests of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "stage_fixture.hpp"

namespace construction_test {
namespace {

using P = ManagerBase::POSITION_TYPE;
using S = ManagerBase::SUB_TYPE;
using T = ManagerBase::TYPE;

// The order matters: Check uses these values as indexes into the vector from IdsAt and loops from
// FIX to PLAYER. The enum is unscoped so that it converts to int for that. A new layer must sit at
// the position IdsAt gives it.
enum Layer { FIX, OBJECT, TRAP, BOBJ, BFLOOR, PLAYER };

// Distances from an object's position to each side of its hit box, not coordinates. A negative
// value puts that side across the centre: up -5 with down 16 is a strip from 5 below the centre to
// 16 below it, 11 high.
struct Hit {
  float up, down, left, right;
};
Hit H(float up, float down, float left, float right) { return {up, down, left, right}; }

// One object a cell should make, in the order the cell makes them.
struct Expect {
  // Selects the ID base in the table test and the expected break sound in Check, besides being
  // compared itself.
  T type;
  S subType;
  Layer layer;
  std::string imageSet;
  // Index within imageSet; the pair is resolved by Image and compared with the sprite the object
  // carries.
  int image;
  // Offset from the cell's own position, with positive dy upwards. The hit box is measured from
  // the shifted position, so an offset moves the box as well.
  float dx, dy;
  Hit hit;
  std::string debris;
  float durability;  // -1: the template's
  float weight;
  float gravity;
  // The members from here on have defaults, so the helpers below can end their initializer lists
  // early and name only what differs.
  P positionType = P::NONE;
  float turn = 0;
  // For a box this also decides which break sound Check expects.
  bool canBreak = false;
};

// Derives the subtype from the image set, so table rows need not repeat it. A set name that is not
// listed counts as stone, so a further block variant needs its own branch here.
S BlockVariant(const std::string& set) {
  return set == "block.spritesPillar" ? S::BLOCK_PILLAR : set == "block.spritesEnd" ? S::BLOCK_END : S::BLOCK_STONE;
}
// Fills in what the table's blocks have in common: the fixed layer, weight 999 and no gravity. A
// dur of -1 passes through and is resolved in Check.
Expect Block(const std::string& set, int image, float dx, float dy, Hit hit, const std::string& debris, float dur) {
  return {T::BLOCK, BlockVariant(set), FIX, set, image, dx, dy, hit, debris, dur, 999, 0};
}
// The same object as code 8 makes, reused where 504 puts it under a needle.
Expect LowerHalfBlock() { return Block("block.spritesBasic", 7, 0, 0, H(0, 16, 16, 16), "block.spritesDebrisBasicHalf", -1); }
Expect RightHalfBlock() { return Block("block.spritesBasic", 9, 0, 0, H(16, 16, 0, 16), "block.spritesDebrisBasicHalf", -1); }
// With the centre 28 below the cell's, up 16 and down -12 give a box from 12 to 16 below the
// cell's centre, which is the bottom 4 units of a 32-unit cell.
Expect BottomSlab() {
  return Block("block.spritesBasic", 36, 0, -28, H(16, -12, 16, 16), "block.spritesDebrisBasicThin", 50);
}
// canBreak is the last member, after defaulted ones, so it is set by name rather than by spelling
// out the defaults before it.
Expect Vase(float dx, float dy) {
  Expect e{T::BOX, S::BOX_VASE, OBJECT, "box.sprites", 3, dx, dy, H(16, 16, 16, 16), "box.spritesDebrisVase", -1, 10, 0.3f};
  e.canBreak = true;
  return e;
}
// Leaves canBreak false, which is what makes Check expect the iron sound instead of the vase one.
Expect IronVase(float dx, float dy) {
  return {T::BOX, S::BOX_VASE_IRON, OBJECT, "box.sprites", 4, dx, dy, H(16, 16, 16, 16), "box.spritesDebrisIronVase", -1, 10, 0.3f};
}
// The mount side is expected in positionType. The hit box is passed separately because it depends
// on the image as well as on the side: 500 and 506 both mount at the bottom, but 506 covers only
// the left half.
Expect Needle(P mount, int image, Hit hit) {
  return {T::TRAP, S::TRAP_NEEDLE, TRAP, "trap.sprites", image, 0, 0, hit, "trap.spritesDebris", -1, 10, 0.3f, mount};
}
// Changes only the expected rotation of its own copy. Hit boxes stay in map axes and are not
// turned: 502 is rotated by 90, yet its box is given directly as the strip from 12 to 16 right of
// the centre.
Expect Turned(Expect e, float turn) {
  e.turn = turn;
  return e;
}
// Floors are expected without weight or gravity and with durability 50. There is no dx parameter
// because no floor in the table is shifted sideways.
Expect Floor(int image, float dy, Hit hit, const std::string& debris) {
  return {T::FLOAT_FLOOR, S::NONE, BFLOOR, "floatFloor.sprites", image, 0, 0 + dy, hit, debris, 50, 0, 0};
}

// The order of made is significant: the table test matches it by position with the objects sorted
// by creation.
struct CodeCase {
  int32_t code;
  std::vector<Expect> made;
};

// The table is built once, on the first call, and returned by reference. Rows may stand in any
// order because each is built in a fresh registry, but the objects within a row may not be
// swapped. Codes 49 and 55 are left out since one quarter of their box is empty, which the corner
// probes in Check would reject.
const std::vector<CodeCase>& Cases() {
  static const std::vector<CodeCase> cases = {
    {1, {Block("block.spritesBasic", 0, 0, 0, H(16, 16, 16, 16), "block.spritesDebrisBasicFull", -1)}},
    {2, {Block("block.spritesBasic", 1, 0, 0, H(6, 16, 16, 16), "block.spritesDebrisBasicTwoThird", -1)}},
    {3, {Block("block.spritesBasic", 2, 0, 0, H(-5, 16, 16, 16), "block.spritesDebrisBasicOneThird", -1)}},
    {4, {Block("block.spritesBasic", 3, 0, 0, H(16, -5, 16, 16), "block.spritesDebrisBasicOneThird", -1)}},
    {5, {Block("block.spritesBasic", 4, 0, 0, H(16, 5, 16, 16), "block.spritesDebrisBasicTwoThird", -1)}},
    {6, {Block("block.spritesBasic", 5, 0, 0, H(6, 5, 16, 16), "block.spritesDebrisBasicOneThird", -1)}},
    {7, {Block("block.spritesBasic", 6, 0, 0, H(16, 0, 16, 16), "block.spritesDebrisBasicHalf", -1)}},
    {8, {Block("block.spritesBasic", 7, 0, 0, H(0, 16, 16, 16), "block.spritesDebrisBasicHalf", -1)}},
    {9, {Block("block.spritesBasic", 8, 0, 0, H(16, 16, 16, 0), "block.spritesDebrisBasicHalf", -1)}},
    {10, {Block("block.spritesBasic", 9, 0, 0, H(16, 16, 0, 16), "block.spritesDebrisBasicHalf", -1)}},
    {11, {Block("block.spritesBasic", 10, 0, 0, H(16, 0, 16, 0), "block.spritesDebrisBasicHalfHalf", -1)}},
    {12, {Block("block.spritesBasic", 11, 0, 0, H(16, 0, 0, 16), "block.spritesDebrisBasicHalfHalf", -1)}},
    {13, {Block("block.spritesBasic", 12, 0, 0, H(0, 16, 16, 0), "block.spritesDebrisBasicHalfHalf", -1)}},
    {14, {Block("block.spritesBasic", 13, 0, 0, H(0, 16, 0, 16), "block.spritesDebrisBasicHalfHalf", -1)}},
    {15, {Block("block.spritesBasic", 14, 0, 0, H(16, -5, 16, 0), "block.spritesDebrisBasicOneSixth", -1)}},
    {16, {Block("block.spritesBasic", 15, 0, 0, H(16, -5, 0, 16), "block.spritesDebrisBasicOneSixth", -1)}},
    {17, {Block("block.spritesBasic", 16, 0, 0, H(-5, 16, 16, 0), "block.spritesDebrisBasicOneSixth", -1)}},
    {18, {Block("block.spritesBasic", 17, 0, 0, H(-5, 16, 0, 16), "block.spritesDebrisBasicOneSixth", -1)}},
    {19, {Block("block.spritesBasic", 18, 0, 0, H(6, 5, 16, 0), "block.spritesDebrisBasicOneSixth", -1)}},
    {20, {Block("block.spritesBasic", 19, 0, 0, H(6, 5, 0, 16), "block.spritesDebrisBasicOneSixth", -1)}},
    {21, {Block("block.spritesBasic", 20, 0, 0, H(-9, 16, 16, 0), "block.spritesDebrisBasicMini", -1)}},
    {22, {Block("block.spritesBasic", 21, 0, 0, H(-9, 16, 0, 16), "block.spritesDebrisBasicMini", -1)}},
    {23, {Block("block.spritesBasic", 22, 0, 0, H(16, 16, 16, 16), "block.spritesDebrisBasicFull", -1)}},
    {24, {Block("block.spritesBasic", 23, 0, 0, H(16, 16, 16, 16), "block.spritesDebrisBasicMultiSwitchFull", -1)}},
    {25, {Block("block.spritesBasic", 25, 0, 0, H(16, 0, 16, 16), "block.spritesDebrisBasicMultiSwitchHalf", -1)}},
    {26, {Block("block.spritesBasic", 26, 0, 0, H(8, 8, 8, 8), "block.spritesDebrisBasicHalfHalf", -1)}},
    {30, {Block("block.spritesPillar", 0, 0, 0, H(16, 16, 16, 16), "block.spritesDebrisBasicFull", -1)}},
    {31, {Block("block.spritesPillar", 1, 0, 0, H(16, 16, 16, 16), "block.spritesDebrisBasicFull", -1)}},
    {32, {Block("block.spritesPillar", 2, 0, 0, H(16, 16, 16, 16), "block.spritesDebrisBasicFull", -1)}},
    {33, {Block("block.spritesPillar", 3, 0, 0, H(16, 16, 16, 16), "block.spritesDebrisBasicFull", -1)}},
    {34, {Block("block.spritesBasic", 27, 0, 0, H(16, 16, -2, 16), "block.spritesDebrisBasicHalf", -1)}},
    {35, {Block("block.spritesBasic", 28, 0, 0, H(16, 16, 16, 2), "block.spritesDebrisBasicHalf", -1)}},
    {38, {Block("block.spritesBasic", 30, 0, 0, H(16, 16, 16, 16), "block.spritesDebrisBasicFull", -1)}},
    {39, {Block("block.spritesBasic", 31, 0, 0, H(16, 16, 16, -4), "block.spritesDebrisBasicOneThird", -1)}},
    {40, {Block("block.spritesEnd", 0, 0, 0, H(16, 16, 16, 16), "block.spritesDebrisEnd", 30)}},
    {41, {Block("block.spritesBasic", 32, 0, 0, H(16, 16, -8, 16), "block.spritesDebrisBasicOneThird", -1)}},
    {42, {Block("block.spritesBasic", 27, -18, 0, H(16, 16, -2, 16), "block.spritesDebrisBasicHalf", -1)}},
    {43, {Block("block.spritesBasic", 28, 14, 0, H(16, 16, 16, 2), "block.spritesDebrisBasicHalf", -1)}},
    {44, {Block("block.spritesBasic", 33, -18, 0, H(0, 16, -2, 16), "block.spritesDebrisBasicHalfHalf", -1)}},
    {45, {Block("block.spritesBasic", 8, 0, 0, H(88, 16, 16, 0), "block.spritesDebrisBasicHalf", -1)}},
    {47, {Block("block.spritesBasic", 34, 0, 0, H(16, -11, 16, 0), "block.spritesDebrisBasicThin", 50)}},
    {50, {Block("block.spritesBasic", 36, 0, 0, H(16, -12, 16, 16), "block.spritesDebrisBasicThin", 50)}},
    {51, {Block("block.spritesBasic", 31, 20, 0, H(16, 16, 16, -4), "block.spritesDebrisBasicOneThird", -1)}},
    {52, {Block("block.spritesBasic", 37, 0, 0, H(16, -7, 16, 16), "block.spritesDebrisBasicOneThird", -1)}},
    {54, {Block("block.spritesBasic", 38, 0, 0, H(16, 12, 16, 16), "block.spritesDebrisBasicFull", -1)}},
    {56, {Block("block.spritesBasic", 29, 0, 0, H(16, 16, 7, 16), "block.spritesDebrisBasicTwoThird", -1)}},
    {58, {Block("block.spritesBasic", 36, 0, -28, H(16, -12, 16, 16), "block.spritesDebrisBasicThin", 50)}},
    {59, {Block("block.spritesBasic", 40, 0, 0, H(16, 12, 16, 0), "block.spritesDebrisBasicHalf", -1)}},
    {61, {Block("block.spritesBasic", 3, 0, 0, H(252, -5, 16, 16), "block.spritesDebrisBasicOneThird", -1)}},
    {62, {Block("block.spritesBasic", 0, 0, 0, H(252, 16, 16, 16), "block.spritesDebrisBasicFull", -1)}},
    {63, {Block("block.spritesBasic", 41, 0, 0, H(16, 13, -8, 16), "block.spritesDebrisBasicOneThird", -1)}},
    {36, {Block("block.spritesBasic", 6, 0, 0, H(16, 0, 16, 16), "block.spritesDebrisBasicHalf", -1),
          Block("block.spritesBasic", 7, 0, 0, H(0, 16, 16, 16), "block.spritesDebrisBasicHalf", -1)}},
    {37, {Block("block.spritesBasic", 29, 0, 0, H(16, 16, 7, 16), "block.spritesDebrisBasicTwoThird", -1),
          Block("block.spritesBasic", 29, -23, 0, H(16, 16, 7, 16), "block.spritesDebrisBasicTwoThird", -1)}},
    {46, {Block("block.spritesBasic", 8, 0, 0, H(16, 16, 16, 0), "block.spritesDebrisBasicHalf", -1),
          Block("block.spritesBasic", 11, 0, 0, H(16, 0, 0, 16), "block.spritesDebrisBasicHalfHalf", -1)}},
    {48, {Block("block.spritesBasic", 9, 0, 0, H(16, 16, 0, 16), "block.spritesDebrisBasicHalf", -1),
          Block("block.spritesBasic", 34, 0, 0, H(16, -11, 16, 0), "block.spritesDebrisBasicThin", 50)}},
    {53, {Block("block.spritesBasic", 36, 0, -28, H(16, -12, 16, 16), "block.spritesDebrisBasicThin", 50),
          Block("block.spritesBasic", 8, 0, 4, H(16, 16, 16, 0), "block.spritesDebrisBasicHalf", -1)}},
    {57, {Block("block.spritesBasic", 6, 0, 0, H(16, 0, 16, 16), "block.spritesDebrisBasicHalf", -1),
          Block("block.spritesBasic", 12, 0, 0, H(0, 16, 16, 0), "block.spritesDebrisBasicHalfHalf", -1)}},
    {60, {Block("block.spritesBasic", 40, 0, 0, H(16, 12, 16, 0), "block.spritesDebrisBasicHalf", -1),
          Block("block.spritesBasic", 36, 0, -28, H(16, -12, 16, 16), "block.spritesDebrisBasicThin", 50)}},
    {500, {Needle(P::BOTTOM, 0, H(-12, 16, 16, 16))}},
    {501, {Turned(Needle(P::TOP, 0, H(16, -12, 16, 16)), 180)}},
    {502, {Turned(Needle(P::RIGHT, 0, H(16, 16, -12, 16)), 90)}},
    {503, {Turned(Needle(P::LEFT, 0, H(16, 16, 16, -12)), -90)}},
    {504, {Needle(P::BOTTOM, 3, H(4, 0, 16, 16)), LowerHalfBlock()}},
    {505, {Needle(P::BOTTOM, 0, H(-12, 16, 16, 16)), IronVase(0, 0)}},
    {506, {Needle(P::BOTTOM, 4, H(-12, 16, 16, 0))}},
    {600, {Floor(0, 0, H(16, -15, 16, 16), "floatFloor.spritesDebris")}},
    {601, {Floor(1, 0, H(16, -15, 16, 16), "floatFloor.spritesDebris")}},
    {602, {Floor(2, 0, H(16, -15, 16, 16), "floatFloor.spritesDebris")}},
    {603, {Floor(3, 0, H(16, -15, 16, 16), "floatFloor.spritesDebris")}},
    {604, {Floor(4, 0, H(16, -15, 0, 16), "floatFloor.spritesDebrisMini")}},
    {605, {Floor(5, 0, H(16, -15, 16, 0), "floatFloor.spritesDebrisMini")}},
    {606, {Floor(6, 0, H(6, -5, 16, 16), "floatFloor.spritesDebris")}},
    {607, {Floor(7, 0, H(6, -5, 16, 16), "floatFloor.spritesDebris")}},
    {608, {Floor(8, 0, H(6, -5, 16, 16), "floatFloor.spritesDebris")}},
    {609, {Floor(9, 0, H(6, -5, 16, 16), "floatFloor.spritesDebris")}},
    {610, {Floor(10, 0, H(6, -5, 0, 16), "floatFloor.spritesDebrisMini")}},
    {611, {Floor(11, 0, H(6, -5, 16, 0), "floatFloor.spritesDebrisMini")}},
    {612, {Floor(12, 0, H(-5, 6, 16, 16), "floatFloor.spritesDebris")}},
    {613, {Floor(13, 0, H(-5, 6, 16, 16), "floatFloor.spritesDebris")}},
    {614, {Floor(14, 0, H(-5, 6, 16, 16), "floatFloor.spritesDebris")}},
    {615, {Floor(15, 0, H(-5, 6, 16, 16), "floatFloor.spritesDebris")}},
    {616, {Floor(16, 0, H(-5, 6, 0, 16), "floatFloor.spritesDebrisMini")}},
    {617, {Floor(17, 0, H(-5, 6, 16, 0), "floatFloor.spritesDebrisMini")}},
    {618, {Floor(18, 0, H(16, -15, 0, 16), "floatFloor.spritesDebrisMini")}},
    {619, {Floor(19, 0, H(16, -15, 16, 0), "floatFloor.spritesDebrisMini")}},
    {620, {Floor(20, 0, H(6, -5, 0, 16), "floatFloor.spritesDebrisMini")}},
    {621, {Floor(21, 0, H(6, -5, 16, 0), "floatFloor.spritesDebrisMini")}},
    {622, {Floor(22, 0, H(-5, 6, 0, 16), "floatFloor.spritesDebrisMini")}},
    {623, {Floor(23, 0, H(-5, 6, 16, 0), "floatFloor.spritesDebrisMini")}},
    {630, {Floor(21, 0, H(6, -5, 16, 0), "floatFloor.spritesDebrisMini"), RightHalfBlock()}},
    {631, {Floor(19, 0, H(16, -15, 16, 0), "floatFloor.spritesDebrisMini"), RightHalfBlock()}},
    {632, {Floor(0, -16, H(16, -15, 16, 16), "floatFloor.spritesDebris")}},
    {633, {Floor(19, -16, H(16, -15, 16, 0), "floatFloor.spritesDebrisMini")}},
    {634, {Floor(2, 0, H(16, -15, 16, 16), "floatFloor.spritesDebris"), BottomSlab()}},
    {635, {Floor(3, 0, H(16, -15, 16, 16), "floatFloor.spritesDebris"), BottomSlab()}},

    {300, {Vase(0, 0)}},
    {301, {IronVase(0, 0)}},
    {302, {IronVase(0, 4), IronVase(0, 36), IronVase(0, 68)}},
    {303, {IronVase(16, 0)}},
    {304, {Vase(0, -16)}},
    {305, {IronVase(0, -10)}},
    {306, {IronVase(0, -16)}},
    {307, {IronVase(0, -21)}},
  };
  return cases;
}

// Covers the four kinds the table uses. Float floors come through the default branch, so a further
// kind needs a case of its own or its IDs would be compared with the floor base.
int32_t IdBase(T type) {
  switch (type) {
    case T::BLOCK: return GameManager::BLOCK_ID_BASE;
    case T::BOX: return GameManager::BOX_ID_BASE;
    case T::TRAP: return GameManager::TRAP_ID_BASE;
    default: return GameManager::FLOAT_FLOOR_ID_BASE;
  }
}

// Table codes are placed at this one cell, and Check measures its offsets from the same row and
// column, so both must use these constants.
constexpr int ROW = 5;
constexpr int COL = 5;

class CellCodes : public StageFixture {
 protected:
  // Everything the cell made, in the order made.
  std::vector<ManagerBase*> MadeObjects() const {
    // Joining the lists groups the objects by kind, which loses the order between kinds; the sort
    // below restores it.
    std::vector<ManagerBase*> all;
    for (auto* b : gm->blockManagerList) all.push_back(b);
    for (auto* b : gm->boxManagerList) all.push_back(b);
    for (auto* t : gm->trapManagerList) all.push_back(t);
    for (auto* f : gm->floatFloorManagerList) all.push_back(f);
    // Code 504 shows the need: its needle is made first, but its block comes first in the joined
    // vector. Ordering by the game object's serial puts the needle back at position 0, where the
    // table expects it.
    std::sort(all.begin(), all.end(), [](ManagerBase* a, ManagerBase* b) {
      return a->gameObject().serial() < b->gameObject().serial();
    });
    return all;
  }

  // Compares the object's own fields first, then reads the hit grid around it. The two are
  // separate evidence: the record could hold the right distances while the grid was filled
  // differently, as the L blocks do on purpose.
  void Check(const ManagerBase& mb, const Expect& e, const std::string& what) {
    SCOPED_TRACE(what);
    const float x = CellX(COL) + e.dx, y = CellY(ROW) + e.dy;
    EXPECT_EQ(mb.type, e.type);
    EXPECT_EQ(mb.subType, e.subType);
    EXPECT_EQ(mb.positionType, e.positionType);
    EXPECT_EQ(mb.posX(), x);
    EXPECT_EQ(mb.posY(), y);
    EXPECT_EQ(mb.posZ(), 0.0f);
    EXPECT_EQ(mb.gameObject().transform.rotation, e.turn);
    EXPECT_EQ(mb.gm, gm);
    EXPECT_EQ(mb.HITSPACE_UP, e.hit.up);
    EXPECT_EQ(mb.HITSPACE_DOWN, e.hit.down);
    EXPECT_EQ(mb.HITSPACE_LEFT, e.hit.left);
    EXPECT_EQ(mb.HITSPACE_RIGHT, e.hit.right);
    EXPECT_EQ(mb.weight, e.weight);
    EXPECT_EQ(mb.gravity, e.gravity);
    EXPECT_EQ(mb.canBreak, e.canBreak);
    // A negative expectation stands for 100. Maximum, current and moving durability must all start
    // at the same value.
    const float dur = e.durability < 0 ? 100.0f : e.durability;
    EXPECT_EQ(mb.durabilityMax, dur);
    EXPECT_EQ(mb.durabilityNow, dur);
    EXPECT_EQ(mb.durabilityMove, dur);
    // Stops this check before the null sprite would be dereferenced on the next line. It returns
    // from Check only, so the caller goes on with the next object.
    ASSERT_NE(mb.sprite, nullptr);
    EXPECT_EQ(mb.sprite->sprite, Image(e.imageSet, e.image));
    EXPECT_EQ(mb.spritesDebrisSet.name(), e.debris);
    // Only boxes have sounds of their own, chosen by whether they can break; the other kinds share
    // one.
    const eng::ClipId sound = e.type == T::BOX ? (e.canBreak ? SoundManager::sounds.breakVaseSE
                                                              : SoundManager::sounds.breakIronSE)
                                               : SoundManager::sounds.breakObjSE;
    EXPECT_EQ(mb.breakSE, sound);

    // The hit box's corner cells hold the ID on the kind's layer and no other; the cells just
    // beyond each side do not.
    const float left = x - e.hit.left, right = x + e.hit.right - 1, top = y + e.hit.up, bottom = y - e.hit.down + 1;
    // The box includes its left and top edges but not its right and bottom ones, hence the -1 and
    // +1 above. A full block is probed from x-16 to x+15 and from y+16 down to y-15. For a floor
    // with up 16 and down -15, top and bottom are both y+16, so the box is one row high.
    for (auto [px, py] : {std::pair{left, top}, {right, top}, {left, bottom}, {right, bottom}}) {
      std::vector<int32_t> ids = IdsAt(px, py);
      // Compares two truth values, so it fails both when the ID is absent from its own layer and
      // when it appears on another. Other objects' IDs on the other layers are allowed, as with
      // 505, where a needle and a vase share the cell.
      for (int layer = FIX; layer <= PLAYER; ++layer)
        EXPECT_EQ(ids[static_cast<size_t>(layer)] == mb.ID, layer == e.layer) << "layer " << layer << " at " << px << "," << py;
    }
    // Tests for a different ID rather than for 0, because a neighbour may begin right there. In
    // code 36 the upper half ends at y+1 and the lower half starts at y, so the probe below the
    // first finds the second.
    for (auto [px, py] : {std::pair{left - 1, top}, {right + 1, bottom}, {left, top + 1}, {right, bottom - 1}})
      EXPECT_NE(IdsAt(px, py)[static_cast<size_t>(e.layer)], mb.ID) << "outside at " << px << "," << py;
  }
};

TEST_F(CellCodes, EachCodeMakesItsObjects) {
  for (const CodeCase& c : Cases()) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    // Resets the counters, so that each code's first object of a kind has index 0 and the first ID
    // of that kind.
    FreshRegistry();
    Build({{ROW, COL, c.code}});
    std::vector<ManagerBase*> made = MadeObjects();
    // Must be fatal, as the loop below indexes c.made by the number of objects found. Being in the
    // test body, it also ends the run for the remaining codes.
    ASSERT_EQ(made.size(), c.made.size());
    std::map<T, int32_t> madeOfKind;
    for (size_t i = 0; i < made.size(); ++i) {
      const Expect& e = c.made[i];
      // Counts per kind, not per cell; a missing map entry starts at 0. The needle and the block
      // of 504 both get index 0, while the three vases of 302 get 0, 1 and 2 and so the IDs 300,
      // 301 and 302.
      const int32_t index = madeOfKind[e.type]++;
      EXPECT_EQ(made[i]->index, index);
      EXPECT_EQ(made[i]->ID, IdBase(e.type) + index);
      Check(*made[i], e, "object " + std::to_string(i));
    }
  }
}

// One block object fills three quarters of the cell in the grid while its own distances still
// describe the full 32 by 32 chip. Code that relies on HITSPACE alone would therefore count the
// empty quarter as solid, and this test pins down that difference.
TEST_F(CellCodes, LBlocksRegisterTwoPartsAndKeepAWholeChipRecord) {
  struct LCase {
    int32_t code;
    int image;
    float emptyDy;  // the quarter left out: upper right (+8) or lower right (-8)
  };
  for (const LCase& c : {LCase{49, 35, 8}, LCase{55, 39, -8}}) {
    SCOPED_TRACE(c.code);
    FreshRegistry();
    Build({{ROW, COL, c.code}});
    // Fatal because the block is dereferenced right after.
    ASSERT_EQ(gm->blockNum, 1);
    BlockManager* b = gm->blockManager[0];
    EXPECT_EQ(b->HITSPACE_UP, 16.0f);
    EXPECT_EQ(b->HITSPACE_DOWN, 16.0f);
    EXPECT_EQ(b->HITSPACE_LEFT, 16.0f);
    EXPECT_EQ(b->HITSPACE_RIGHT, 16.0f);
    EXPECT_EQ(b->sprite->sprite, Image("block.spritesBasic", c.image));
    EXPECT_EQ(b->spritesDebrisSet.name(), "block.spritesDebrisBasicTwoThird");
    const float x = CellX(COL), y = CellY(ROW);
    // Probes the middle of each quarter. For 49 the offset is +8, so the upper right must be empty
    // and the lower right must hold ID 1, the first block's. For 55 it is -8, and the subtraction
    // on the next line turns the filled probe to the upper right.
    EXPECT_EQ(Util::GetHitPointID_Fix(x + 8, y + c.emptyDy), 0);
    EXPECT_EQ(Util::GetHitPointID_Fix(x + 8, y - c.emptyDy), 1);
    EXPECT_EQ(Util::GetHitPointID_Fix(x - 8, y + 8), 1);
    EXPECT_EQ(Util::GetHitPointID_Fix(x - 8, y - 8), 1);
  }
}

// The codes lie in gaps and just past the ends of handled ranges, such as 27 to 29, 64 after 63,
// 299 before 300 and 636 after 635, plus a negative and a very large one. They can share one map
// because none should leave anything behind.
TEST_F(CellCodes, UnhandledCodesMakeNothing) {
  const size_t objectsBefore = world.objects().size();
  Build({{0, 0, 27}, {0, 1, 28}, {0, 2, 29}, {0, 3, 64}, {0, 4, 299}, {0, 5, 308}, {0, 6, 507},
         {0, 7, 624}, {0, 8, 629}, {0, 9, 636}, {1, 0, 9805}, {1, 1, 9995}, {1, 2, -1}, {1, 3, 100000}});
  // Comparing the world's total with the count before the build also catches objects of kinds that
  // the counters below do not cover.
  EXPECT_EQ(world.objects().size(), objectsBefore);
  EXPECT_EQ(gm->blockNum + gm->boxNum + gm->trapNum + gm->floatFloorNum, 0);
  EXPECT_EQ(gm->goalManager, nullptr);
  EXPECT_EQ(gm->playerManager, nullptr);
}

}  // namespace
}  // namespace construction_test

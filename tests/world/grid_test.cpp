// Cell mapping and clipping, the layer wrappers, object rectangles and unit moves.
#include <gtest/gtest.h>

#include <cmath>

#include "world/map_pass_end.hpp"
#include "world_fixture.hpp"

using namespace worldtest;

namespace {

// Column and row count for inside points; the outside rows carry zeros that are not compared.
struct PointCase {
  float x, y;
  bool inside;
  int32_t column, row;
};

class GridMapping : public WorldFixture {};

TEST_F(GridMapping, PointsOfANormalStage) {
  // The expected cells follow floor(x) + 320 and floor(270 - y) on a grid of 1280 by 768. So -0.5
  // belongs to column 319, and -320.5 gives -1 and is outside; cutting off the fraction instead
  // would wrongly put it in column 0.
  const PointCase cases[] = {
      {0.0f, 0.0f, true, 320, 270},      {-0.5f, 0.5f, true, 319, 269}, {959.9f, -497.5f, true, 1279, 767},
      {960.0f, 0.0f, false, 0, 0},       {0.0f, -498.0f, false, 0, 0},  {-320.0f, 270.0f, true, 0, 0},
      {-320.5f, 0.0f, false, 0, 0},      {0.0f, 270.5f, false, 0, 0},
      // Whole units on the negative side, and just short of them.
      {-1.0f, -1.0f, true, 319, 271},    {-0.0f, -0.0f, true, 320, 270}, {-0.001f, -0.999f, true, 319, 270},
      {-319.999f, 269.999f, true, 0, 0},
      // Far beyond the grid, in every direction, and no number at all.
      {-1e20f, 0.0f, false, 0, 0},       {1e20f, 0.0f, false, 0, 0},     {0.0f, 1e20f, false, 0, 0},
      {0.0f, -1e20f, false, 0, 0},       {std::nanf(""), 0.0f, false, 0, 0}, {0.0f, std::nanf(""), false, 0, 0},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    // A rectangle of one point writes one cell. The same call is made for outside points, where it
    // must neither write nor fail, even for huge values and NaN.
    Util::UpdateMapPassRange_Trap(c.x, c.y, c.x, c.y, 77);
    // The last argument names an ID to leave out of the test; -1 leaves out none.
    EXPECT_EQ(Util::CheckHitPoint_Trap(c.x, c.y, -1), c.inside);
    EXPECT_EQ(Util::GetHitPointID_Trap(c.x, c.y), c.inside ? 77 : 0);
    if (c.inside) {
      // Get takes the row first, the reverse of the order in PointCase.
      EXPECT_EQ(gm->mapPassTrap->Get(c.row, c.column), 77);
      // Several cases share a cell, such as (0, 0) and (-0, -0), so each one cleans up after
      // itself.
      Util::UpdateMapPassRange_Trap(c.x, c.y, c.x, c.y, 0);
    }
  }
}

TEST_F(GridMapping, RectanglesAreClippedOrRefused) {
  // Right column -10 after the offset: wholly outside.
  Util::UpdateMapPassRange_Fix(-400.0f, 10.0f, -330.0f, -10.0f, 5);
  // The query is far larger than the grid, so a hit would reveal a cell written anywhere.
  EXPECT_FALSE(Util::CheckHitRange_Fix(-2000.0f, 2000.0f, 2000.0f, -2000.0f, -1));
  // Partly outside: columns 0 to 20, rows 260 to 280.
  Util::UpdateMapPassRange_Fix(-400.0f, 10.0f, -300.0f, -10.0f, 5);
  // The rectangle fills 21 by 21 cells with the same ID, yet the list names it once.
  EXPECT_EQ(Util::GetHitRangeIDList_Fix(-2000.0f, 2000.0f, 2000.0f, -2000.0f, -1), Util::IDList{5});
  EXPECT_EQ(Util::GetHitRangeIDList_Fix(-1e20f, 1e20f, 1e20f, -1e20f, -1), Util::IDList{5}) << "clipped, not refused";
  // x = -300 maps to column 20, which is still filled: the cell holding the right edge belongs to
  // the rectangle. The rows below show the same for top and bottom.
  for (int c = 0; c <= 21; ++c) EXPECT_EQ(gm->mapPassFix->Get(270, c), c <= 20 ? 5 : 0) << c;
  EXPECT_EQ(gm->mapPassFix->Get(259, 10), 0);
  EXPECT_EQ(gm->mapPassFix->Get(260, 10), 5);
  EXPECT_EQ(gm->mapPassFix->Get(280, 10), 5);
  EXPECT_EQ(gm->mapPassFix->Get(281, 10), 0);
  // An inverted rectangle is accepted and covers nothing.
  Util::UpdateMapPassRange_Fix(100.0f, -50.0f, 50.0f, -100.0f, 9);
  // Left 100 lies beyond right 50, so no column qualifies. The query covers the whole area between
  // the corners to show that nothing was written.
  EXPECT_FALSE(Util::CheckHitRange_Fix(0.0f, 0.0f, 200.0f, -200.0f, -1));
}

TEST_F(GridMapping, TheFinalStageHasItsOwnMappingAndGrids) {
  // The flag selects the mapping while the grids are separate pointers, so both have to be
  // switched together before a wrapper is called.
  gm->stageEnd = true;
  gm->mapPassPlayer = MapPassEnd::SetMapPassPlayerEnd();
  gm->mapPassFix = MapPassEnd::SetMapPassFixEnd();
  gm->mapPassObject = MapPassEnd::SetMapPassObjectEnd();
  gm->mapPassBObj = MapPassEnd::SetMapPassBObjEnd();
  gm->mapPassTrap = MapPassEnd::SetMapPassTrapEnd();
  gm->mapPassBFloor = MapPassEnd::SetMapPassBFloorEnd();
  EXPECT_EQ(gm->mapPassFix->rows(), 3840);
  EXPECT_EQ(gm->mapPassFix->columns(), 3840);
  // Here the column is x and the row is -y, both starting at 0, so 3839.5 lands in the last of the
  // 3840 cells.
  Util::UpdateMapPassRange_Fix(3839.5f, -3839.5f, 3839.5f, -3839.5f, 3);
  EXPECT_EQ(gm->mapPassFix->Get(3839, 3839), 3);
  // Half a unit left of column 0 and half a unit above row 0 are both outside, although the normal
  // mapping would accept these points.
  EXPECT_FALSE(Util::CheckHitPoint_Fix(-0.5f, -10.0f, -1));
  EXPECT_FALSE(Util::CheckHitPoint_Fix(10.0f, 0.5f, -1));
  // Clipping leaves columns and rows 0 to 5, so (6, 6) is the first free cell on the diagonal.
  Util::UpdateMapPassRange_Fix(-10.0f, 10.0f, 5.0f, -5.0f, 4);
  EXPECT_EQ(gm->mapPassFix->Get(0, 0), 4);
  EXPECT_EQ(gm->mapPassFix->Get(5, 5), 4);
  EXPECT_EQ(gm->mapPassFix->Get(6, 6), 0);
  // This mark is read back below to show that the Trap grid keeps its contents when it is fetched
  // again.
  Util::UpdateMapPassRange_Trap(100.0f, -100.0f, 100.0f, -100.0f, 8);

  // Entering again: the four object grids start empty, Trap and BFloor are taken as they are.
  EXPECT_EQ(MapPassEnd::SetMapPassFixEnd()->Get(3839, 3839), 0);
  EXPECT_EQ(MapPassEnd::SetMapPassTrapEnd()->Get(100, 100), 8);
  // The Trap grid keeps what is written to it, so the mark is wiped here and cannot reach a later
  // user of the grid.
  MapPassEnd::SetMapPassTrapEnd()->Clear();
}

// A cell holds one ID and the last writer wins. The two squares overlap from 5 to 9, so (6, -6)
// reads 301. Writing 0 clears without looking at the owner, which is why the order of writes
// matters when objects share cells.
TEST_F(GridMapping, WritesOverwriteAndClearsWipeWhateverWasThere) {
  Util::UpdateMapPassRange_Object(0.0f, 0.0f, 9.0f, -9.0f, 300);
  Util::UpdateMapPassRange_Object(5.0f, -5.0f, 14.0f, -14.0f, 301);
  EXPECT_EQ(Cell(gm->mapPassObject, 6.0f, -6.0f), 301);
  EXPECT_EQ(Cell(gm->mapPassObject, 1.0f, -1.0f), 300);
  Util::UpdateMapPassRange_Object(0.0f, 0.0f, 20.0f, -20.0f, 0);
  EXPECT_FALSE(Util::CheckHitRange_Object(-50.0f, 50.0f, 50.0f, -50.0f, -1));
}

// Each wrapper writes exactly its layer, and each test wrapper reads exactly its layers.
TEST_F(GridMapping, LayerWrappersTouchExactlyTheirLayers) {
  using Writer = void (*)(float, float, float, float, int32_t);
  // The position in this array has to match the layer number, because the loop uses one index for
  // the writer, for MapPassOfLayer and for the bit in the layer set.
  const Writer writers[6] = {Util::UpdateMapPassRange_Fix, Util::UpdateMapPassRange_Object,
                             Util::UpdateMapPassRange_Trap, Util::UpdateMapPassRange_BObj,
                             Util::UpdateMapPassRange_BFloor, Util::UpdateMapPassRange_Player};
  // Pairs a test wrapper with the layers it is expected to read.
  struct ReadCase {
    const char* name;
    bool (*read)(float, float, float, float, int32_t);
    Util::LayerSet layers;
  };
  const ReadCase reads[] = {
      {"Fix", Util::CheckHitRange_Fix, Util::LAYER_FIX},
      {"Object", Util::CheckHitRange_Object, Util::LAYER_OBJECT},
      {"Trap", Util::CheckHitRange_Trap, Util::LAYER_TRAP},
      {"BObj", Util::CheckHitRange_BObj, Util::LAYER_BOBJ},
      {"BFloor", Util::CheckHitRange_BFloor, Util::LAYER_BFLOOR},
      {"Player", Util::CheckHitRange_Player, Util::LAYER_PLAYER},
      {"FixObject", Util::CheckHitRange_FixObject, Util::LAYER_FIX | Util::LAYER_OBJECT},
      {"ObjectPlayer", Util::CheckHitRange_ObjectPlayer, Util::LAYER_OBJECT | Util::LAYER_PLAYER},
      {"FixObjectPlayer", Util::CheckHitRange_FixObjectPlayer,
       Util::LAYER_FIX | Util::LAYER_OBJECT | Util::LAYER_PLAYER},
      {"FixObjectBFloor", Util::CheckHitRange_FixObjectBFloor,
       Util::LAYER_FIX | Util::LAYER_OBJECT | Util::LAYER_BFLOOR},
      {"FixObjectBFloorPlayer", Util::CheckHitRange_FixObjectBFloorPlayer,
       Util::LAYER_FIX | Util::LAYER_OBJECT | Util::LAYER_BFLOOR | Util::LAYER_PLAYER},
  };
  for (int layer = 0; layer < 6; ++layer) {
    writers[layer](10.0f, -10.0f, 12.0f, -12.0f, 42);
    // The rectangle covers rows 280 to 282 and columns 330 to 332, so (281, 331) is its middle.
    // The other five grids must still be empty there.
    for (int other = 0; other < 6; ++other)
      EXPECT_EQ(gm->MapPassOfLayer(other)->Get(281, 331), other == layer ? 42 : 0) << layer << " " << other;
    for (const ReadCase& r : reads)
      EXPECT_EQ(r.read(0.0f, 0.0f, 20.0f, -20.0f, -1), (r.layers & (1 << layer)) != 0) << r.name << " " << layer;
    // Cleared so that the next round has one filled layer again; a leftover would make wrappers of
    // other layers report hits.
    writers[layer](10.0f, -10.0f, 12.0f, -12.0f, 0);
  }
}

// Hit box, outer strips and inner edges, also with a negative extent.
TEST_F(GridMapping, ObjectRectanglesCoverExactCells) {
  BlockManager& b = Block(16.0f, -16.0f);
  // The block spans x 0 to 32 and y 0 to -32, which is exactly 32 by 32 cells: its right and lower
  // borders belong to the neighbours. The loops go two cells further on each side to catch a
  // spill.
  for (int r = 268; r <= 303; ++r)
    for (int c = 318; c <= 353; ++c)
      EXPECT_EQ(gm->mapPassFix->Get(r, c), (r >= 270 && r <= 301 && c >= 320 && c <= 351) ? b.ID : 0) << r << "," << c;

  // A thin strip: HITSPACE_UP -12 with HITSPACE_DOWN 16 spans y - 16 to y - 12.
  BoxManager& slab = Box(100.0f, -100.0f);
  // The full-size cells go before the extent changes, so that what is found afterwards is the
  // strip alone. Its cells run from -112 to -116, and the four points test half a unit inside and
  // outside each border.
  Util::UpdateMapPassMBclear_Object(&slab);
  slab.HITSPACE_UP = -12.0f;
  Util::UpdateMapPassMB_Object(&slab, -1);
  EXPECT_TRUE(Util::CheckHitRange_Object(100.0f, -112.5f, 100.0f, -112.5f, -1));
  EXPECT_TRUE(Util::CheckHitRange_Object(100.0f, -115.5f, 100.0f, -115.5f, -1));
  EXPECT_FALSE(Util::CheckHitRange_Object(100.0f, -111.5f, 100.0f, -111.5f, -1));
  EXPECT_FALSE(Util::CheckHitRange_Object(100.0f, -116.5f, 100.0f, -116.5f, -1));

  // Directions are coded as -1 left, 1 right, 0 down and 2 up.
  struct StripCase {
    float dir;
    float x, y;  // a cell just outside the block on that side, and one just inside
    float inX, inY;
  };
  const StripCase strips[] = {
      {-1.0f, -0.5f, -16.0f, 0.5f, -16.0f},
      {1.0f, 32.5f, -16.0f, 31.5f, -16.0f},
      {0.0f, 16.0f, -32.5f, 16.0f, -31.5f},
      {2.0f, 16.0f, 0.5f, 16.0f, -0.5f},
  };
  // The probe stands far from the block and lends its ID; its own cells do not reach the strips.
  BoxManager& probe = Box(300.0f, -300.0f);
  for (const StripCase& s : strips) {
    SCOPED_TRACE(s.dir);
    // Outer strip of the block on side dir holds the probe's cell; inner edge the block's own.
    Util::UpdateMapPassRange_Object(s.x, s.y, s.x, s.y, probe.ID);
    // The outer strip sees the probe's cell, and sees nothing once that ID is left out. The inner
    // edge finds the block itself, as -1 does not exclude it.
    EXPECT_TRUE(Util::CheckHitMBdir_Object(&b, s.dir, -1));
    EXPECT_FALSE(Util::CheckHitMBdir_Object(&b, s.dir, probe.ID));
    EXPECT_TRUE(Util::CheckHitMBdirInner_Fix(&b, s.dir, -1));
    Util::UpdateMapPassRange_Object(s.x, s.y, s.x, s.y, 0);
    EXPECT_FALSE(Util::CheckHitMBdir_Object(&b, s.dir, -1));
    // The block's own cells are not part of its outer strip, so an object does not block itself.
    EXPECT_FALSE(Util::CheckHitMBdir_Fix(&b, s.dir, -1));
    // One unit further in the result is reversed: the inner edge finds the cell and the outer
    // strip does not.
    Util::UpdateMapPassRange_Object(s.inX, s.inY, s.inX, s.inY, probe.ID);
    EXPECT_FALSE(Util::CheckHitMBdir_Object(&b, s.dir, -1));
    EXPECT_TRUE(Util::CheckHitMBdirInner_Object(&b, s.dir, -1));
    Util::UpdateMapPassRange_Object(s.inX, s.inY, s.inX, s.inY, 0);
  }
}

TEST_F(GridMapping, UnitMovesSlideTheCells) {
  BoxManager& box = Box(16.0f, -16.0f);
  ASSERT_TRUE(Util::UpdateMapPassMBdirMove_Object(&box, 1.0f, true));
  EXPECT_EQ(box.posX(), 17.0f);
  // One step to the right frees the column at x 0 and takes the one at x 32.
  EXPECT_EQ(Cell(gm->mapPassObject, 0.5f, -10.0f), 0);
  EXPECT_EQ(Cell(gm->mapPassObject, 32.5f, -10.0f), box.ID);
  EXPECT_TRUE(Util::CheckHitMB_Object(&box, -1));

  // A block in the column ahead refuses the checked move and nothing changes.
  BlockManager& b = Block(66.0f, -16.0f);
  // From 17 the box needs 17 steps to 34, where its right side at 50 meets the block's left side.
  for (int i = 0; i < 17; ++i) ASSERT_TRUE(Util::UpdateMapPassMBdirMove(&box, 1.0f, true));
  EXPECT_EQ(box.posX(), 34.0f);
  EXPECT_FALSE(Util::UpdateMapPassMBdirMove(&box, 1.0f, true));
  EXPECT_EQ(box.posX(), 34.0f);
  // The cells on either side of x = 50 keep their owners, so the refused move wrote to neither
  // layer.
  EXPECT_EQ(Cell(gm->mapPassFix, 50.5f, -10.0f), b.ID);
  EXPECT_EQ(Cell(gm->mapPassObject, 49.5f, -10.0f), box.ID);

  // Downwards a floating floor blocks; sideways and upwards it does not.
  BoxManager& b2 = Box(200.0f, -100.0f);
  auto& floor = Place<FloatFloorManager>("floatFloor", TYPE::FLOAT_FLOOR, 200.0f, -132.0f);
  EXPECT_FALSE(Util::UpdateMapPassMBdirMove(&b2, 0.0f, true));
  // Clear, move, register: the cells are cleared at the old position and written at the new one.
  // The floor then stands directly to the right of the box.
  Util::UpdateMapPassMBclear_BFloor(&floor);
  floor.SetPosition(232.0f, -100.0f, 0.0f);
  Util::UpdateMapPassMB_BFloor(&floor, -1);
  EXPECT_TRUE(Util::UpdateMapPassMBdirMove(&b2, 1.0f, true));

  // Types without a layer are neither moved nor re-registered.
  auto& item = Place<StageItemManager>("stageItem", TYPE::STAGE_ITEM, 400.0f, -100.0f);
  EXPECT_FALSE(Util::UpdateMapPassMBdirMove(&item, 1.0f, false));
  EXPECT_EQ(item.posX(), 400.0f);
  item.SetPosition(410.0f, -100.0f, 0.0f);
  Util::UpdateMapPass(&item, 400.0f, -100.0f);
  // The area covers the old and the new position in all six layers, so a registration in any of
  // them would show.
  EXPECT_TRUE(Util::GetHitRangeIDList_FixObjectTrapBObjBFloorPlayer(380.0f, -80.0f, 430.0f, -120.0f, -1).empty());
}

TEST_F(GridMapping, ReRegistrationAfterAFreeMove) {
  BoxManager& box = Box(100.0f, -100.0f);
  box.SetPosition(110.0f, -95.0f, 0.0f);
  // The old position has to be passed in, since the box already holds the new one. Its old cells
  // have to be cleared before the new ones are written; the other way round, the overlap checked
  // below would end up empty.
  Util::UpdateMapPass(&box, 100.0f, -100.0f);
  EXPECT_EQ(Cell(gm->mapPassObject, 84.5f, -115.5f), 0);
  EXPECT_EQ(Cell(gm->mapPassObject, 100.0f, -100.0f), box.ID);  // in both boxes: keeps the ID
  EXPECT_EQ(Cell(gm->mapPassObject, 125.5f, -79.5f), box.ID);
  EXPECT_EQ(Cell(gm->mapPassObject, 126.5f, -100.0f), 0);
}

}  // namespace

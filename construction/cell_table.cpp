#include "construction/cell_table.hpp"

#include <algorithm>
#include <array>

namespace construction {

namespace {

constexpr HitSpace H(float up, float down, float left, float right) { return {up, down, left, right}; }
constexpr HitSpace FULL = H(16, 16, 16, 16);

constexpr float BLOCK_WEIGHT = 999.0f;
constexpr float THIN_DURABILITY = 50.0f;
constexpr float END_DURABILITY = 30.0f;
constexpr float FLOOR_DURABILITY = 50.0f;

constexpr ObjectRecipe Block(ImageSet set, int image, HitSpace hit, DebrisSet debris, float dx = 0, float dy = 0) {
  ObjectRecipe p;
  p.kind = CellKind::Block;
  p.dx = dx;
  p.dy = dy;
  p.variant = set == ImageSet::Pillar ? Variant::BlockPillar : set == ImageSet::End ? Variant::BlockEnd : Variant::BlockStone;
  p.imageSet = set;
  p.imageIndex = image;
  p.hit = hit;
  p.weight = BLOCK_WEIGHT;
  p.debris = debris;
  p.breakSound = BreakSound::BreakObj;
  return p;
}
constexpr ObjectRecipe Stone(int image, HitSpace hit, DebrisSet debris, float dx = 0, float dy = 0) {
  return Block(ImageSet::Basic, image, hit, debris, dx, dy);
}
constexpr ObjectRecipe Durable(ObjectRecipe p, float durability) {
  p.durability = durability;
  return p;
}
// Thin breakable slab along the bottom of the chip (the shape of code 58).
constexpr ObjectRecipe BottomSlab() {
  return Durable(Stone(36, H(16, -12, 16, 16), DebrisSet::BasicThin, 0, -28), THIN_DURABILITY);
}
constexpr ObjectRecipe LBlock(int image, HitSpace first, HitSpace second) {
  ObjectRecipe p = Stone(image, first, DebrisSet::BasicTwoThird);
  p.secondHit = second;
  return p;
}

constexpr ObjectRecipe Box(bool vase, float dx, float dy) {
  ObjectRecipe p;
  p.kind = CellKind::Box;
  p.dx = dx;
  p.dy = dy;
  p.variant = vase ? Variant::Vase : Variant::IronVase;
  p.imageSet = ImageSet::Sprites;
  p.imageIndex = vase ? 3 : 4;
  p.canBreak = vase;
  p.debris = vase ? DebrisSet::Vase : DebrisSet::IronVase;
  p.breakSound = vase ? BreakSound::BreakVase : BreakSound::BreakIron;
  return p;
}
constexpr ObjectRecipe Vase(float dx = 0, float dy = 0) { return Box(true, dx, dy); }
constexpr ObjectRecipe IronVase(float dx = 0, float dy = 0) { return Box(false, dx, dy); }

constexpr ObjectRecipe Needle(Mount mount, float turn, int image, HitSpace hit) {
  ObjectRecipe p;
  p.kind = CellKind::Trap;
  p.variant = Variant::Needle;
  p.mount = mount;
  p.turn = turn;
  p.imageSet = ImageSet::Sprites;
  p.imageIndex = image;
  p.hit = hit;
  p.debris = DebrisSet::Own;
  p.breakSound = BreakSound::BreakObj;
  return p;
}

// A floor spanning half the chip's width throws the small debris.
constexpr ObjectRecipe Floor(int image, HitSpace hit, float dy = 0) {
  ObjectRecipe p;
  p.kind = CellKind::FloatFloor;
  p.dy = dy;
  p.imageSet = ImageSet::Sprites;
  p.imageIndex = image;
  p.hit = hit;
  p.weight = 0.0f;
  p.durability = FLOOR_DURABILITY;
  p.debris = hit.left == 16 && hit.right == 16 ? DebrisSet::Own : DebrisSet::FloorMini;
  p.breakSound = BreakSound::BreakObj;
  return p;
}
// Platforms: one unit at the top, at y + 5 to y + 6 (upper), or at y - 6 to y - 5 (lower).
constexpr HitSpace TOP = H(16, -15, 16, 16);
constexpr HitSpace TOP_RIGHT = H(16, -15, 0, 16);
constexpr HitSpace TOP_LEFT = H(16, -15, 16, 0);
constexpr HitSpace UPPER = H(6, -5, 16, 16);
constexpr HitSpace UPPER_RIGHT = H(6, -5, 0, 16);
constexpr HitSpace UPPER_LEFT = H(6, -5, 16, 0);
constexpr HitSpace LOWER = H(-5, 6, 16, 16);
constexpr HitSpace LOWER_RIGHT = H(-5, 6, 0, 16);
constexpr HitSpace LOWER_LEFT = H(-5, 6, 16, 0);
constexpr HitSpace FLOOR_SHAPES[24] = {
    TOP, TOP, TOP, TOP, TOP_RIGHT, TOP_LEFT,                              // 600 to 605
    UPPER, UPPER, UPPER, UPPER, UPPER_RIGHT, UPPER_LEFT,                  // 606 to 611
    LOWER, LOWER, LOWER, LOWER, LOWER_RIGHT, LOWER_LEFT,                  // 612 to 617
    TOP_RIGHT, TOP_LEFT, UPPER_RIGHT, UPPER_LEFT, LOWER_RIGHT, LOWER_LEFT,  // 618 to 623
};

constexpr ObjectRecipe Goal(Variant variant, ImageSet set, int image, HitSpace hit, float dy = 0) {
  ObjectRecipe p;
  p.kind = CellKind::Goal;
  p.dy = dy;
  p.variant = variant;
  p.imageSet = set;
  p.imageIndex = image;
  p.hit = hit;
  return p;
}
constexpr ObjectRecipe NextStageGoal(Variant variant, ImageSet set) {
  ObjectRecipe p = Goal(variant, set, 0, H(48, 16, 16, 16));
  p.onGrid = false;
  p.lightEffect = true;
  return p;
}

constexpr ObjectRecipe Player(float dy, bool faceLeft) {
  ObjectRecipe p;
  p.kind = CellKind::Player;
  p.dy = dy;
  p.hit = H(11, 16, 7, 7);
  p.weight = 5.0f;
  p.faceLeft = faceLeft;
  return p;
}

constexpr CellRecipe Cell(int32_t code, ObjectRecipe a) { return {code, 1, {a, {}, {}}}; }
constexpr CellRecipe Cell(int32_t code, ObjectRecipe a, ObjectRecipe b) { return {code, 2, {a, b, {}}}; }
constexpr CellRecipe Cell(int32_t code, ObjectRecipe a, ObjectRecipe b, ObjectRecipe c) { return {code, 3, {a, b, c}}; }

using D = DebrisSet;
using I = ImageSet;

constexpr CellRecipe FIXED_CELLS[] = {
    // Blocks: one a cell.
    Cell(1, Stone(0, FULL, D::BasicFull)),
    Cell(2, Stone(1, H(6, 16, 16, 16), D::BasicTwoThird)),
    Cell(3, Stone(2, H(-5, 16, 16, 16), D::BasicOneThird)),
    Cell(4, Stone(3, H(16, -5, 16, 16), D::BasicOneThird)),
    Cell(5, Stone(4, H(16, 5, 16, 16), D::BasicTwoThird)),
    Cell(6, Stone(5, H(6, 5, 16, 16), D::BasicOneThird)),
    Cell(7, Stone(6, H(16, 0, 16, 16), D::BasicHalf)),
    Cell(8, Stone(7, H(0, 16, 16, 16), D::BasicHalf)),
    Cell(9, Stone(8, H(16, 16, 16, 0), D::BasicHalf)),
    Cell(10, Stone(9, H(16, 16, 0, 16), D::BasicHalf)),
    Cell(11, Stone(10, H(16, 0, 16, 0), D::BasicHalfHalf)),
    Cell(12, Stone(11, H(16, 0, 0, 16), D::BasicHalfHalf)),
    Cell(13, Stone(12, H(0, 16, 16, 0), D::BasicHalfHalf)),
    Cell(14, Stone(13, H(0, 16, 0, 16), D::BasicHalfHalf)),
    Cell(15, Stone(14, H(16, -5, 16, 0), D::BasicOneSixth)),
    Cell(16, Stone(15, H(16, -5, 0, 16), D::BasicOneSixth)),
    Cell(17, Stone(16, H(-5, 16, 16, 0), D::BasicOneSixth)),
    Cell(18, Stone(17, H(-5, 16, 0, 16), D::BasicOneSixth)),
    Cell(19, Stone(18, H(6, 5, 16, 0), D::BasicOneSixth)),
    Cell(20, Stone(19, H(6, 5, 0, 16), D::BasicOneSixth)),
    Cell(21, Stone(20, H(-9, 16, 16, 0), D::BasicMini)),
    Cell(22, Stone(21, H(-9, 16, 0, 16), D::BasicMini)),
    Cell(23, Stone(22, FULL, D::BasicFull)),
    Cell(24, Stone(23, FULL, D::BasicMultiSwitchFull)),
    Cell(25, Stone(25, H(16, 0, 16, 16), D::BasicMultiSwitchHalf)),
    Cell(26, Stone(26, H(8, 8, 8, 8), D::BasicHalfHalf)),
    Cell(30, Block(I::Pillar, 0, FULL, D::BasicFull)),
    Cell(31, Block(I::Pillar, 1, FULL, D::BasicFull)),
    Cell(32, Block(I::Pillar, 2, FULL, D::BasicFull)),
    Cell(33, Block(I::Pillar, 3, FULL, D::BasicFull)),
    Cell(34, Stone(27, H(16, 16, -2, 16), D::BasicHalf)),
    Cell(35, Stone(28, H(16, 16, 16, 2), D::BasicHalf)),
    Cell(36, Stone(6, H(16, 0, 16, 16), D::BasicHalf), Stone(7, H(0, 16, 16, 16), D::BasicHalf)),
    Cell(37, Stone(29, H(16, 16, 7, 16), D::BasicTwoThird), Stone(29, H(16, 16, 7, 16), D::BasicTwoThird, -23)),
    Cell(38, Stone(30, FULL, D::BasicFull)),
    Cell(39, Stone(31, H(16, 16, 16, -4), D::BasicOneThird)),
    Cell(40, Durable(Block(I::End, 0, FULL, D::End), END_DURABILITY)),
    Cell(41, Stone(32, H(16, 16, -8, 16), D::BasicOneThird)),
    Cell(42, Stone(27, H(16, 16, -2, 16), D::BasicHalf, -18)),
    Cell(43, Stone(28, H(16, 16, 16, 2), D::BasicHalf, 14)),
    Cell(44, Stone(33, H(0, 16, -2, 16), D::BasicHalfHalf, -18)),
    Cell(45, Stone(8, H(88, 16, 16, 0), D::BasicHalf)),
    Cell(46, Stone(8, H(16, 16, 16, 0), D::BasicHalf), Stone(11, H(16, 0, 0, 16), D::BasicHalfHalf)),
    Cell(47, Durable(Stone(34, H(16, -11, 16, 0), D::BasicThin), THIN_DURABILITY)),
    Cell(48, Stone(9, H(16, 16, 0, 16), D::BasicHalf),
         Durable(Stone(34, H(16, -11, 16, 0), D::BasicThin), THIN_DURABILITY)),
    Cell(49, LBlock(35, H(16, 16, 16, 0), H(0, 16, 0, 16))),
    Cell(50, Durable(Stone(36, H(16, -12, 16, 16), D::BasicThin), THIN_DURABILITY)),
    Cell(51, Stone(31, H(16, 16, 16, -4), D::BasicOneThird, 20)),
    Cell(52, Stone(37, H(16, -7, 16, 16), D::BasicOneThird)),
    Cell(53, BottomSlab(), Stone(8, H(16, 16, 16, 0), D::BasicHalf, 0, 4)),
    Cell(54, Stone(38, H(16, 12, 16, 16), D::BasicFull)),
    Cell(55, LBlock(39, H(16, 16, 16, 0), H(16, 0, 0, 16))),
    Cell(56, Stone(29, H(16, 16, 7, 16), D::BasicTwoThird)),
    Cell(57, Stone(6, H(16, 0, 16, 16), D::BasicHalf), Stone(12, H(0, 16, 16, 0), D::BasicHalfHalf)),
    Cell(58, BottomSlab()),
    Cell(59, Stone(40, H(16, 12, 16, 0), D::BasicHalf)),
    Cell(60, Stone(40, H(16, 12, 16, 0), D::BasicHalf), BottomSlab()),
    Cell(61, Stone(3, H(252, -5, 16, 16), D::BasicOneThird)),
    Cell(62, Stone(0, H(252, 16, 16, 16), D::BasicFull)),
    Cell(63, Stone(41, H(16, 13, -8, 16), D::BasicOneThird)),

    // Vases and iron vases.
    Cell(300, Vase()),
    Cell(301, IronVase()),
    Cell(302, IronVase(0, 4), IronVase(0, 36), IronVase(0, 68)),  // a stack, bottom first
    Cell(303, IronVase(16, 0)),
    Cell(304, Vase(0, -16)),
    Cell(305, IronVase(0, -10)),
    Cell(306, IronVase(0, -16)),
    Cell(307, IronVase(0, -21)),

    // Needles: a strip 4 deep along the mounting side; the hit space is already turned.
    Cell(500, Needle(Mount::Bottom, 0, 0, H(-12, 16, 16, 16))),
    Cell(501, Needle(Mount::Top, 180, 0, H(16, -12, 16, 16))),
    Cell(502, Needle(Mount::Right, 90, 0, H(16, 16, -12, 16))),
    Cell(503, Needle(Mount::Left, -90, 0, H(16, 16, 16, -12))),
    Cell(504, Needle(Mount::Bottom, 0, 3, H(4, 0, 16, 16)), Stone(7, H(0, 16, 16, 16), D::BasicHalf)),
    Cell(505, Needle(Mount::Bottom, 0, 0, H(-12, 16, 16, 16)), IronVase()),
    Cell(506, Needle(Mount::Bottom, 0, 4, H(-12, 16, 16, 0))),

    // Floating floors 600 to 623 come from FLOOR_SHAPES; these reuse their images.
    Cell(630, Floor(21, UPPER_LEFT), Stone(9, H(16, 16, 0, 16), D::BasicHalf)),
    Cell(631, Floor(19, TOP_LEFT), Stone(9, H(16, 16, 0, 16), D::BasicHalf)),
    Cell(632, Floor(0, TOP, -16)),
    Cell(633, Floor(19, TOP_LEFT, -16)),
    Cell(634, Floor(2, TOP), BottomSlab()),
    Cell(635, Floor(3, TOP), BottomSlab()),

    // Goals.
    Cell(9800, [] {
      ObjectRecipe p = Goal(Variant::GoalNormal, I::Sprites, 0, H(0, 16, 3, 3));
      p.debris = D::Own;
      p.breakSound = BreakSound::BreakObj;
      return p;
    }()),
    Cell(9801, NextStageGoal(Variant::GoalNextSecondStage, I::NextSecondStage)),
    Cell(9802, NextStageGoal(Variant::GoalNextEndStage, I::NextEndStage)),
    Cell(9803, [] {
      ObjectRecipe p = Goal(Variant::GoalEnd, I::Clear, 0, H(1, 0, 10, 10), -16);
      p.onGrid = false;
      return p;
    }()),
    Cell(9804, Goal(Variant::Keep, I::Sprites, 1, H(0, 16, 3, 3))),

    // Player starts.
    Cell(9996, Player(-21, false)),  // feet on a lower floating floor in the chip below
    Cell(9997, Player(160, false)),  // five chips up: falls into the stage
    Cell(9998, Player(0, true)),
    Cell(9999, Player(0, false)),
};

constexpr auto BuildTable() {
  constexpr size_t FIXED = std::size(FIXED_CELLS);
  std::array<CellRecipe, FIXED + 24> table{};
  size_t n = 0;
  for (const CellRecipe& c : FIXED_CELLS) {
    if (c.code == 630)
      for (int i = 0; i < 24; ++i) table[n++] = Cell(600 + i, Floor(i, FLOOR_SHAPES[i]));
    table[n++] = c;
  }
  return table;
}

constexpr auto CELLS = BuildTable();

// One row a code, ascending, so that FindCell can search.
static_assert(std::adjacent_find(CELLS.begin(), CELLS.end(), [](const CellRecipe& a, const CellRecipe& b) {
                return a.code >= b.code;
              }) == CELLS.end());

}  // namespace

const CellRecipe* FindCell(int32_t code) {
  auto it = std::lower_bound(CELLS.begin(), CELLS.end(), code,
                             [](const CellRecipe& c, int32_t v) { return c.code < v; });
  return it != CELLS.end() && it->code == code ? &*it : nullptr;
}

std::span<const CellRecipe> AllCells() { return CELLS; }

}  // namespace construction

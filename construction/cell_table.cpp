/*
 * Turns a layout cell code into the recipes of up to three objects, using a table computed at
 * compile time. Small constexpr helpers start from a default recipe and set the fields their sort
 * of object needs; the rows in FIXED_CELLS combine the results, and BuildTable merges in the 24
 * floating floors. The finished table must ascend by code, because the lookup is a binary search
 * that hands out pointers into it. The big battery functions are the part that works on a live
 * object, reached through a row's setUp pointer.
 */
#include "construction/cell_table.hpp"

#include <algorithm>
#include <array>

#include "world/kinds/laser_big_battery_manager.hpp"

namespace construction {

namespace {

using S = ManagerBase::SUB_TYPE;
using M = ManagerBase::MOVE_STATE;

// The four numbers are distances from the object's centre, so a negative one moves that edge past
// the centre. H(-5, 16, 16, 16) has its top 5 below the centre and its bottom 16 below, which
// makes it 11 tall.
constexpr HitSpace H(float up, float down, float left, float right) { return {up, down, left, right}; }
constexpr HitSpace FULL = H(16, 16, 16, 16);

constexpr float BLOCK_WEIGHT = 999.0f;
constexpr float THIN_DURABILITY = 50.0f;
constexpr float END_DURABILITY = 30.0f;
constexpr float FLOOR_DURABILITY = 50.0f;
constexpr float PEDESTAL_DURABILITY = 500.0f;  // the toughest thing the player digs through
constexpr float LIFT_PUSH_POWER = 999.0f;      // no limit: a lift moves a chain of any weight

constexpr ObjectRecipe Block(ImageSet set, int image, HitSpace hit, DebrisSet debris, float dx = 0, float dy = 0) {
  ObjectRecipe p;
  p.kind = CellKind::Block;
  p.dx = dx;
  p.dy = dy;
  p.subType = set == ImageSet::Pillar ? S::BLOCK_PILLAR : set == ImageSet::End ? S::BLOCK_END : S::BLOCK_STONE;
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
  // Unshifted, the shape lies 12 to 16 above the centre, as in code 50. The shift of -28 brings it
  // to -16 to -12, the lowest 4 units of the cell.
  return Durable(Stone(36, H(16, -12, 16, 16), DebrisSet::BasicThin, 0, -28), THIN_DURABILITY);
}
// An L: the grid holds the two parts, the record the whole chip.
constexpr HitSpace L_49[] = {H(16, 16, 16, 0), H(0, 16, 0, 16)};
constexpr HitSpace L_55[] = {H(16, 16, 16, 0), H(16, 0, 0, 16)};
constexpr ObjectRecipe LBlock(int image, std::span<const HitSpace> parts) {
  // Registering each part by itself leaves the missing quarter of the chip free: the upper right
  // one for L_49, the lower right one for L_55. The span does not own its parts, so they must be
  // arrays that live as long as the table.
  ObjectRecipe p = Stone(image, parts[0], DebrisSet::BasicTwoThird);
  p.registrations = parts;
  p.finalHit = FULL;
  return p;
}

constexpr ObjectRecipe Box(bool vase, float dx, float dy) {
  ObjectRecipe p;
  p.kind = CellKind::Box;
  p.dx = dx;
  p.dy = dy;
  p.subType = vase ? S::BOX_VASE : S::BOX_VASE_IRON;
  p.imageSet = ImageSet::Sprites;
  p.imageIndex = vase ? 3 : 4;
  p.canBreak = vase;
  p.debris = vase ? DebrisSet::Vase : DebrisSet::IronVase;
  p.breakSound = vase ? BreakSound::BreakVase : BreakSound::BreakIron;
  return p;
}
constexpr ObjectRecipe Vase(float dx = 0, float dy = 0) { return Box(true, dx, dy); }
constexpr ObjectRecipe IronVase(float dx = 0, float dy = 0) { return Box(false, dx, dy); }

constexpr ObjectRecipe Needle(Mount mount, float rotation, int image, HitSpace hit) {
  ObjectRecipe p;
  p.kind = CellKind::Trap;
  p.subType = S::TRAP_NEEDLE;
  p.mount = mount;
  p.rotation = rotation;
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
  // Both sides must reach 16 to count as full width: TOP keeps the record's own debris, while
  // TOP_LEFT, with 0 on the right, gets the small set.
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
// The position in this list is both the code's distance from 600 and the image index, so entries
// cannot be reordered freely. Entry 18 repeats the shape of entry 4 but is drawn with image 18
// under code 618.
constexpr HitSpace FLOOR_SHAPES[24] = {
    TOP, TOP, TOP, TOP, TOP_RIGHT, TOP_LEFT,                              // 600 to 605
    UPPER, UPPER, UPPER, UPPER, UPPER_RIGHT, UPPER_LEFT,                  // 606 to 611
    LOWER, LOWER, LOWER, LOWER, LOWER_RIGHT, LOWER_LEFT,                  // 612 to 617
    TOP_RIGHT, TOP_LEFT, UPPER_RIGHT, UPPER_LEFT, LOWER_RIGHT, LOWER_LEFT,  // 618 to 623
};

constexpr ObjectRecipe Goal(std::optional<S> subType, ImageSet set, int image, HitSpace hit, float dy = 0) {
  ObjectRecipe p;
  p.kind = CellKind::Goal;
  p.dy = dy;
  p.subType = subType;
  p.imageSet = set;
  p.imageIndex = image;
  p.hit = hit;
  return p;
}
constexpr ObjectRecipe NextStageGoal(S subType, ImageSet set) {
  ObjectRecipe p = Goal(subType, set, 0, H(48, 16, 16, 16));
  p.onGrid = false;
  p.lightEffect = true;
  return p;
}

// The body is 27 tall and 14 wide, with its feet 16 below the centre. Code 9996 uses dy -21, so
// the feet come to -37; the chip below is centred at -32 and a lower floor's top is 5 under that,
// also -37.
constexpr ObjectRecipe Player(float dy, bool faceLeft) {
  ObjectRecipe p;
  p.kind = CellKind::Player;
  p.dy = dy;
  p.hit = H(11, 16, 7, 7);
  p.weight = 5.0f;
  p.faceLeft = faceLeft;
  return p;
}

// Colour switches lie 6 units tall on the bottom of their cell; the half block under a raised
// one is coloured like them.
constexpr ObjectRecipe Switch(S colour, int image, DebrisSet debris, float dy = 0) {
  // The hit space spans 10 to 16 below the centre. Raising the switch by 16 brings its underside
  // to the cell's centre line, exactly the top of the half block from SwitchBlock, so the shift
  // and that block's height have to change together.
  ObjectRecipe p;
  p.kind = CellKind::MultiSwitch;
  p.dy = dy;
  p.subType = colour;
  p.imageSet = ImageSet::Sprites;
  p.imageIndex = image;
  p.masked = true;
  p.hit = H(-10, 16, 6, 6);
  p.weight = 0.0f;
  p.debris = debris;
  return p;
}
constexpr ObjectRecipe SwitchBlock() { return Stone(24, H(0, 16, 16, 16), DebrisSet::BasicMultiSwitchHalf); }

constexpr ObjectRecipe Door(S needs, int image) {
  ObjectRecipe p;
  p.kind = CellKind::MultiSwitchDoor;
  p.subType = needs;
  p.imageSet = ImageSet::Sprites;
  p.imageIndex = image;
  p.masked = true;
  p.weight = 0.0f;
  p.breakSound = BreakSound::BreakObj;
  return p;
}

// Direction floors start passable: their behind-the-objects image, on BObj.
constexpr ObjectRecipe DirFloor(CellKind kind) {
  ObjectRecipe p;
  p.kind = kind;
  p.imageSet = ImageSet::Sprites;
  p.imageIndex = 1;
  p.sortingLayer = "BehindObject";
  p.sortingOrder = 10;
  p.debris = DebrisSet::Own;
  p.breakSound = BreakSound::BreakObj;
  return p;
}

constexpr ObjectRecipe CollapseFull() {
  ObjectRecipe p;
  p.kind = CellKind::CollapseFloor;
  p.imageSet = ImageSet::Sprites;
  p.debris = DebrisSet::Own;
  p.breakSound = BreakSound::BreakObj;
  return p;
}
// A 16 x 16 tile draws and breaks from the mini sets, swapped in for its own.
constexpr ObjectRecipe CollapseMini(float dx, float dy) {
  // Starting from the full tile keeps image 0 and the Own debris, which mean the mini pictures
  // once the sets are swapped. Offsets of 8 put the tile in one quarter of the cell: dx -8 and dy
  // 8 cover x -16 to 0 and y 0 to 16.
  ObjectRecipe p = CollapseFull();
  p.dx = dx;
  p.dy = dy;
  p.subType = S::COLLAPSE_FLOOR_MINI;
  p.swap = SetSwap::CollapseMini;
  p.hit = H(8, 8, 8, 8);
  return p;
}

// A plain kind shown with image 0 of its own set.
constexpr ObjectRecipe Plain(CellKind kind, DebrisSet debris = DebrisSet::Keep, BreakSound sound = BreakSound::Keep) {
  // Hit space, weight and the other optional fields stay empty here, and callers add what they
  // need afterwards. Empty is not zero: it means the row has no say about that field, so the
  // template's value stands.
  ObjectRecipe p;
  p.kind = kind;
  p.imageSet = ImageSet::Sprites;
  p.debris = debris;
  p.breakSound = sound;
  return p;
}

// Small laser mountings; the hit space already describes the mounted battery.
struct LaserMount {
  Mount mount;
  float rotation;
  std::optional<Scale> scale;
  HitSpace hit;
};
constexpr Scale MIRROR_X{-1, 1};
constexpr Scale MIRROR_Y{1, -1};
constexpr LaserMount ON_FLOOR{Mount::Bottom, 0, std::nullopt, H(3, 16, 5, 6)};
// Turning the floor mount by 180 degrees swaps 3 and 16 between up and down, but would also swap
// the sides 5 and 6. The mirror undoes that second swap, which is why the hit space still reads 5
// left and 6 right.
constexpr LaserMount ON_CEILING{Mount::Top, 180, MIRROR_X, H(16, 3, 5, 6)};
constexpr LaserMount ON_RIGHT_WALL{Mount::Right, 90, MIRROR_X, H(5, 6, 3, 16)};
constexpr LaserMount ON_LEFT_WALL{Mount::Left, -90, std::nullopt, H(5, 6, 16, 3)};

// The offset slides the laser along its mounting side or lifts it onto something. In code 1118, dy
// 4 puts the underside at 4 - 16 = -12, exactly the top of the bottom slab. In code 1115 the two
// lasers cover x -13 to -2 and 7 to 18, so they do not touch.
constexpr ObjectRecipe LittleLaser(const LaserMount& m, float dx = 0, float dy = 0) {
  ObjectRecipe p = Plain(CellKind::LaserLittleBattery, DebrisSet::Own, BreakSound::BreakLaserLittleBattery);
  p.dx = dx;
  p.dy = dy;
  p.subType = S::LASER_LITTLE_BATTERY_VER_NORMAL;
  p.mount = m.mount;
  p.rotation = m.rotation;
  p.scale = m.scale;
  p.hit = m.hit;
  return p;
}
// The second version stands on the floor and faces one way.
constexpr ObjectRecipe LittleLaserTwo(bool facesLeft, float left, float right, float dx = 0) {
  ObjectRecipe p =
      Plain(CellKind::LaserLittleBattery, DebrisSet::LaserLittleTwo, BreakSound::BreakLaserLittleBatteryVerTwo);
  p.dx = dx;
  p.subType = S::LASER_LITTLE_BATTERY_VER_TWO;
  p.mount = Mount::Bottom;
  p.imageSet = ImageSet::Sprites2;
  // Scale, turn and dir all follow from the one flag, so picture and facing stay in step. The hit
  // sides do not follow it: the caller swaps them by hand, as code 1112 passes 11 and 16 and code
  // 1113 passes 16 and 11.
  if (facesLeft) p.scale = MIRROR_X;
  p.turn = facesLeft;
  p.dir = facesLeft ? -1.0f : 1.0f;
  p.hit = H(3, 16, left, right);
  return p;
}

// Rotation, mirror, turn and direction describe one orientation and have to be chosen as a
// matching set. Horizontal beams take dir -1 or 1, vertical ones 0 or 2. Most rows need no setUp
// and leave it null.
constexpr ObjectRecipe BigLaser(S beam, float rotation, std::optional<Scale> scale, bool turn, float dir,
                                KindSetUp setUp = nullptr) {
  ObjectRecipe p = Plain(CellKind::LaserBigBattery, DebrisSet::Own, BreakSound::BreakIron);
  p.subType = beam;
  p.rotation = rotation;
  p.scale = scale;
  p.turn = turn;
  p.dir = dir;
  p.setUp = setUp;
  return p;
}

// The cast is not checked at run time, so functions that use it may be named only in rows of kind
// LaserBigBattery; on a record of another type the behaviour would be undefined.
LaserBigBatteryManager& BigBattery(ManagerBase& mb) { return static_cast<LaserBigBatteryManager&>(mb); }

void Timings(LaserBigBatteryManager& b, int32_t chargeOneStart, int32_t interval1, int32_t interval2,
             int32_t shotInterval, int32_t chargeEndWait) {
  b.chargeOneStart = chargeOneStart;
  b.interval1 = interval1;
  b.interval2 = interval2;
  b.shotInterval = shotInterval;
  b.chargeEndWait = chargeEndWait;
}

// A reversing lift around the point it was placed at; limits in units from there.
struct LiftPath {
  M moveState;
  float liftDir;
  float limitUp, limitDown, limitLeft, limitRight;
  int32_t normalLiftSpeed, shotLiftSpeed;
};
void Lift(LaserBigBatteryManager& b, const LiftPath& path) {
  b.moveState = path.moveState;
  b.liftFlag = true;
  b.liftReverseFlag = true;
  b.pushPower = LIFT_PUSH_POWER;
  b.liftDir = path.liftDir;
  // The neutral point is read from the object itself, so its position must be set before setUp is
  // called, or the limits would be measured from wherever it stood before.
  b.neutralX = b.posX();
  b.neutralY = b.posY();
  b.limitUp = path.limitUp;
  b.limitDown = path.limitDown;
  b.limitLeft = path.limitLeft;
  b.limitRight = path.limitRight;
  b.normalLiftSpeed = path.normalLiftSpeed;
  b.shotLiftSpeed = path.shotLiftSpeed;
  b.liftSpeed = b.normalLiftSpeed;
}

void Battery1203(ManagerBase& mb) { BigBattery(mb).shotInterval = 96; }
void Battery1204(ManagerBase& mb) {
  // The values follow the member order of LiftPath: upwards first with direction code 2, limits of
  // 224 units (seven chips) up and 47 down, then speeds of 2 and 1.
  Lift(BigBattery(mb), {M::UP, 2, 224, 47, 0, 0, 2, 1});
  Timings(BigBattery(mb), 20, 46, 8, 272, 8);
}
void Battery1207(ManagerBase& mb) {
  // Direction code -1 goes with LEFT. With 256 to the left and 0 to the right, the placing point
  // is the right end of an eight-chip path, so the first move has to be leftwards.
  Lift(BigBattery(mb), {M::LEFT, -1, 0, 0, 256, 0, 1, 1});
  Timings(BigBattery(mb), 10, 24, 104, 172, 77);
}
void Battery1208(ManagerBase& mb) {
  Lift(BigBattery(mb), {M::LEFT, -1, 0, 0, 288, 0, 1, 1});
  Timings(BigBattery(mb), 26, 40, 96, 176, 104);
}
void Battery1209(ManagerBase& mb) { Timings(BigBattery(mb), 50, 40, 96, 176, 80); }

// Items bob around where they are placed; image is the first of the item's pair.
constexpr ObjectRecipe Item(S what, int image, float dx = 0, float dy = 0) {
  ObjectRecipe p = Plain(CellKind::StageItem);
  p.dx = dx;
  p.dy = dy;
  p.subType = what;
  p.imageIndex = image;
  p.hit = H(10, 10, 10, 10);
  return p;
}

// The arm punches out along `dir`; the box recoils the opposite way.
constexpr ObjectRecipe Punching(S axis, int image, bool turn, float dir, float liftDir) {
  // Neither direction is derived from the other, so the caller must pass opposites: 1 with -1
  // sideways, 2 with 0 up and down. The big battery lifts use the same codes, where 2 goes with
  // M::UP.
  ObjectRecipe p = Plain(CellKind::PunchingBox, DebrisSet::Own, BreakSound::BreakObj);
  p.subType = axis;
  p.imageIndex = image;
  p.turn = turn;
  p.dir = dir;
  p.liftDir = liftDir;
  return p;
}

constexpr ObjectRecipe KeyBox(bool yellow, float dx = 0, float dy = 0) {
  ObjectRecipe p = Plain(CellKind::KeyBox, yellow ? DebrisSet::KeyYellow : DebrisSet::KeyRed, BreakSound::BreakKeyBox);
  p.dx = dx;
  p.dy = dy;
  p.subType = yellow ? S::KEY_BOX_YELLOW : S::KEY_BOX_RED;
  p.imageIndex = yellow ? 0 : 1;
  return p;
}
constexpr ObjectRecipe Yellow(float dx = 0, float dy = 0) { return KeyBox(true, dx, dy); }
constexpr ObjectRecipe Red(float dx = 0, float dy = 0) { return KeyBox(false, dx, dy); }

// 18 wide, 26 tall; its top sinks towards its foot when loaded.
constexpr ObjectRecipe DynamiteSwitch(float dx = 0, float dy = 0) {
  ObjectRecipe p = Plain(CellKind::DynamiteSwitch, DebrisSet::Own, BreakSound::BreakIron);
  p.dx = dx;
  p.dy = dy;
  p.dir = 0.0f;
  p.liftDir = 0.0f;
  // The foot is 16 below the centre, and the lowered codes build on that: dy -21 puts it at -37,
  // the top of a lower floor in the chip below, and dy -10 puts it at -26, the top of an upper
  // floor there.
  p.hit = H(10, 16, 9, 9);
  return p;
}

constexpr ObjectRecipe Dynamite(S display) {
  ObjectRecipe p = Plain(CellKind::Dynamite);
  p.subType = display;
  return p;
}

constexpr ObjectRecipe Arrow(S pointsAt, int image, float dy = 0) {
  ObjectRecipe p = Plain(CellKind::AttentionVmove);
  p.dy = dy;
  p.subType = pointsAt;
  p.imageIndex = image;
  // All four sides are 0, a hit space with no area. That differs from leaving it unset, which
  // would keep the template's.
  p.hit = H(0, 0, 0, 0);
  return p;
}

// The sword stands half a chip up, its foot on the pedestal's top step.
constexpr ObjectRecipe HolySword() {
  ObjectRecipe p = Plain(CellKind::HolySword);
  p.dy = 16;
  // With dy 16, the 16 units below the centre bring the foot to the cell's centre line, where the
  // pedestal's first step has its top edge.
  p.hit = H(2, 16, 4, 5);
  return p;
}
// A stepped mound 96 wide and 16 tall on the cell's bottom edge, each step 4 units high.
constexpr HitSpace PEDESTAL_STEPS[] = {H(0, 16, 32, 32), H(-4, 16, 38, 38), H(-8, 16, 43, 43), H(-12, 16, 48, 48)};
constexpr ObjectRecipe HolySwordPedestal() {
  ObjectRecipe p = Plain(CellKind::HolySwordPedestal, DebrisSet::Own, BreakSound::BreakHolySwordPedestal);
  p.durability = PEDESTAL_DURABILITY;
  // Each step is a strip reaching down to the bottom edge, so the wider ones cover the lower part
  // of the narrower ones again; the widths are 64, 76, 86 and 96. The final hit space is the box
  // around all four, including corners that no step fills.
  p.registrations = PEDESTAL_STEPS;
  p.finalHit = H(0, 16, 48, 48);
  return p;
}

constexpr ObjectRecipe TreasureBox() {
  ObjectRecipe p = Plain(CellKind::TreasureBox);
  p.hit = H(8, 16, 13, 13);
  return p;
}

// The count must match the recipes given, since Objects() hands out just that many. Unused places
// hold default recipes, whose kind is Block, so a count too high would add an unintended block.
constexpr CellRecipe Cell(int32_t code, ObjectRecipe a) { return {code, 1, {a, {}, {}}}; }
constexpr CellRecipe Cell(int32_t code, ObjectRecipe a, ObjectRecipe b) { return {code, 2, {a, b, {}}}; }
constexpr CellRecipe Cell(int32_t code, ObjectRecipe a, ObjectRecipe b, ObjectRecipe c) { return {code, 3, {a, b, c}}; }

using D = DebrisSet;
using I = ImageSet;

// Codes must rise from row to row, and the row for 630 must stay, since BuildTable inserts the
// floors in front of it. Offsets often join shapes edge to edge: in code 37 the first block covers
// x -7 to 16 and the second, shifted by -23, covers -30 to -7. In code 42 the shift of -18 moves a
// block 14 wide from x 2 to 16 over to -16 to -2, flush with the left edge. An up value beyond 16
// makes a column: code 45, with 88, stands 104 tall.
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
    Cell(49, LBlock(35, L_49)),
    Cell(50, Durable(Stone(36, H(16, -12, 16, 16), D::BasicThin), THIN_DURABILITY)),
    Cell(51, Stone(31, H(16, 16, 16, -4), D::BasicOneThird, 20)),
    Cell(52, Stone(37, H(16, -7, 16, 16), D::BasicOneThird)),
    Cell(53, BottomSlab(), Stone(8, H(16, 16, 16, 0), D::BasicHalf, 0, 4)),
    Cell(54, Stone(38, H(16, 12, 16, 16), D::BasicFull)),
    Cell(55, LBlock(39, L_55)),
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

    // Colour switches, raised ones on a half block of their own; colour doors.
    Cell(700, Switch(S::MULTI_SWITCH_RED, 0, D::SwitchRed)),
    Cell(701, Switch(S::MULTI_SWITCH_BLUE, 1, D::SwitchBlue)),
    Cell(702, Switch(S::MULTI_SWITCH_GREEN, 2, D::SwitchGreen)),
    Cell(703, Switch(S::MULTI_SWITCH_RED, 0, D::SwitchRed, 16), SwitchBlock()),
    Cell(704, Switch(S::MULTI_SWITCH_BLUE, 1, D::SwitchBlue, 16), SwitchBlock()),
    Cell(705, Switch(S::MULTI_SWITCH_GREEN, 2, D::SwitchGreen, 16), SwitchBlock()),
    Cell(800, Door(S::MULTI_SWITCH_DOOR_THREE, 0)),
    Cell(801, Door(S::MULTI_SWITCH_DOOR_TWO, 8)),
    Cell(802, Door(S::MULTI_SWITCH_DOOR_ONE, 12)),

    // Direction floors.
    Cell(900, DirFloor(CellKind::DirLeftFloor)),
    Cell(1000, DirFloor(CellKind::DirRightFloor)),

    // Small laser batteries.
    Cell(1100, LittleLaser(ON_FLOOR)),
    Cell(1101, LittleLaser(ON_CEILING)),
    Cell(1102, LittleLaser(ON_RIGHT_WALL)),
    Cell(1103, LittleLaser(ON_LEFT_WALL)),
    Cell(1104, LittleLaser(ON_FLOOR, 7)),
    Cell(1105, LittleLaser(ON_CEILING, -8)),
    Cell(1106, LittleLaser(ON_RIGHT_WALL, 0, 8)),
    Cell(1107, LittleLaser(ON_LEFT_WALL, 0, -7)),
    Cell(1108, LittleLaser(ON_FLOOR, -8)),
    Cell(1109, LittleLaser(ON_CEILING, 7)),
    Cell(1110, LittleLaser(ON_RIGHT_WALL, 0, -7)),
    Cell(1111, LittleLaser(ON_LEFT_WALL, 0, 8)),
    Cell(1112, LittleLaserTwo(false, 11, 16)),
    Cell(1113, LittleLaserTwo(true, 16, 11)),
    Cell(1114, LittleLaserTwo(true, 12, 11, 4)),
    Cell(1115, LittleLaser(ON_CEILING, -8), LittleLaser(ON_CEILING, 12)),
    Cell(1116, LittleLaser(ON_CEILING, -12), LittleLaser(ON_CEILING, 8)),
    // Under the top 9 units of its cell.
    Cell(1117, LittleLaserTwo(true, 16, 11), Stone(37, H(16, -7, 16, 16), D::BasicOneThird)),
    // On a slab at the cell bottom, under a floor like 601 at its top.
    Cell(1118, LittleLaser(ON_FLOOR, 8, 4), Floor(1, TOP), BottomSlab()),

    // Big laser batteries; 1204, 1207 and 1208 ride as lifts.
    Cell(1200, BigLaser(S::LASER_BIG_BATTERY_LASER_H, 0, std::nullopt, false, -1)),
    Cell(1201, BigLaser(S::LASER_BIG_BATTERY_LASER_H, 0, MIRROR_X, true, 1)),
    Cell(1202, BigLaser(S::LASER_BIG_BATTERY_LASER_V, 90, std::nullopt, false, 0)),
    Cell(1203, BigLaser(S::LASER_BIG_BATTERY_LASER_V, -90, MIRROR_Y, true, 2, Battery1203)),
    Cell(1204, BigLaser(S::LASER_BIG_BATTERY_LASER_H, 0, std::nullopt, false, -1, Battery1204)),
    Cell(1207, BigLaser(S::LASER_BIG_BATTERY_LASER_V, -90, MIRROR_Y, true, 2, Battery1207)),
    Cell(1208, BigLaser(S::LASER_BIG_BATTERY_LASER_V, 90, std::nullopt, false, 0, Battery1208)),
    Cell(1209, BigLaser(S::LASER_BIG_BATTERY_LASER_H, 0, MIRROR_X, true, 1, Battery1209)),

    // Stage items: the jackhammer and the two keys.
    Cell(1300, Item(S::STAGE_ITEM_JACK_HAMMER, 0)),
    Cell(1301, Item(S::STAGE_ITEM_KEY_YELLOW, 2)),
    Cell(1302, Item(S::STAGE_ITEM_KEY_RED, 4)),
    Cell(1303, Item(S::STAGE_ITEM_KEY_YELLOW, 2, 16)),
    Cell(1304, Item(S::STAGE_ITEM_JACK_HAMMER, 0, 0, 2)),

    // Punching boxes; 1404 under a floor like 602.
    Cell(1400, Punching(S::PUNCHING_BOX_MOVE_H, 0, false, 1, -1)),
    Cell(1401, Punching(S::PUNCHING_BOX_MOVE_H, 1, true, -1, 1)),
    Cell(1402, Punching(S::PUNCHING_BOX_MOVE_V, 2, false, 2, 0)),
    Cell(1403, Punching(S::PUNCHING_BOX_MOVE_V, 3, true, 0, 2)),
    Cell(1404, Floor(2, TOP), Punching(S::PUNCHING_BOX_MOVE_V, 3, true, 0, 2)),

    // Collapse floors: a full tile, or quarter tiles.
    Cell(1500, CollapseFull()),
    Cell(1501, CollapseMini(0, 0)),
    Cell(1502, CollapseMini(-8, 8)),
    Cell(1503, CollapseMini(8, 8)),
    Cell(1504, CollapseMini(-8, -8)),
    Cell(1505, CollapseMini(8, -8)),
    Cell(1506, CollapseMini(-8, -8), Stone(9, H(16, 16, 0, 16), D::BasicHalf)),
    Cell(1507, CollapseMini(8, -8), CollapseMini(-8, -8)),

    // The landing floor starts solid.
    Cell(1600, Plain(CellKind::LandingFloor, D::Own, BreakSound::BreakObj)),

    // Key boxes.
    Cell(1700, Yellow()),
    Cell(1701, Red()),
    Cell(1702, Yellow(16)),
    Cell(1703, Floor(2, TOP), Yellow()),
    Cell(1704, Yellow(-16)),
    Cell(1705, Yellow(-16, 4)),
    Cell(1706, Yellow(0, -16)),
    Cell(1707, Red(0, -16)),
    Cell(1708, Yellow(0, -10)),
    // Two yellow half a chip up over this cell and the next, a red one under them straddling both.
    Cell(1709, Yellow(0, 16), Yellow(32, 16), Red(16, -16)),

    // The transform box; its arms come while the stage runs.
    Cell(1800, Plain(CellKind::TransformBox, D::Own, BreakSound::BreakIron)),

    // Dynamite switches and dynamite.
    Cell(1900, DynamiteSwitch()),
    Cell(1901, DynamiteSwitch(-7)),
    Cell(1902, DynamiteSwitch(16)),
    Cell(1903, DynamiteSwitch(7)),
    Cell(1904, DynamiteSwitch(0, -21)),
    Cell(1905, DynamiteSwitch(0, -10)),
    Cell(2000, Dynamite(S::DYNAMITE_DISPLAY_RANGE)),
    Cell(2001, Dynamite(S::DYNAMITE_NON_DISPLAY_RANGE)),
    Cell(2002, Dynamite(S::DYNAMITE_NON_DISPLAY_RANGE_BONUS)),

    // Attention arrows.
    Cell(2100, Arrow(S::ATTENTION_V_MOVE_GOAL, 0)),
    Cell(2101, Arrow(S::ATTENTION_V_MOVE_GET, 1, -7)),
    Cell(2102, Arrow(S::ATTENTION_V_MOVE_BACK_TO_TITLE, 2)),
    Cell(2103, Arrow(S::ATTENTION_V_MOVE_BACK_TO_TITLE_BONUS, 2)),

    // The sword on its pedestal, and the treasure box.
    Cell(2250, HolySword(), HolySwordPedestal()),
    Cell(2400, TreasureBox()),

    // Goals.
    Cell(9800, [] {
      // Goal() takes no debris or sound, so this row adds them in a lambda that is called on the
      // spot; code 9804 has the same 6 by 16 shape without them.
      ObjectRecipe p = Goal(S::GOAL_NORMAL, I::Sprites, 0, H(0, 16, 3, 3));
      p.debris = D::Own;
      p.breakSound = BreakSound::BreakObj;
      return p;
    }()),
    Cell(9801, NextStageGoal(S::GOAL_NEXT_SECOND_STAGE, I::NextSecondStage)),
    Cell(9802, NextStageGoal(S::GOAL_NEXT_END_STAGE, I::NextEndStage)),
    Cell(9803, [] {
      // Up 1 and down 0, shifted by -16, leave a strip one unit high and 20 wide along the cell's
      // bottom edge, from y -16 to -15.
      ObjectRecipe p = Goal(S::GOAL_END, I::Clear, 0, H(1, 0, 10, 10), -16);
      p.onGrid = false;
      return p;
    }()),
    Cell(9804, Goal(std::nullopt, I::Sprites, 1, H(0, 16, 3, 3))),

    // Player starts.
    Cell(9996, Player(-21, false)),  // feet on a lower floating floor in the chip below
    Cell(9997, Player(160, false)),  // five chips up: falls into the stage
    Cell(9998, Player(0, true)),
    Cell(9999, Player(0, false)),
};

constexpr auto BuildTable() {
  constexpr size_t FIXED = std::size(FIXED_CELLS);
  // The size is the fixed rows plus the 24 floors, and n must end exactly there. Without a 630 row
  // the last 24 places would keep code 0, and the order check below would stop the build.
  std::array<CellRecipe, FIXED + 24> table{};
  size_t n = 0;
  for (const CellRecipe& c : FIXED_CELLS) {
    // The floors go in just before 630, so 506 is followed by 600 to 623 and then by 630 itself.
    // One counter gives the code, the image and the shape.
    if (c.code == 630)
      for (int i = 0; i < 24; ++i) table[n++] = Cell(600 + i, Floor(i, FLOOR_SHAPES[i]));
    table[n++] = c;
  }
  return table;
}

constexpr auto CELLS = BuildTable();

// One row a code, ascending, so that FindCell can search.
static_assert(std::adjacent_find(CELLS.begin(), CELLS.end(), [](const CellRecipe& a, const CellRecipe& b) {
                // Greater or equal also rejects a code entered twice, of which the search would
                // find only the first.
                return a.code >= b.code;
              }) == CELLS.end());

}  // namespace

const CellRecipe* FindCell(int32_t code) {
  // The search stops at the first code not below the wanted one, so a gap is caught by the
  // equality test: 27 lands on the row for 30 and gives nullptr. A code above 9999 gives the end,
  // which must be ruled out before the row is read.
  auto it = std::lower_bound(CELLS.begin(), CELLS.end(), code,
                             [](const CellRecipe& c, int32_t v) { return c.code < v; });
  return it != CELLS.end() && it->code == code ? &*it : nullptr;
}

// The span covers the merged table, floors 600 to 623 included, and stays valid for the whole run
// because the table is static.
std::span<const CellRecipe> AllCells() { return CELLS; }

}  // namespace construction

// The switch, floor, laser, item, box, dynamite, arrow, sword and treasure codes: what each
// makes, in order, the fields it sets, what it leaves to the template and where it registers.
// GCC 12 at -O2 warns that copies of the table's optional strings may be uninitialised; they
// are not (every Expect is built from a full initialiser).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "stage_fixture.hpp"

namespace construction_test {
namespace {

using M = ManagerBase::MOVE_STATE;
using P = ManagerBase::POSITION_TYPE;
using S = ManagerBase::SUB_TYPE;
using T = ManagerBase::TYPE;

// The values from FIX to PLAYER index the vector that IdsAt returns, so their order must match its
// order. NO_LAYER comes last so that the layer loop in Check, which stops at PLAYER, leaves it
// out; an object marked with it must then be found on none of the six.
enum Layer { FIX, OBJECT, TRAP, BOBJ, BFLOOR, PLAYER, NO_LAYER };

// Distances from an object's position to the sides of its hit box. Check reads the columns as x -
// left to x + right - 1 and the rows as y - down + 1 to y + up. A negative value moves that side
// across the position: up -10 with down 16 gives the rows y - 15 to y - 10, six in all.
struct Hit {
  float up, down, left, right;
};

// One object a cell should make. An unset optional means the template's value stays.
struct Expect {
  // Besides being compared, the type picks the template that supplies the values left unset and
  // the counter from which the expected index is taken. The helpers below fill the leading fields
  // by position, so their order matters.
  T type;
  std::optional<S> subType;
  Layer layer;
  std::string imageSet;
  int image;
  // Offset in units from the position of the cell, not from another object the same code makes.
  float dx = 0, dy = 0;
  std::optional<Hit> hit = {};
  std::optional<std::string> debris = {};
  std::optional<std::string> sound = {};
  // False does not mean weightless: Check then expects the template's gravity, while true expects
  // the game manager's.
  bool gravity = false;
  std::optional<float> weight = {};
  std::optional<float> durability = {};
  // Compared as it stands, like the rotation and scales below, with no fallback to the template. A
  // code that sets no mounting must therefore leave NONE.
  P positionType = P::NONE;
  float rotation = 0, scaleX = 1, scaleY = 1;
  std::optional<bool> turn = {};
  std::optional<float> dir = {}, liftDir = {};
  std::optional<M> moveState = {};
  // Unlike the optionals above, an unset sorting layer or order is not compared with the template
  // at all. Switches and doors rely on this, as their order depends on the masks made before them.
  std::optional<std::string> sortingLayer = {};
  std::optional<int32_t> sortingOrder = {};
  // Registered with other hit spaces than its record keeps (the pedestal's steps).
  bool gridIsRecord = true;

  // Works on a copy and replaces the offset instead of adding to it, so a shared Expect can be
  // placed several times.
  Expect At(float x, float y) const {
    Expect e = *this;
    e.dx = x;
    e.dy = y;
    return e;
  }
  // Sets the rotation and both scales together, so values set earlier are lost.
  Expect Drawn(float rot, float sx, float sy) const {
    Expect e = *this;
    e.rotation = rot;
    e.scaleX = sx;
    e.scaleY = sy;
    return e;
  }
  // The direction is passed separately because it does not follow from the flag: with the flag
  // false, a horizontal big battery expects -1, a vertical one 0 and a horizontal punching box 1.
  Expect Faces(bool left, float d) const {
    Expect e = *this;
    e.turn = left;
    e.dir = d;
    return e;
  }
};

// The debris argument is only the ending of the set's name. A durability of zero or less leaves
// the template's value expected; the thin slab of code 1118 is the one that passes its own, 50.
Expect StoneBlock(int image, Hit hit, const std::string& debris, float dur = -1) {
  Expect e{T::BLOCK, S::BLOCK_STONE, FIX, "block.spritesBasic", image};
  e.hit = hit;
  e.debris = "block.spritesDebris" + debris;
  e.sound = "breakObjSE";
  e.weight = 999;
  if (dur > 0) e.durability = dur;
  return e;
}
Expect FloatFloor(int image) {
  Expect e{T::FLOAT_FLOOR, std::nullopt, BFLOOR, "floatFloor.sprites", image};
  // With up 16 and down -15 the top and bottom rows are both y + 16, so the floor is a single row
  // of units along the upper edge, 32 wide.
  e.hit = Hit{16, -15, 16, 16};
  e.debris = "floatFloor.spritesDebris";
  e.sound = "breakObjSE";
  e.weight = 0;
  e.durability = 50;
  return e;
}

// The box is 12 units wide and six high at the bottom of the cell. Raised by 16 for codes 703 to
// 705, its lowest row becomes y + 1, directly on the half block whose top row is y.
Expect Switch(S colour, int image, const std::string& debris) {
  Expect e{T::MULTI_SWITCH, colour, BOBJ, "multiSwitch.sprites", image};
  e.hit = Hit{-10, 16, 6, 6};
  e.debris = "multiSwitch.spritesDebris" + debris;
  e.weight = 0;
  return e;
}
// The hit box and debris stay unset, so the door must keep those of its template.
Expect Door(S needs, int image) {
  Expect e{T::MULTI_SWITCH_DOOR, needs, FIX, "multiSwitchDoor.sprites", image};
  e.sound = "breakObjSE";
  e.weight = 0;
  return e;
}
// Both set names are built from the stem, which must therefore be spelt as in the asset names. The
// two directions share the rest.
Expect DirFloor(T type, const std::string& stem) {
  Expect e{type, std::nullopt, BOBJ, stem + ".sprites", 1};
  e.debris = stem + ".spritesDebris";
  e.sound = "breakObjSE";
  e.sortingLayer = "BehindObject";
  e.sortingOrder = 10;
  return e;
}
Expect Collapse(int image = 0) {
  Expect e{T::COLLAPSE_FLOOR, std::nullopt, FIX, "collapseFloor.sprites", image};
  e.debris = "collapseFloor.spritesDebris";
  e.sound = "breakObjSE";
  return e;
}
// A box of 16 by 16 units. An offset of 8 along both axes puts it into one quarter of the cell: at
// (-8, 8) it covers the columns x - 16 to x - 1 and the rows y + 1 to y + 16.
Expect Mini(float dx, float dy) {
  Expect e{T::COLLAPSE_FLOOR, S::COLLAPSE_FLOOR_MINI, FIX, "collapseFloor.spritesMini", 0, dx, dy};
  e.hit = Hit{8, 8, 8, 8};
  e.debris = "collapseFloor.spritesDebrisMini";
  e.sound = "breakObjSE";
  return e;
}

// Small lasers by mounting: floor, ceiling, right wall, left wall.
Expect Little(P mount, float dx = 0, float dy = 0) {
  // Offsets are taken along the surface the battery is mounted on, except for code 1118, which
  // also raises it by 4.
  Expect e{T::LASER_LITTLE_BATTERY, S::LASER_LITTLE_BATTERY_VER_NORMAL, FIX, "laserLittleBattery.sprites", 0, dx, dy};
  e.debris = "laserLittleBattery.spritesDebris";
  e.sound = "breakLaserLittleBatterySE";
  e.gravity = true;
  e.positionType = mount;
  // The side towards the mounting surface has the reach of 16 and the opposite side 3, while the
  // other two keep 5 and 6. The box has to be given for each mounting because the hit spaces are
  // compared as stored, whatever rotation is drawn.
  switch (mount) {
    case P::BOTTOM: e.hit = Hit{3, 16, 5, 6}; break;
    case P::TOP:
      e.hit = Hit{16, 3, 5, 6};
      // A half turn together with mirroring in x amounts to a flip in y. That fits the box above,
      // where up and down are exchanged but left and right stay 5 and 6.
      e = e.Drawn(180, -1, 1);
      break;
    case P::RIGHT:
      e.hit = Hit{5, 6, 3, 16};
      e = e.Drawn(90, -1, 1);
      break;
    default:
      e.hit = Hit{5, 6, 16, 3};
      e = e.Drawn(-90, 1, 1);
      break;
  }
  return e;
}
// Left and right are arguments because the box is not simply mirrored in each code. Code 1113 has
// 16 and 11 around the cell's position, while 1114 has 12 and 11 around a point 4 to the right,
// giving the columns x - 8 to x + 14.
Expect LittleTwo(bool facesLeft, float left, float right, float dx = 0) {
  Expect e{T::LASER_LITTLE_BATTERY, S::LASER_LITTLE_BATTERY_VER_TWO, FIX, "laserLittleBattery.sprites2", 0, dx, 0};
  e.hit = Hit{3, 16, left, right};
  e.debris = "laserLittleBattery.spritesDebris2";
  e.sound = "breakLaserLittleBatteryVerTwoSE";
  e.gravity = true;
  e.positionType = P::BOTTOM;
  e = e.Faces(facesLeft, facesLeft ? -1 : 1);
  // The image is turned by mirroring its scale; facing right keeps the default of 1.
  if (facesLeft) e.scaleX = -1;
  return e;
}
// The flag and direction belong to the beam's axis: horizontal batteries use -1 and 1, vertical
// ones 0 and 2. The drawing is left to Drawn, since code 1200 needs none.
Expect Big(S beam, bool turn, float dir) {
  Expect e{T::LASER_BIG_BATTERY, beam, FIX, "laserBigBattery.sprites", 0};
  e.debris = "laserBigBattery.spritesDebris";
  e.sound = "breakIronSE";
  e.gravity = true;
  return e.Faces(turn, dir);
}
// Adds the two fields in which a moving battery differs here. Its path, speeds and cycle are
// checked in a test of their own.
Expect Lift(Expect e, M state, float liftDir) {
  e.moveState = state;
  e.liftDir = liftDir;
  return e;
}

Expect Item(S what, int image) {
  // Items are on no grid, so Check must not find their ID at the corners of the box on any layer,
  // although the box itself is recorded.
  Expect e{T::STAGE_ITEM, what, NO_LAYER, "stageItem.sprites", image};
  e.hit = Hit{10, 10, 10, 10};
  return e;
}
// The lift direction is opposite to the facing one in each of the four variants: 1 with -1 and -1
// with 1 horizontally, 2 with 0 and 0 with 2 vertically.
Expect Punching(S axis, int image, bool turn, float dir, float liftDir) {
  Expect e{T::PUNCHING_BOX, axis, OBJECT, "punchingBox.sprites", image};
  e.debris = "punchingBox.spritesDebris";
  e.sound = "breakObjSE";
  e.gravity = true;
  e = e.Faces(turn, dir);
  e.liftDir = liftDir;
  return e;
}
// The colour decides the sub type, image and debris together; the sound is shared and the hit box
// comes from the template.
Expect Key(bool yellow, float dx = 0, float dy = 0) {
  Expect e{T::KEY_BOX, yellow ? S::KEY_BOX_YELLOW : S::KEY_BOX_RED, OBJECT, "keyBox.sprites", yellow ? 0 : 1, dx, dy};
  e.debris = yellow ? "keyBox.spritesDebrisYellow" : "keyBox.spritesDebrisRed";
  e.sound = "breakKeyBoxSE";
  e.gravity = true;
  return e;
}
Expect DynamiteSwitch(float dx = 0, float dy = 0) {
  Expect e{T::DYNAMITE_SWITCH, std::nullopt, OBJECT, "dynamiteSwitch.sprites", 0, dx, dy};
  e.hit = Hit{10, 16, 9, 9};
  e.debris = "dynamiteSwitch.spritesDebris";
  e.sound = "breakIronSE";
  e.gravity = true;
  // An explicit zero is a value to compare. Leaving the optional unset would accept whatever the
  // template has.
  e.dir = 0;
  e.liftDir = 0;
  return e;
}
// The three codes share image 0, so the sub type is what tells them apart.
Expect Dynamite(S display) {
  Expect e{T::DYNAMITE, display, OBJECT, "dynamite.sprites", 0};
  e.gravity = true;
  return e;
}
Expect Arrow(S pointsAt, int image, float dy = 0) {
  Expect e{T::ATTENTION_V_MOVE, pointsAt, NO_LAYER, "attentionVmove.sprites", image, 0, dy};
  // With zeros the right column, x - 1, lies left of the left one, x. Check sees the empty box and
  // probes the position alone.
  e.hit = Hit{0, 0, 0, 0};
  return e;
}

// The order of the list is part of the expectation: entry i is compared with the i-th object the
// build made.
struct CodeCase {
  int32_t code;
  std::vector<Expect> made;
};

const std::vector<CodeCase>& Cases() {
  // Built once, on the first call, and shared by reference afterwards. The locals hold the objects
  // that are used by several codes or need more fields than a helper sets.
  static const std::vector<CodeCase> cases = [] {
    const Expect halfUnderSwitch = StoneBlock(24, {0, 16, 16, 16}, "BasicMultiSwitchHalf");
    // Left 0 and right 16 cover the columns x to x + 15. In code 1506 the small floor beside it
    // ends at x - 1, so the two meet without overlapping.
    const Expect rightHalf = StoneBlock(9, {16, 16, 0, 16}, "BasicHalf");
    // Moved down by 28, up 16 and down -12 give the rows y - 15 to y - 12, a slab four units high
    // at the bottom of the cell. The battery of code 1118, raised by 4, starts at y - 11, directly
    // on top of it.
    const Expect bottomSlab = StoneBlock(36, {16, -12, 16, 16}, "BasicThin", 50).At(0, -28);
    Expect sword{T::HOLY_SWORD, std::nullopt, BOBJ, "holySword.sprites", 0, 0, 16};
    // Placed 16 above the cell's position, the sword has its lowest row at y + 1, just over the
    // pedestal's top row y.
    sword.hit = Hit{2, 16, 4, 5};
    sword.gravity = true;
    Expect pedestal{T::HOLY_SWORD_PEDESTAL, std::nullopt, FIX, "holySwordPedestal.sprites", 0};
    pedestal.hit = Hit{0, 16, 48, 48};
    pedestal.debris = "holySwordPedestal.spritesDebris";
    pedestal.sound = "breakHolySwordPedestalSE";
    pedestal.durability = 500;
    // The record is one rectangle 96 units wide, but the grid holds steps that get lower towards
    // the ends. Probing the rectangle's upper corners would fail, so Check looks at the position
    // alone and the mound has its own test.
    pedestal.gridIsRecord = false;
    Expect treasure{T::TREASURE_BOX, std::nullopt, BOBJ, "treasureBox.sprites", 0};
    treasure.hit = Hit{8, 16, 13, 13};
    treasure.gravity = true;
    Expect transform{T::TRANSFORM_BOX, std::nullopt, FIX, "transformBox.sprites", 0};
    transform.debris = "transformBox.spritesDebris";
    transform.sound = "breakIronSE";
    Expect landing{T::LANDING_FLOOR, std::nullopt, FIX, "landingFloor.sprites", 0};
    landing.debris = "landingFloor.spritesDebris";
    landing.sound = "breakObjSE";

    return std::vector<CodeCase>{
        {700, {Switch(S::MULTI_SWITCH_RED, 0, "Red")}},
        {701, {Switch(S::MULTI_SWITCH_BLUE, 1, "Blue")}},
        {702, {Switch(S::MULTI_SWITCH_GREEN, 2, "Green")}},
        {703, {Switch(S::MULTI_SWITCH_RED, 0, "Red").At(0, 16), halfUnderSwitch}},
        {704, {Switch(S::MULTI_SWITCH_BLUE, 1, "Blue").At(0, 16), halfUnderSwitch}},
        {705, {Switch(S::MULTI_SWITCH_GREEN, 2, "Green").At(0, 16), halfUnderSwitch}},
        {800, {Door(S::MULTI_SWITCH_DOOR_THREE, 0)}},
        {801, {Door(S::MULTI_SWITCH_DOOR_TWO, 8)}},
        {802, {Door(S::MULTI_SWITCH_DOOR_ONE, 12)}},
        {900, {DirFloor(T::DIR_LEFT_FLOOR, "dirLeftFloor")}},
        {1000, {DirFloor(T::DIR_RIGHT_FLOOR, "dirRightFloor")}},

        {1100, {Little(P::BOTTOM)}},
        {1101, {Little(P::TOP)}},
        {1102, {Little(P::RIGHT)}},
        {1103, {Little(P::LEFT)}},
        {1104, {Little(P::BOTTOM, 7)}},
        {1105, {Little(P::TOP, -8)}},
        {1106, {Little(P::RIGHT, 0, 8)}},
        {1107, {Little(P::LEFT, 0, -7)}},
        {1108, {Little(P::BOTTOM, -8)}},
        {1109, {Little(P::TOP, 7)}},
        {1110, {Little(P::RIGHT, 0, -7)}},
        {1111, {Little(P::LEFT, 0, 8)}},
        {1112, {LittleTwo(false, 11, 16)}},
        {1113, {LittleTwo(true, 16, 11)}},
        {1114, {LittleTwo(true, 12, 11, 4)}},
        {1115, {Little(P::TOP, -8), Little(P::TOP, 12)}},
        {1116, {Little(P::TOP, -12), Little(P::TOP, 8)}},
        {1117, {LittleTwo(true, 16, 11), StoneBlock(37, {16, -7, 16, 16}, "BasicOneThird")}},
        {1118, {Little(P::BOTTOM, 8, 4), FloatFloor(1), bottomSlab}},

        {1200, {Big(S::LASER_BIG_BATTERY_LASER_H, false, -1)}},
        {1201, {Big(S::LASER_BIG_BATTERY_LASER_H, true, 1).Drawn(0, -1, 1)}},
        {1202, {Big(S::LASER_BIG_BATTERY_LASER_V, false, 0).Drawn(90, 1, 1)}},
        {1203, {Big(S::LASER_BIG_BATTERY_LASER_V, true, 2).Drawn(-90, 1, -1)}},
        {1204, {Lift(Big(S::LASER_BIG_BATTERY_LASER_H, false, -1), M::UP, 2)}},
        {1207, {Lift(Big(S::LASER_BIG_BATTERY_LASER_V, true, 2).Drawn(-90, 1, -1), M::LEFT, -1)}},
        {1208, {Lift(Big(S::LASER_BIG_BATTERY_LASER_V, false, 0).Drawn(90, 1, 1), M::LEFT, -1)}},
        {1209, {Big(S::LASER_BIG_BATTERY_LASER_H, true, 1).Drawn(0, -1, 1)}},

        {1300, {Item(S::STAGE_ITEM_JACK_HAMMER, 0)}},
        {1301, {Item(S::STAGE_ITEM_KEY_YELLOW, 2)}},
        {1302, {Item(S::STAGE_ITEM_KEY_RED, 4)}},
        {1303, {Item(S::STAGE_ITEM_KEY_YELLOW, 2).At(16, 0)}},
        {1304, {Item(S::STAGE_ITEM_JACK_HAMMER, 0).At(0, 2)}},

        {1400, {Punching(S::PUNCHING_BOX_MOVE_H, 0, false, 1, -1)}},
        {1401, {Punching(S::PUNCHING_BOX_MOVE_H, 1, true, -1, 1)}},
        {1402, {Punching(S::PUNCHING_BOX_MOVE_V, 2, false, 2, 0)}},
        {1403, {Punching(S::PUNCHING_BOX_MOVE_V, 3, true, 0, 2)}},
        {1404, {FloatFloor(2), Punching(S::PUNCHING_BOX_MOVE_V, 3, true, 0, 2)}},

        {1500, {Collapse()}},
        {1501, {Mini(0, 0)}},
        {1502, {Mini(-8, 8)}},
        {1503, {Mini(8, 8)}},
        {1504, {Mini(-8, -8)}},
        {1505, {Mini(8, -8)}},
        {1506, {Mini(-8, -8), rightHalf}},
        {1507, {Mini(8, -8), Mini(-8, -8)}},
        {1600, {landing}},

        {1700, {Key(true)}},
        {1701, {Key(false)}},
        {1702, {Key(true, 16)}},
        {1703, {FloatFloor(2), Key(true)}},
        {1704, {Key(true, -16)}},
        {1705, {Key(true, -16, 4)}},
        {1706, {Key(true, 0, -16)}},
        {1707, {Key(false, 0, -16)}},
        {1708, {Key(true, 0, -10)}},
        {1709, {Key(true, 0, 16), Key(true, 32, 16), Key(false, 16, -16)}},
        {1800, {transform}},

        {1900, {DynamiteSwitch()}},
        {1901, {DynamiteSwitch(-7)}},
        {1902, {DynamiteSwitch(16)}},
        {1903, {DynamiteSwitch(7)}},
        {1904, {DynamiteSwitch(0, -21)}},
        {1905, {DynamiteSwitch(0, -10)}},
        {2000, {Dynamite(S::DYNAMITE_DISPLAY_RANGE)}},
        {2001, {Dynamite(S::DYNAMITE_NON_DISPLAY_RANGE)}},
        {2002, {Dynamite(S::DYNAMITE_NON_DISPLAY_RANGE_BONUS)}},
        {2100, {Arrow(S::ATTENTION_V_MOVE_GOAL, 0)}},
        {2101, {Arrow(S::ATTENTION_V_MOVE_GET, 1, -7)}},
        {2102, {Arrow(S::ATTENTION_V_MOVE_BACK_TO_TITLE, 2)}},
        {2103, {Arrow(S::ATTENTION_V_MOVE_BACK_TO_TITLE_BONUS, 2)}},
        {2250, {sword, pedestal}},
        {2400, {treasure}},
    };
  }();
  return cases;
}

// A kind that appears in Cases needs its line here, because the fallback values and unset fields
// are read from the template found under this name.
const char* TemplateOf(T type) {
  switch (type) {
    case T::BLOCK: return "blockTemplate";
    case T::FLOAT_FLOOR: return "floatFloorTemplate";
    case T::MULTI_SWITCH: return "multiSwitchTemplate";
    case T::MULTI_SWITCH_DOOR: return "multiSwitchDoorTemplate";
    case T::DIR_LEFT_FLOOR: return "dirLeftFloorTemplate";
    case T::DIR_RIGHT_FLOOR: return "dirRightFloorTemplate";
    case T::LASER_LITTLE_BATTERY: return "laserLittleBatteryTemplate";
    case T::LASER_BIG_BATTERY: return "laserBigBatteryTemplate";
    case T::STAGE_ITEM: return "stageItemTemplate";
    case T::PUNCHING_BOX: return "punchingBoxTemplate";
    case T::COLLAPSE_FLOOR: return "collapseFloorTemplate";
    case T::LANDING_FLOOR: return "landingFloorTemplate";
    case T::KEY_BOX: return "keyBoxTemplate";
    case T::TRANSFORM_BOX: return "transformBoxTemplate";
    case T::DYNAMITE_SWITCH: return "dynamiteSwitchTemplate";
    case T::DYNAMITE: return "dynamiteTemplate";
    case T::ATTENTION_V_MOVE: return "attentionVmoveTemplate";
    case T::HOLY_SWORD: return "holySwordTemplate";
    case T::HOLY_SWORD_PEDESTAL: return "holySwordPedestalTemplate";
    case T::TREASURE_BOX: return "treasureBoxTemplate";
    default: return "";
  }
}

// A cell away from row and column 0, as the pedestal reaches 48 units to either side and Check
// also probes one unit beyond the boxes.
constexpr int ROW = 5;
constexpr int COL = 5;

class CellFamilies : public StageFixture {
 protected:
  // The base of the kind's IDs is kept beside the object, since it is handed out per kind and the
  // expected ID is this base plus the index.
  struct Made {
    ManagerBase* mb;
    int32_t idBase;
  };
  // Everything the build made in the kinds' arrays, in the order made.
  std::vector<Made> MadeObjects() {
    std::vector<Made> all;
    // The walk goes kind by kind, which loses the order between kinds of one code, such as
    // battery, floor and block in 1118. Masks are not among these lists, so a switch counts as one
    // object.
    gm->ForEachKind([&](const char*, auto&, auto& list, int32_t, int32_t base) {
      for (auto* mb : list) all.push_back({mb, base});
    });
    // The serial number restores the order of creation across the kinds.
    std::sort(all.begin(), all.end(),
              [](const Made& a, const Made& b) { return a.mb->gameObject().serial() < b.mb->gameObject().serial(); });
    return all;
  }

  // Defaults are read from the live template and not repeated in the table, so changing a
  // template's value does not break the rows that leave it unset.
  const ManagerBase& Template(T type) {
    eng::GameObject* t = world.templates().Find(TemplateOf(type));
    EXPECT_NE(t, nullptr) << TemplateOf(type);
    return *t->GetComponent<ManagerBase>();
  }

  // Clips are compared by name because the table names them; the IDs are handles of the asset
  // service.
  std::string ClipName(eng::ClipId id) const { return services.assets.ClipInfoOf(id).name; }

  // Compares one object with its row, first the fields and then the grid. It expects the object to
  // have been built at ROW and COL, from which the position is worked out.
  void Check(const ManagerBase& mb, const Expect& e) {
    const ManagerBase& t = Template(e.type);
    const float x = CellX(COL) + e.dx, y = CellY(ROW) + e.dy;
    EXPECT_EQ(mb.type, e.type);
    EXPECT_EQ(mb.subType, e.subType.value_or(t.subType));
    EXPECT_EQ(mb.positionType, e.positionType);
    EXPECT_EQ(mb.moveState, e.moveState.value_or(t.moveState));
    EXPECT_EQ(mb.posX(), x);
    EXPECT_EQ(mb.posY(), y);
    EXPECT_EQ(mb.posZ(), 0.0f);
    const eng::Transform& drawn = mb.gameObject().transform;
    EXPECT_EQ(drawn.rotation, e.rotation);
    EXPECT_EQ(drawn.scaleX, e.scaleX);
    EXPECT_EQ(drawn.scaleY, e.scaleY);
    EXPECT_EQ(mb.gm, gm);
    // The fallback replaces the four sides together; a row cannot override one side and leave the
    // others to the template.
    const Hit hit = e.hit.value_or(Hit{t.HITSPACE_UP, t.HITSPACE_DOWN, t.HITSPACE_LEFT, t.HITSPACE_RIGHT});
    EXPECT_EQ(mb.HITSPACE_UP, hit.up);
    EXPECT_EQ(mb.HITSPACE_DOWN, hit.down);
    EXPECT_EQ(mb.HITSPACE_LEFT, hit.left);
    EXPECT_EQ(mb.HITSPACE_RIGHT, hit.right);
    EXPECT_EQ(mb.gravity, e.gravity ? gm->gravity : t.gravity);
    EXPECT_EQ(mb.weight, e.weight.value_or(t.weight));
    // A new object is undamaged, so the current and moving durability must equal the maximum, even
    // where the code overrides the template's.
    const float dur = e.durability.value_or(t.durabilityMax);
    EXPECT_EQ(mb.durabilityMax, dur);
    EXPECT_EQ(mb.durabilityNow, dur);
    EXPECT_EQ(mb.durabilityMove, dur);
    EXPECT_EQ(mb.turn, e.turn.value_or(t.turn));
    EXPECT_EQ(mb.dir, e.dir.value_or(t.dir));
    EXPECT_EQ(mb.liftDir, e.liftDir.value_or(t.liftDir));
    // A failed assertion leaves this function but not the caller's loop, so the remaining objects
    // are still checked.
    ASSERT_NE(mb.sprite, nullptr);
    EXPECT_EQ(mb.sprite->sprite, Image(e.imageSet, e.image)) << e.imageSet << " " << e.image;
    // Sets with other endings, such as block.spritesBasic or laserLittleBattery.sprites2, are
    // covered by the image comparison above and not by name.
    if (e.imageSet.ends_with(".sprites") || e.imageSet.ends_with(".spritesMini")) {
      EXPECT_EQ(mb.sprites.name(), e.imageSet) << "the set its images are drawn from later";
    }
    EXPECT_EQ(mb.spritesDebrisSet.name(), e.debris.value_or(t.spritesDebrisSet.name()));
    EXPECT_EQ(ClipName(mb.breakSE), e.sound ? *e.sound : ClipName(t.breakSE));
    if (e.sortingLayer) {
      EXPECT_EQ(mb.sprite->sortingLayer, eng::SortingLayers::Id(*e.sortingLayer));
    }
    if (e.sortingOrder) {
      EXPECT_EQ(mb.sprite->sortingOrder, *e.sortingOrder);
    }
    if (e.type == T::LANDING_FLOOR) {
      EXPECT_TRUE(static_cast<const LandingFloorManager&>(mb).onFlag) << "starts solid";
    }

    // The hit box's corner cells hold the ID on the kind's layer and no other; the cells just
    // beyond each side do not. Objects off the grids are nowhere, their own position included.
    const float left = x - hit.left, right = x + hit.right - 1, top = y + hit.up, bottom = y - hit.down + 1;
    // The position is the fallback probe, for an empty box and for the pedestal.
    std::vector<std::pair<float, float>> corners = {{x, y}};
    if (e.gridIsRecord && left <= right && bottom <= top)
      corners = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    // The test is an equivalence: the ID must be present on the expected layer and absent from the
    // others. Comparing with the object's own ID lets a second object of the same code stand next
    // to it.
    for (auto [px, py] : corners) {
      std::vector<int32_t> ids = IdsAt(px, py);
      for (int layer = FIX; layer <= PLAYER; ++layer)
        EXPECT_EQ(ids[static_cast<size_t>(layer)] == mb.ID, layer == e.layer)
            << "layer " << layer << " at " << px << "," << py;
    }
    // There is no outside to test for objects off the grids, and the pedestal's outline is not
    // that of its record.
    if (e.layer == NO_LAYER || !e.gridIsRecord) return;
    // One point past each side, taken at alternating ends: left of the top row, right of the
    // bottom row, above the left column and below the right one. A box registered one unit too
    // large on a side is caught here.
    for (auto [px, py] : {std::pair{left - 1, top}, {right + 1, bottom}, {left, top + 1}, {right, bottom - 1}})
      EXPECT_NE(IdsAt(px, py)[static_cast<size_t>(e.layer)], mb.ID) << "outside at " << px << "," << py;
  }
};

TEST_F(CellFamilies, EachCodeMakesItsObjects) {
  for (const CodeCase& c : Cases()) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    // Starts each code from empty arrays, so indexes count from 0 and objects of the previous code
    // are not collected again.
    FreshRegistry();
    Build({{ROW, COL, c.code}});
    std::vector<Made> made = MadeObjects();
    // Must stop the test on a mismatch, because the loop below uses i to index the expected list.
    ASSERT_EQ(made.size(), c.made.size());
    std::map<T, int32_t> madeOfKind;
    for (size_t i = 0; i < made.size(); ++i) {
      SCOPED_TRACE("object " + std::to_string(i));
      const Expect& e = c.made[i];
      // Counts within the kind, not within the cell. Code 1709 makes three key boxes with the
      // indexes 0, 1 and 2, while the three objects of 1118 are of different kinds and have index
      // 0 each.
      const int32_t index = madeOfKind[e.type]++;
      EXPECT_EQ(made[i].mb->index, index);
      EXPECT_EQ(made[i].mb->ID, made[i].idBase + index);
      Check(*made[i].mb, e);
    }
  }
}

TEST_F(CellFamilies, CodesWithoutARowMakeNothing) {
  // Counting the world's objects also catches things outside the kinds' arrays, such as a mask or
  // a light.
  const size_t objectsBefore = world.objects().size();
  // One stage holds them all, since none may leave a trace. The list has codes just past a group's
  // last row, such as 706 and 1119, and gaps within a group, such as 1205 and 1206.
  Build({{0, 0, 706},  {0, 1, 803},  {0, 2, 901},  {0, 3, 1001}, {0, 4, 1119}, {0, 5, 1205}, {0, 6, 1206},
         {0, 7, 1210}, {0, 8, 1305}, {0, 9, 1405}, {1, 0, 1508}, {1, 1, 1601}, {1, 2, 1710}, {1, 3, 1801},
         {1, 4, 1906}, {1, 5, 2003}, {1, 6, 2104}, {1, 7, 2200}, {1, 8, 2251}, {1, 9, 2300}, {2, 0, 2401}});
  EXPECT_EQ(world.objects().size(), objectsBefore);
  // The counter and the list are separate, so both must show that nothing was made.
  gm->ForEachKind([](const char* name, auto&, auto& list, int32_t num, int32_t) {
    EXPECT_EQ(num, 0) << name;
    EXPECT_TRUE(list.empty()) << name;
  });
  EXPECT_EQ(gm->maskNum, 0);
  EXPECT_EQ(gm->liftNum, 0);
}

// Items bob around the height they were placed at, showing the first image of their pair.
TEST_F(CellFamilies, ItemsRestAtTheirPlaceWithTheFirstImageOfTheirPair) {
  struct ItemCase {
    int32_t code;
    float dy;
    int32_t spriteNum;
  };
  for (const ItemCase& c : {ItemCase{1300, 0, 0}, {1301, 0, 2}, {1302, 0, 4}, {1303, 0, 2}, {1304, 2, 0}}) {
    SCOPED_TRACE(c.code);
    FreshRegistry();
    Build({{ROW, COL, c.code}});
    ASSERT_EQ(gm->stageItemNum, 1);
    const StageItemManager* item = gm->stageItemManager[0];
    // The offset of a code must move the resting height as well: 1304 is placed 2 higher and has
    // to bob around that height.
    EXPECT_EQ(item->neutralY, CellY(ROW) + c.dy);
    EXPECT_EQ(item->neutralY, item->posY());
    // The numbers 0, 2 and 4 are the first images of the pairs and match the image index of the
    // same codes in Cases.
    EXPECT_EQ(item->spriteNum, c.spriteNum);
  }
}

// The builder makes the sword's mound from four steps on Fix; the record then spans them all.
TEST_F(CellFamilies, ThePedestalIsAFourStepMoundOnFix) {
  Build({{ROW, COL, 2250}});
  ASSERT_EQ(gm->holySwordPedestalNum, 1);
  const HolySwordPedestalManager* pedestal = gm->holySwordPedestalManager[0];
  const int32_t id = pedestal->ID;
  EXPECT_EQ(id, GameManager::HOLY_SWORD_PEDESTAL_ID_BASE);
  const float x = CellX(COL), y = CellY(ROW);
  struct Step {
    float from, to;  // units to either side of the position
    float height;    // units of the step above the cell's bottom edge
  };
  // From the middle outwards the steps get lower by 4. Their ranges join without gaps, and the
  // last one ends at 48, the reach kept in the record.
  for (const Step& s : {Step{0, 32, 16}, {32, 38, 12}, {38, 43, 8}, {43, 48, 4}}) {
    for (float side : {-1.0f, 1.0f}) {
      // The unit columns just inside the step's two ends, the left side mirrored.
      for (float at : {s.from, s.to - 1}) {
        // A unit column is named by its left edge, so the mirror image of x + at is x - at - 1.
        // With at 0 these are x and x - 1, with at 31 they are x + 31 and x - 32.
        const float px = side > 0 ? x + at : x - at - 1;
        SCOPED_TRACE(std::to_string(px - x));
        // Lowest row, top row and the row above it. For the step of height 12 these are y - 15, y
        // - 4 and y - 3, and the last must be empty.
        EXPECT_EQ(Util::GetHitPointID_Fix(px, y - 16 + 1), id);
        EXPECT_EQ(Util::GetHitPointID_Fix(px, y - 16 + s.height), id);
        EXPECT_EQ(Util::GetHitPointID_Fix(px, y - 16 + s.height + 1), 0);
      }
    }
  }
  // The first columns beyond the mound. The left one is 49 away because column x - 48 still
  // belongs to it.
  EXPECT_EQ(Util::GetHitPointID_Fix(x + 48, y - 15), 0);
  EXPECT_EQ(Util::GetHitPointID_Fix(x - 49, y - 15), 0);
  // The sword stands on the top step, on BObj, and the pedestal keeps its full rectangle.
  EXPECT_EQ(Util::GetHitPointID_BObj(x, y + 1), GameManager::HOLY_SWORD_ID_BASE);
  // The pedestal's top row must be free on this layer, which shows that the sword starts one row
  // higher.
  EXPECT_EQ(Util::GetHitPointID_BObj(x, y), 0);
  EXPECT_EQ(pedestal->HITSPACE_LEFT, 48.0f);
  EXPECT_EQ(pedestal->HITSPACE_UP, 0.0f);
}

TEST_F(CellFamilies, SwitchesAndDoorsSortByTheMasksBeforeThem) {
  // Walk order: row 2 first, then row 3 left to right; the raised switch's half block gets
  // no mask.
  Build({{3, 9, 800}, {2, 12, 701}, {3, 2, 703}, {3, 4, 802}, {3, 6, 702}});
  // Five cells give five masks although code 703 makes two objects.
  ASSERT_EQ(gm->maskNum, 5);
  ASSERT_EQ(gm->maskManagerList.size(), 5u);
  // The orders are relative to the templates, and switches and doors may start from different
  // values.
  const int32_t switchOrder =
      world.templates().Get("multiSwitchTemplate").GetComponent<eng::SpriteRenderer>()->sortingOrder;
  const int32_t doorOrder =
      world.templates().Get("multiSwitchDoorTemplate").GetComponent<eng::SpriteRenderer>()->sortingOrder;
  // The expected order is the template's minus 100 plus the number of masks made before. The
  // counter is shared by both kinds: the first door follows two switches and gets -98, the next
  // switch -97.
  const std::vector<std::pair<const ManagerBase*, int32_t>> walk = {{gm->multiSwitchManager[0], switchOrder - 100},
                                                                    {gm->multiSwitchManager[1], switchOrder - 99},
                                                                    {gm->multiSwitchDoorManager[0], doorOrder - 98},
                                                                    {gm->multiSwitchManager[2], switchOrder - 97},
                                                                    {gm->multiSwitchDoorManager[1], doorOrder - 96}};
  for (size_t i = 0; i < walk.size(); ++i) {
    SCOPED_TRACE(i);
    const ManagerBase* masked = walk[i].first;
    EXPECT_EQ(masked->sprite->sortingOrder, walk[i].second);
    const MaskManager* mask = gm->maskManagerList[i].get();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->maskedObject.get(), masked);
    EXPECT_EQ(mask->gameObject().transform.x, masked->posX());
    EXPECT_EQ(mask->gameObject().transform.y, masked->posY());
    ASSERT_NE(mask->spriteMask, nullptr);
    EXPECT_EQ(mask->spriteMask->sprite, Image("mask.sprites", 0));
    // The mask's range depends on the order the object ends up with, so the order must be final
    // when the mask is set up.
    EXPECT_EQ(mask->spriteMask->frontOrder, masked->sprite->sortingOrder);
    EXPECT_EQ(mask->spriteMask->backOrder, masked->sprite->sortingOrder - 1);
  }
  // The array index follows the walk and not the list given to Build: code 800 is listed first
  // but, being furthest right in row 3, becomes the second door.
  EXPECT_EQ(gm->multiSwitchManager[0]->subType, S::MULTI_SWITCH_BLUE);
  EXPECT_EQ(gm->multiSwitchDoorManager[0]->subType, S::MULTI_SWITCH_DOOR_ONE);
}

TEST_F(CellFamilies, BigBatteriesHaveTheirCycleMarksAndLiftsTheirPaths) {
  // The marks are running sums of the timings: the start plus interval1 twice, then shotInterval,
  // interval2 twice and the end wait. For 1204 that is 20 + 46 = 66, 112, then 384 after 272, 392,
  // 400 and 408.
  struct Marks {
    int32_t code;
    int32_t timings[5];  // chargeOneStart, interval1, interval2, shotInterval, chargeEndWait
    int32_t marks[6];    // chargeTwoStart, shotStart, shotEnd, chargeTwoEnd, chargeOneEnd, chargeEnd
  };
  const LaserBigBatteryManager& t =
      *world.templates().Get("laserBigBatteryTemplate").GetComponent<LaserBigBatteryManager>();
  // Read before the first FreshRegistry in the loop; the table below copies what it needs, so the
  // template is not used after that.
  const int32_t a = t.chargeOneStart, i1 = t.interval1, i2 = t.interval2, w = t.chargeEndWait;
  // Code 1200 keeps the template's timings and 1203 replaces just shotInterval, so their marks are
  // written as sums. The others set all five timings and have plain numbers.
  const Marks cases[] = {
      {1200,
       {a, i1, i2, t.shotInterval, w},
       {a + i1, a + 2 * i1, a + 2 * i1 + t.shotInterval, a + 2 * i1 + t.shotInterval + i2,
        a + 2 * i1 + t.shotInterval + 2 * i2, a + 2 * i1 + t.shotInterval + 2 * i2 + w}},
      {1203,
       {a, i1, i2, 96, w},
       {a + i1, a + 2 * i1, a + 2 * i1 + 96, a + 2 * i1 + 96 + i2, a + 2 * i1 + 96 + 2 * i2,
        a + 2 * i1 + 96 + 2 * i2 + w}},
      {1204, {20, 46, 8, 272, 8}, {66, 112, 384, 392, 400, 408}},
      {1207, {10, 24, 104, 172, 77}, {34, 58, 230, 334, 438, 515}},
      {1208, {26, 40, 96, 176, 104}, {66, 106, 282, 378, 474, 578}},
      {1209, {50, 40, 96, 176, 80}, {90, 130, 306, 402, 498, 578}},
  };
  for (const Marks& c : cases) {
    SCOPED_TRACE(c.code);
    FreshRegistry();
    Build({{ROW, COL, c.code}});
    ASSERT_EQ(gm->laserBigBatteryNum, 1);
    const LaserBigBatteryManager& b = *gm->laserBigBatteryManager[0];
    // Same order as in Marks, and the same lengths, which std::equal relies on because it is given
    // no end for the second range.
    const int32_t timings[] = {b.chargeOneStart, b.interval1, b.interval2, b.shotInterval, b.chargeEndWait};
    const int32_t marks[] = {b.chargeTwoStart, b.shotStart, b.shotEnd, b.chargeTwoEnd, b.chargeOneEnd, b.chargeEnd};
    EXPECT_TRUE(std::equal(std::begin(timings), std::end(timings), std::begin(c.timings)));
    EXPECT_TRUE(std::equal(std::begin(marks), std::end(marks), std::begin(c.marks)));
  }

  struct Path {
    int32_t code;
    float up, down, left, right;
    int32_t normal, shot;
  };
  FreshRegistry();
  // The order of rows decides the indexes: 1204 gets 0, 1209 gets 1, 1207 gets 2 and 1208 gets 3.
  // The battery without a path stands between the lifts to show that it does not count as one.
  Build({{2, 3, 1204}, {5, 10, 1209}, {6, 8, 1207}, {9, 15, 1208}});
  EXPECT_EQ(gm->liftNum, 3) << "three lifts; the other battery is none";
  const Path paths[] = {{1204, 224, 47, 0, 0, 2, 1}, {1207, 0, 0, 256, 0, 1, 1}, {1208, 0, 0, 288, 0, 1, 1}};
  // Skips index 1, the battery that does not move, so that entry i belongs to paths[i].
  const LaserBigBatteryManager* lifts[] = {gm->laserBigBatteryManager[0], gm->laserBigBatteryManager[2],
                                           gm->laserBigBatteryManager[3]};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(paths[i].code);
    const LaserBigBatteryManager& b = *lifts[i];
    EXPECT_TRUE(b.liftFlag);
    EXPECT_TRUE(b.liftReverseFlag);
    EXPECT_EQ(b.pushPower, 999.0f);
    // The starting place is the neutral point of the path on both axes, including the one along
    // which the lift does not move.
    EXPECT_EQ(b.neutralX, b.posX());
    EXPECT_EQ(b.neutralY, b.posY());
    EXPECT_EQ(b.limitUp, paths[i].up);
    EXPECT_EQ(b.limitDown, paths[i].down);
    EXPECT_EQ(b.limitLeft, paths[i].left);
    EXPECT_EQ(b.limitRight, paths[i].right);
    EXPECT_EQ(b.normalLiftSpeed, paths[i].normal);
    EXPECT_EQ(b.shotLiftSpeed, paths[i].shot);
    // A lift starts at its normal speed. Code 1204 tells the two apart, with 2 normally and 1 for
    // the shot.
    EXPECT_EQ(b.liftSpeed, paths[i].normal);
  }
  EXPECT_FALSE(gm->laserBigBatteryManager[1]->liftFlag);
}

}  // namespace
}  // namespace construction_test

// The builder's later code families as the running game builds them: a hand-made layout
// through `--layout`, one code or more of each family, read back from the runner's dump.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runner_stage.hpp"
#include "world/game_manager.hpp"

namespace runnertest {
namespace {

// Builds one stage from a hand-made grid, runs it for a single frame and compares the dumped
// objects with a table of expected ones. A row picks an object by list and index, and gives its
// place as a cell plus an offset, which CellX and CellY turn into stage units. Its four hit-space
// sides are literal numbers, or KEPT, in which case the value comes from the template found in the
// same running game. Checks on facing, lifts, registry counts and masks follow the table and read
// the same dump.
struct Made {
  const char* list;
  size_t index;
  const char* type;
  const char* subType;
  int row, col;
  float dx, dy;
  float up, down, left, right;
  float slack = 0;  // units it may have moved in its first frame (bobbing, riding a lift)
};
// A hit-space side the kind keeps from its template: its code sets none.
constexpr float KEPT = -1000;

// The centre of a 32-unit column: column 3 gives 3 * 32 + 16 = 112.
float CellX(int col) { return static_cast<float>(col * 32 + 16); }
// Rows count downwards while y grows upwards, hence the sign: row 10 has its centre at -336.
float CellY(int row) { return -static_cast<float>(row * 32 + 16); }

// On the bottom row's floor unless said otherwise; the pedestal spans columns 10 to 12.
const std::vector<Cell> CELLS = {
    {10, 0, 9999}, {10, 1, 700},  {10, 2, 800},  {10, 3, 900},   {10, 4, 1100},  {10, 5, 1112}, {10, 6, 1400},
    {10, 7, 1700}, {10, 8, 1900}, {10, 9, 2000}, {10, 11, 2250}, {10, 14, 2400}, {10, 16, 9800}, {10, 18, 703},
    // Fixed kinds in the air, and key boxes falling.
    {8, 1, 1500}, {8, 3, 1505}, {8, 5, 1600}, {8, 7, 1800}, {8, 9, 1200}, {8, 12, 1101}, {8, 14, 1118},
    {5, 2, 1300}, {5, 6, 2100}, {5, 10, 1208}, {3, 3, 1709},
};

// The index follows the grid from the top row down and left to right, not the order of CELLS,
// which LayoutText loses when it fills the grid. So the battery of code 1101 in row 8 is index 0,
// though CELLS lists 1100 in row 10 before it. One cell may also make several objects: 1709 at row
// 3, column 3 gives the first three key boxes, told apart by their offsets.
const Made EXPECTED[] = {
    {"multiSwitchManagerList", 0, "MULTI_SWITCH", "MULTI_SWITCH_RED", 10, 1, 0, 0, -10, 16, 6, 6},
    {"multiSwitchManagerList", 1, "MULTI_SWITCH", "MULTI_SWITCH_RED", 10, 18, 0, 16, -10, 16, 6, 6},
    {"multiSwitchDoorManagerList", 0, "MULTI_SWITCH_DOOR", "MULTI_SWITCH_DOOR_THREE", 10, 2, 0, 0, KEPT, KEPT, KEPT, KEPT},
    {"dirLeftFloorManagerList", 0, "DIR_LEFT_FLOOR", "NONE", 10, 3, 0, 0, KEPT, KEPT, KEPT, KEPT},
    {"collapseFloorManagerList", 0, "COLLAPSE_FLOOR", "NONE", 8, 1, 0, 0, KEPT, KEPT, KEPT, KEPT},
    {"collapseFloorManagerList", 1, "COLLAPSE_FLOOR", "COLLAPSE_FLOOR_MINI", 8, 3, 8, -8, 8, 8, 8, 8},
    {"landingFloorManagerList", 0, "LANDING_FLOOR", "NONE", 8, 5, 0, 0, KEPT, KEPT, KEPT, KEPT},
    {"laserLittleBatteryManagerList", 0, "LASER_LITTLE_BATTERY", "LASER_LITTLE_BATTERY_VER_NORMAL", 8, 12, 0, 0, 16, 3, 5, 6},
    {"laserLittleBatteryManagerList", 1, "LASER_LITTLE_BATTERY", "LASER_LITTLE_BATTERY_VER_NORMAL", 8, 14, 8, 4, 3, 16, 5, 6},
    {"laserLittleBatteryManagerList", 2, "LASER_LITTLE_BATTERY", "LASER_LITTLE_BATTERY_VER_NORMAL", 10, 4, 0, 0, 3, 16, 5, 6},
    {"laserLittleBatteryManagerList", 3, "LASER_LITTLE_BATTERY", "LASER_LITTLE_BATTERY_VER_TWO", 10, 5, 0, 0, 3, 16, 11, 16},
    {"floatFloorManagerList", 0, "FLOAT_FLOOR", "NONE", 8, 14, 0, 0, 16, -15, 16, 16},
    {"laserBigBatteryManagerList", 0, "LASER_BIG_BATTERY", "LASER_BIG_BATTERY_LASER_V", 5, 10, 0, 0, KEPT, KEPT, KEPT, KEPT, 2},
    {"laserBigBatteryManagerList", 1, "LASER_BIG_BATTERY", "LASER_BIG_BATTERY_LASER_H", 8, 9, 0, 0, KEPT, KEPT, KEPT, KEPT},
    {"stageItemManagerList", 0, "STAGE_ITEM", "STAGE_ITEM_JACK_HAMMER", 5, 2, 0, 0, 10, 10, 10, 10, 4},
    {"punchingBoxManagerList", 0, "PUNCHING_BOX", "PUNCHING_BOX_MOVE_H", 10, 6, 0, 0, KEPT, KEPT, KEPT, KEPT},
    {"keyBoxManagerList", 0, "KEY_BOX", "KEY_BOX_YELLOW", 3, 3, 0, 16, KEPT, KEPT, KEPT, KEPT, 2},
    {"keyBoxManagerList", 1, "KEY_BOX", "KEY_BOX_YELLOW", 3, 3, 32, 16, KEPT, KEPT, KEPT, KEPT, 2},
    {"keyBoxManagerList", 2, "KEY_BOX", "KEY_BOX_RED", 3, 3, 16, -16, KEPT, KEPT, KEPT, KEPT, 2},
    {"keyBoxManagerList", 3, "KEY_BOX", "KEY_BOX_YELLOW", 10, 7, 0, 0, KEPT, KEPT, KEPT, KEPT},
    {"transformBoxManagerList", 0, "TRANSFORM_BOX", "NONE", 8, 7, 0, 0, KEPT, KEPT, KEPT, KEPT},
    {"dynamiteSwitchManagerList", 0, "DYNAMITE_SWITCH", "NONE", 10, 8, 0, 0, 10, 16, 9, 9},
    {"dynamiteManagerList", 0, "DYNAMITE", "DYNAMITE_DISPLAY_RANGE", 10, 9, 0, 0, KEPT, KEPT, KEPT, KEPT},
    {"attentionVmoveManagerList", 0, "ATTENTION_V_MOVE", "ATTENTION_V_MOVE_GOAL", 5, 6, 0, 0, 0, 0, 0, 0, 8},
    {"holySwordManagerList", 0, "HOLY_SWORD", "NONE", 10, 11, 0, 16, 2, 16, 4, 5},
    {"holySwordPedestalManagerList", 0, "HOLY_SWORD_PEDESTAL", "NONE", 10, 11, 0, 0, 0, 16, 48, 48},
    {"treasureBoxManagerList", 0, "TREASURE_BOX", "NONE", 10, 14, 0, 0, 8, 16, 13, 13},
};

// The record of the template a list's objects are made from, as the running game defined it.
const ManagerBase* TemplateOf(RunnerStage& run, const std::string& list) {
  // Cuts the ending by its length without checking it, so the name must end in ManagerList:
  // keyBoxManagerList gives keyBox, and the template looked up is keyBoxTemplate.
  const std::string stem = list.substr(0, list.size() - std::string("ManagerList").size());
  const eng::GameObject* t = run.engine().world().templates().Find(stem + "Template");
  return t != nullptr ? t->GetComponent<ManagerBase>() : nullptr;
}

TEST(BuilderCells, EveryFamilyIsBuiltIntoTheRunningStage) {
  RunnerStage run(3, LayoutText(CELLS));
  ASSERT_TRUE(run.ok());
  // One frame is enough to build the objects, and keeps those that move or fall within the slack
  // of their row.
  const testjson::Value dump = run.Run(1);
  const testjson::Value& objects = dump["objects"];
  for (const Made& m : EXPECTED) {
    SCOPED_TRACE(std::string(m.list) + " " + std::to_string(m.index));
    // Fatal, because the next line indexes the list. The index starts at 0, so the size must be
    // greater than it.
    ASSERT_GT(objects[m.list].size(), m.index);
    const testjson::Value& o = objects[m.list][m.index];
    EXPECT_EQ(o["type"].text, m.type);
    EXPECT_EQ(o["subType"].text, m.subType);
    // A slack of 0 demands the exact place. Key box 1 is expected at x = 112 + 32 = 144, give or
    // take 2.
    EXPECT_LE(std::fabs(o["x"].number - (CellX(m.col) + m.dx)), m.slack);
    EXPECT_LE(std::fabs(o["y"].number - (CellY(m.row) + m.dy)), m.slack);
    const ManagerBase* t = TemplateOf(run, m.list);
    ASSERT_NE(t, nullptr);
    // KEPT is copied and never computed, so comparing floats with == is exact here. It has to be a
    // value no row expects as a real side, which rules out 0, -10 and -15.
    EXPECT_EQ(o["HITSPACE_UP"].number, m.up == KEPT ? t->HITSPACE_UP : m.up);
    EXPECT_EQ(o["HITSPACE_DOWN"].number, m.down == KEPT ? t->HITSPACE_DOWN : m.down);
    EXPECT_EQ(o["HITSPACE_LEFT"].number, m.left == KEPT ? t->HITSPACE_LEFT : m.left);
    EXPECT_EQ(o["HITSPACE_RIGHT"].number, m.right == KEPT ? t->HITSPACE_RIGHT : m.right);
  }
  // What the kinds set besides their place: facing, lifts, masks.
  EXPECT_EQ(objects["punchingBoxManagerList"][0]["dir"].number, 1);
  EXPECT_EQ(objects["dynamiteSwitchManagerList"][0]["dir"].number, 0);
  // The battery of code 1208 in row 5, whose slack of 2 in the table allows for this ride.
  const testjson::Value& lift = objects["laserBigBatteryManagerList"][0];
  EXPECT_EQ(lift["moveState"].text, "LEFT");
  EXPECT_EQ(lift["liftDir"].number, -1);
  EXPECT_TRUE(objects["landingFloorManagerList"][0]["onFlag"].boolean);
  const testjson::Value& registry = dump["registry"];
  EXPECT_EQ(registry["liftNum"].number, 1);
  EXPECT_EQ(registry["maskNum"].number, 3) << "the two switches and the door";
  // The 20 is the bottom row, one block for each column, which LayoutText adds because its floor
  // argument is left at the default.
  EXPECT_EQ(registry["blockNum"].number, 20 + 2) << "the floor, the raised switch's half block, 1118's slab";
  EXPECT_EQ(registry["punchingBoxNum"].number, 1);
  // Fatal, since the three lines below index the masks.
  ASSERT_EQ(dump["masks"].size(), 3u);
  EXPECT_EQ(dump["masks"][0]["maskedID"].number, 700);
  EXPECT_EQ(dump["masks"][1]["maskedID"].number, 800);
  // Masks come in the order of the columns in row 10: 1, 2, then 18. The last cell holds code 703,
  // yet its mask carries 701.
  EXPECT_EQ(dump["masks"][2]["maskedID"].number, 701);
}

}  // namespace
}  // namespace runnertest

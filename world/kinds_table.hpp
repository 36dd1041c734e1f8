#pragma once
// The stage's object kinds, one line each: record class, array, list and counter fields,
// capacity, ID base (-1: never on a grid) and which objects the kind holds (an expression of
// `t`, the type, and `s`, the sub type). The registry's fields, its walks over every kind, the
// dump and the consistency checks all expand this one table, in this order.
//
// Adding a kind: its record header below, one line in the table, its own unit in objects/ and
// its cells in the builder's table.
#include "world/kinds/attention_vmove_manager.hpp"
#include "world/kinds/block_manager.hpp"
#include "world/kinds/box_manager.hpp"
#include "world/kinds/collapse_floor_manager.hpp"
#include "world/kinds/dir_left_floor_manager.hpp"
#include "world/kinds/dir_right_floor_manager.hpp"
#include "world/kinds/dynamite_manager.hpp"
#include "world/kinds/dynamite_switch_manager.hpp"
#include "world/kinds/float_floor_manager.hpp"
#include "world/kinds/holy_sword_manager.hpp"
#include "world/kinds/holy_sword_pedestal_manager.hpp"
#include "world/kinds/key_box_manager.hpp"
#include "world/kinds/laser_big_battery_manager.hpp"
#include "world/kinds/laser_big_bullet_manager.hpp"
#include "world/kinds/laser_little_battery_manager.hpp"
#include "world/kinds/laser_little_bullet_manager.hpp"
#include "world/kinds/multi_switch_door_manager.hpp"
#include "world/kinds/multi_switch_manager.hpp"
#include "world/kinds/punching_box_manager.hpp"
#include "world/kinds/stage_item_manager.hpp"
#include "world/kinds/transform_box_manager.hpp"
#include "world/kinds/trap_manager.hpp"
#include "world/kinds/treasure_box_manager.hpp"
#include "world/landing_floor_manager.hpp"

// clang-format off
#define KOBUSHI_STAGE_KINDS(X) \
  X(BlockManager, blockManager, blockManagerList, blockNum, BLOCK_MAX, BLOCK_ID_BASE, \
    t == TYPE::BLOCK) \
  X(BoxManager, boxManager, boxManagerList, boxNum, BOX_MAX, BOX_ID_BASE, \
    t == TYPE::BOX) \
  X(TrapManager, trapManager, trapManagerList, trapNum, TRAP_MAX, TRAP_ID_BASE, \
    t == TYPE::TRAP) \
  X(FloatFloorManager, floatFloorManager, floatFloorManagerList, floatFloorNum, FLOAT_FLOOR_MAX, \
    FLOAT_FLOOR_ID_BASE, t == TYPE::FLOAT_FLOOR) \
  X(MultiSwitchManager, multiSwitchManager, multiSwitchManagerList, multiSwitchNum, MULTI_SWITCH_MAX, \
    MULTI_SWITCH_ID_BASE, t == TYPE::MULTI_SWITCH) \
  X(MultiSwitchDoorManager, multiSwitchDoorManager, multiSwitchDoorManagerList, multiSwitchDoorNum, \
    MULTI_SWITCH_DOOR_MAX, MULTI_SWITCH_DOOR_ID_BASE, t == TYPE::MULTI_SWITCH_DOOR) \
  X(DirLeftFloorManager, dirLeftFloorManager, dirLeftFloorManagerList, dirLeftFloorNum, DIR_LEFT_FLOOR_MAX, \
    DIR_LEFT_FLOOR_ID_BASE, t == TYPE::DIR_LEFT_FLOOR) \
  X(DirRightFloorManager, dirRightFloorManager, dirRightFloorManagerList, dirRightFloorNum, DIR_RIGHT_FLOOR_MAX, \
    DIR_RIGHT_FLOOR_ID_BASE, t == TYPE::DIR_RIGHT_FLOOR) \
  X(LaserLittleBatteryManager, laserLittleBatteryManager, laserLittleBatteryManagerList, laserLittleBatteryNum, \
    LASER_LITTLE_BATTERY_MAX, LASER_LITTLE_BATTERY_ID_BASE, t == TYPE::LASER_LITTLE_BATTERY) \
  X(LaserLittleBulletManager, laserLittleBulletManager, laserLittleBulletManagerList, laserLittleBulletNum, \
    LASER_LITTLE_BULLET_MAX, -1, t == TYPE::ENEMY_ATTACK && s == SUB_TYPE::ENEMY_ATTACK_LASER_LITTLE_BULLET) \
  X(LaserBigBatteryManager, laserBigBatteryManager, laserBigBatteryManagerList, laserBigBatteryNum, \
    LASER_BIG_BATTERY_MAX, LASER_BIG_BATTERY_ID_BASE, t == TYPE::LASER_BIG_BATTERY) \
  X(LaserBigBulletManager, laserBigBulletManager, laserBigBulletManagerList, laserBigBulletNum, \
    LASER_BIG_BULLET_MAX, -1, t == TYPE::ENEMY_ATTACK && s == SUB_TYPE::ENEMY_ATTACK_LASER_BIG_BULLET) \
  X(StageItemManager, stageItemManager, stageItemManagerList, stageItemNum, STAGE_ITEM_MAX, \
    STAGE_ITEM_ID_BASE, t == TYPE::STAGE_ITEM) \
  X(PunchingBoxManager, punchingBoxManager, punchingBoxManagerList, punchingBoxNum, PUNCHING_BOX_MAX, \
    PUNCHING_BOX_ID_BASE, t >= TYPE::PUNCHING_BOX && t <= TYPE::PUNCHING_BOX_BACK) \
  X(CollapseFloorManager, collapseFloorManager, collapseFloorManagerList, collapseFloorNum, COLLAPSE_FLOOR_MAX, \
    COLLAPSE_FLOOR_ID_BASE, t == TYPE::COLLAPSE_FLOOR) \
  X(LandingFloorManager, landingFloorManager, landingFloorManagerList, landingFloorNum, LANDING_FLOOR_MAX, \
    LANDING_FLOOR_ID_BASE, t == TYPE::LANDING_FLOOR) \
  X(KeyBoxManager, keyBoxManager, keyBoxManagerList, keyBoxNum, KEY_BOX_MAX, KEY_BOX_ID_BASE, \
    t == TYPE::KEY_BOX) \
  X(TransformBoxManager, transformBoxManager, transformBoxManagerList, transformBoxNum, TRANSFORM_BOX_MAX, \
    TRANSFORM_BOX_ID_BASE, t == TYPE::TRANSFORM_BOX || t == TYPE::TRANSFORM_BOX_MOVE) \
  X(DynamiteSwitchManager, dynamiteSwitchManager, dynamiteSwitchManagerList, dynamiteSwitchNum, \
    DYNAMITE_SWITCH_MAX, DYNAMITE_SWITCH_ID_BASE, t == TYPE::DYNAMITE_SWITCH) \
  X(DynamiteManager, dynamiteManager, dynamiteManagerList, dynamiteNum, DYNAMITE_MAX, DYNAMITE_ID_BASE, \
    t == TYPE::DYNAMITE) \
  X(AttentionVmoveManager, attentionVmoveManager, attentionVmoveManagerList, attentionVmoveNum, \
    ATTENTION_V_MOVE_MAX, ATTENTION_V_MOVE_ID_BASE, t == TYPE::ATTENTION_V_MOVE) \
  X(HolySwordManager, holySwordManager, holySwordManagerList, holySwordNum, HOLY_SWORD_MAX, \
    HOLY_SWORD_ID_BASE, t == TYPE::HOLY_SWORD) \
  X(HolySwordPedestalManager, holySwordPedestalManager, holySwordPedestalManagerList, holySwordPedestalNum, \
    HOLY_SWORD_PEDESTAL_MAX, HOLY_SWORD_PEDESTAL_ID_BASE, t == TYPE::HOLY_SWORD_PEDESTAL) \
  X(TreasureBoxManager, treasureBoxManager, treasureBoxManagerList, treasureBoxNum, TREASURE_BOX_MAX, \
    TREASURE_BOX_ID_BASE, t == TYPE::TREASURE_BOX)
// clang-format on

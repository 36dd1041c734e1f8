/*
 * Turns five object enumerations into text through one table each, indexed by the enumerator's
 * numeric value. The NameOf overloads hand their table to one bounds-checked lookup, so a value
 * past the end gives a fixed fallback text instead of a read outside the array. The tables repeat
 * the enumerators' order by hand, so adding, removing or moving an enumerator means editing its
 * table at the same position.
 */
#include "scene/enum_names.hpp"

#include <array>

namespace scene {

namespace {

// N is deduced from the table, so one body serves all the lengths. The result points to a string
// literal, which lives as long as the program, so a caller has nothing to free.
template <class E, size_t N>
const char* Lookup(const std::array<const char*, N>& names, E value) {
  // Should a negative value arrive, the cast makes it very large, and the bound below rejects it
  // too.
  const auto i = static_cast<size_t>(value);
  return i < N ? names[i] : "UNKNOWN";
}

// The size is written out, so keep it equal to the number of names: too many do not compile, while
// too few would leave null pointers at the end.
constexpr std::array<const char*, 32> TYPE_NAMES = {
    "NONE", "BLOCK", "BOX", "TRAP", "FLOAT_FLOOR", "MULTI_SWITCH", "MULTI_SWITCH_DOOR", "DIR_LEFT_FLOOR",
    "DIR_RIGHT_FLOOR", "LASER_LITTLE_BATTERY", "LASER_BIG_BATTERY", "ENEMY_ATTACK", "STAGE_ITEM",
    "PUNCHING_BOX", "PUNCHING_BOX_PUNCH", "PUNCHING_BOX_SUB", "PUNCHING_BOX_GO", "PUNCHING_BOX_BACK",
    "COLLAPSE_FLOOR", "LANDING_FLOOR", "KEY_BOX", "TRANSFORM_BOX", "TRANSFORM_BOX_MOVE", "DYNAMITE_SWITCH",
    "DYNAMITE", "ATTENTION_V_MOVE", "HOLY_SWORD", "HOLY_SWORD_PEDESTAL", "TREASURE_BOX", "TREASURE_ITEM",
    "GOAL", "PLAYER",
};
// Ties the table's length to PLAYER's value, 31 + 1 = 32. It compares sizes only, so the order of
// the names has to be checked by eye.
static_assert(static_cast<size_t>(ManagerBase::TYPE::PLAYER) + 1 == TYPE_NAMES.size());

constexpr std::array<const char*, 40> SUB_TYPE_NAMES = {
    "NONE", "BLOCK_STONE", "BLOCK_PILLAR", "BLOCK_END", "BOX_MAKE", "BOX_VASE", "BOX_VASE_IRON",
    "TRAP_NEEDLE", "MULTI_SWITCH_RED", "MULTI_SWITCH_BLUE", "MULTI_SWITCH_GREEN", "MULTI_SWITCH_DOOR_THREE",
    "MULTI_SWITCH_DOOR_TWO", "MULTI_SWITCH_DOOR_ONE", "LASER_LITTLE_BATTERY_VER_NORMAL",
    "LASER_LITTLE_BATTERY_VER_TWO", "LASER_BIG_BATTERY_LASER_H", "LASER_BIG_BATTERY_LASER_V",
    "LASER_BIG_BATTERY_BONUS", "ENEMY_ATTACK_LASER_LITTLE_BULLET", "ENEMY_ATTACK_LASER_BIG_BULLET",
    "STAGE_ITEM_JACK_HAMMER", "STAGE_ITEM_KEY_YELLOW", "STAGE_ITEM_KEY_RED", "PUNCHING_BOX_MOVE_H",
    "PUNCHING_BOX_MOVE_V", "COLLAPSE_FLOOR_MINI", "KEY_BOX_YELLOW", "KEY_BOX_RED", "DYNAMITE_DISPLAY_RANGE",
    "DYNAMITE_NON_DISPLAY_RANGE", "DYNAMITE_NON_DISPLAY_RANGE_BONUS", "ATTENTION_V_MOVE_GOAL",
    "ATTENTION_V_MOVE_GET", "ATTENTION_V_MOVE_BACK_TO_TITLE", "ATTENTION_V_MOVE_BACK_TO_TITLE_BONUS",
    "GOAL_NORMAL", "GOAL_NEXT_SECOND_STAGE", "GOAL_NEXT_END_STAGE", "GOAL_END",
};
static_assert(static_cast<size_t>(ManagerBase::SUB_TYPE::GOAL_END) + 1 == SUB_TYPE_NAMES.size());

constexpr std::array<const char*, 31> STATE_NAMES = {
    "NONE", "STAND", "WALK", "STOP", "MOVE", "FLOAT", "FALL", "FALL_END", "PLAYER_PUSH_TOP",
    "PLAYER_PUSH_MIDDLE", "PLAYER_PUSH_BOTTOM", "PLAYER_MAKE", "PLAYER_PUNCH_ONE", "PLAYER_PUNCH_TWO",
    "PLAYER_PUNCH_THREE", "PLAYER_JACK_HAMMER", "PLAYER_MISS", "PLAYER_CLEAR", "PLAYER_CLEAR_END",
    "PLAYER_RELAX", "PLAYER_CHECK_GET_HOLY_SWORD", "PLAYER_GET_HOLY_SWORD", "LASER_LITTLE_BATTERY_BREAK",
    "COLLAPSE_FLOOR_BREAK", "TRANSFORM_BOX_START", "TRANSFORM_BOX_ROTA_TO_V", "TRANSFORM_BOX_MOVE_V_GO",
    "TRANSFORM_BOX_MOVE_V_BACK", "TRANSFORM_BOX_ROTA_TO_H", "TRANSFORM_BOX_MOVE_H_GO",
    "TRANSFORM_BOX_MOVE_H_BACK",
};
static_assert(static_cast<size_t>(ManagerBase::STATE::TRANSFORM_BOX_MOVE_H_BACK) + 1 == STATE_NAMES.size());

constexpr std::array<const char*, 6> MOVE_STATE_NAMES = {
    "NONE", "STOP", "UP", "DOWN", "LEFT", "RIGHT",
};
static_assert(static_cast<size_t>(ManagerBase::MOVE_STATE::RIGHT) + 1 == MOVE_STATE_NAMES.size());

// The shared words sit at other positions than in the move states: LEFT is 3 here and 4 there, so
// the two tables cannot be merged.
constexpr std::array<const char*, 5> POSITION_TYPE_NAMES = {
    "NONE", "TOP", "BOTTOM", "LEFT", "RIGHT",
};
static_assert(static_cast<size_t>(ManagerBase::POSITION_TYPE::RIGHT) + 1 == POSITION_TYPE_NAMES.size());

}  // namespace

// The argument's type picks the table: the value 3 reads "TRAP" as a TYPE but "STOP" as a STATE.
const char* NameOf(ManagerBase::TYPE value) { return Lookup(TYPE_NAMES, value); }
const char* NameOf(ManagerBase::SUB_TYPE value) { return Lookup(SUB_TYPE_NAMES, value); }
const char* NameOf(ManagerBase::STATE value) { return Lookup(STATE_NAMES, value); }
const char* NameOf(ManagerBase::MOVE_STATE value) { return Lookup(MOVE_STATE_NAMES, value); }
const char* NameOf(ManagerBase::POSITION_TYPE value) { return Lookup(POSITION_TYPE_NAMES, value); }

}  // namespace scene

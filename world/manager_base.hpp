#pragma once
// The record every stage object shares. Kinds derive from it and are told apart by `type`
// (and `subType`), never by virtual dispatch: the shared rules read this record alone.
#include <cstdint>
#include <vector>

#include "engine/assets.hpp"
#include "engine/color.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"

namespace eng {
class JsonWriter;
}
class GameManager;
class DurabilityBarManager;
class DebrisManager;

class ManagerBase : public eng::Component {
 public:
  enum class TYPE : int32_t {
    NONE = 0, BLOCK, BOX, TRAP, FLOAT_FLOOR, MULTI_SWITCH, MULTI_SWITCH_DOOR, DIR_LEFT_FLOOR,
    DIR_RIGHT_FLOOR, LASER_LITTLE_BATTERY, LASER_BIG_BATTERY, ENEMY_ATTACK, STAGE_ITEM,
    PUNCHING_BOX, PUNCHING_BOX_PUNCH, PUNCHING_BOX_SUB, PUNCHING_BOX_GO, PUNCHING_BOX_BACK,
    COLLAPSE_FLOOR, LANDING_FLOOR, KEY_BOX, TRANSFORM_BOX, TRANSFORM_BOX_MOVE, DYNAMITE_SWITCH,
    DYNAMITE, ATTENTION_V_MOVE, HOLY_SWORD, HOLY_SWORD_PEDESTAL, TREASURE_BOX, TREASURE_ITEM,
    GOAL, PLAYER
  };
  enum class SUB_TYPE : int32_t {
    NONE = 0, BLOCK_STONE, BLOCK_PILLAR, BLOCK_END, BOX_MAKE, BOX_VASE, BOX_VASE_IRON,
    TRAP_NEEDLE, MULTI_SWITCH_RED, MULTI_SWITCH_BLUE, MULTI_SWITCH_GREEN,
    MULTI_SWITCH_DOOR_THREE, MULTI_SWITCH_DOOR_TWO, MULTI_SWITCH_DOOR_ONE,
    LASER_LITTLE_BATTERY_VER_NORMAL, LASER_LITTLE_BATTERY_VER_TWO, LASER_BIG_BATTERY_LASER_H,
    LASER_BIG_BATTERY_LASER_V, LASER_BIG_BATTERY_BONUS, ENEMY_ATTACK_LASER_LITTLE_BULLET,
    ENEMY_ATTACK_LASER_BIG_BULLET, STAGE_ITEM_JACK_HAMMER, STAGE_ITEM_KEY_YELLOW,
    STAGE_ITEM_KEY_RED, PUNCHING_BOX_MOVE_H, PUNCHING_BOX_MOVE_V, COLLAPSE_FLOOR_MINI,
    KEY_BOX_YELLOW, KEY_BOX_RED, DYNAMITE_DISPLAY_RANGE, DYNAMITE_NON_DISPLAY_RANGE,
    DYNAMITE_NON_DISPLAY_RANGE_BONUS, ATTENTION_V_MOVE_GOAL, ATTENTION_V_MOVE_GET,
    ATTENTION_V_MOVE_BACK_TO_TITLE, ATTENTION_V_MOVE_BACK_TO_TITLE_BONUS, GOAL_NORMAL,
    GOAL_NEXT_SECOND_STAGE, GOAL_NEXT_END_STAGE, GOAL_END
  };
  enum class STATE : int32_t {
    NONE = 0, STAND, WALK, STOP, MOVE, FLOAT, FALL, FALL_END, PLAYER_PUSH_TOP,
    PLAYER_PUSH_MIDDLE, PLAYER_PUSH_BOTTOM, PLAYER_MAKE, PLAYER_PUNCH_ONE, PLAYER_PUNCH_TWO,
    PLAYER_PUNCH_THREE, PLAYER_JACK_HAMMER, PLAYER_MISS, PLAYER_CLEAR, PLAYER_CLEAR_END,
    PLAYER_RELAX, PLAYER_CHECK_GET_HOLY_SWORD, PLAYER_GET_HOLY_SWORD,
    LASER_LITTLE_BATTERY_BREAK, COLLAPSE_FLOOR_BREAK, TRANSFORM_BOX_START,
    TRANSFORM_BOX_ROTA_TO_V, TRANSFORM_BOX_MOVE_V_GO, TRANSFORM_BOX_MOVE_V_BACK,
    TRANSFORM_BOX_ROTA_TO_H, TRANSFORM_BOX_MOVE_H_GO, TRANSFORM_BOX_MOVE_H_BACK
  };
  enum class MOVE_STATE : int32_t { NONE = 0, STOP, UP, DOWN, LEFT, RIGHT };
  enum class POSITION_TYPE : int32_t { NONE = 0, TOP, BOTTOM, LEFT, RIGHT };

  ManagerBase() = default;
  ManagerBase(const ManagerBase&) = default;
  ManagerBase& operator=(const ManagerBase&) = delete;

  // Finds the object's own sprite; a kind that overrides it calls this first.
  void Awake() override;

  GameManager* gm = nullptr;
  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;
  eng::SpriteSet spritesDebris;
  int32_t ID = -1;
  int32_t index = -1;
  float HITSPACE_UP = 16.0f;
  float HITSPACE_DOWN = 16.0f;
  float HITSPACE_LEFT = 16.0f;
  float HITSPACE_RIGHT = 16.0f;
  TYPE type = TYPE::NONE;
  SUB_TYPE subType = SUB_TYPE::NONE;
  STATE state = STATE::NONE;
  MOVE_STATE moveState = MOVE_STATE::NONE;
  POSITION_TYPE positionType = POSITION_TYPE::NONE;
  float weight = 10.0f;
  float gravity = 0.0f;
  float moveSpeed = 0.0f;
  float jumpPower = 0.0f;
  float pushPower = 0.0f;
  float pushSpeed = 0.0f;
  bool onGround = true;
  float addPower = 0.0f;
  float addPowerMax = 10.0f;
  int32_t airJumpNum = 0;
  int32_t notOnGoundConut = 0;
  bool canPunch = false;
  bool canBreak = false;
  float moveX = 0.0f;
  float moveY = 0.0f;
  bool turn = false;
  float dir = 1.0f;
  bool checkIsPushAndAddListFlag = false;
  bool getTotalWeightFlag = false;
  bool pushObjectCalcFlag = false;
  float durabilityMax = 100.0f;
  float durabilityNow = 100.0f;
  float durabilityMove = 100.0f;
  eng::Handle<DurabilityBarManager> durabilityBarManager;
  eng::Color attackColorRed{255, 128, 128, 255};
  eng::Color attackColorBlue{192, 128, 255, 255};
  float vaseFallStartY = 0.0f;
  bool fallBreakVaseFlag = false;
  bool liftFlag = false;
  bool laserLiftFlag = false;
  bool liftReverseFlag = false;
  bool liftVerticalFlag = false;
  float liftDir = 1.0f;
  int32_t liftSpeed = 1;
  int32_t liftMoveNum = 1;
  float limitLeft = 0.0f;
  float limitRight = 0.0f;
  float limitUp = 0.0f;
  float limitDown = 0.0f;
  float neutralX = 0.0f;
  float neutralY = 0.0f;
  float laserPushSpeedLeft = 0.0f;
  float laserPushSpeedRight = 0.0f;
  float laserPushSpeedDown = 0.0f;
  float laserPushSpeedUp = 0.0f;
  bool laserPushPutOnFlag = false;
  bool punchingNotPush = false;
  bool transformNotPush = false;
  eng::SpriteSet spritesDebrisSet;
  eng::ClipId breakSE = eng::NO_CLIP;
  std::vector<eng::Handle<DebrisManager>> preloadDebrisList;
  int32_t count = 0;

  // Position through the object's transform; depth is set with every move.
  float posX() const { return gameObject().transform.x; }
  float posY() const { return gameObject().transform.y; }
  float posZ() const { return gameObject().transform.z; }
  void SetPosition(float x, float y, float z) {
    eng::Transform& t = gameObject().transform;
    t.x = x;
    t.y = y;
    t.z = z;
  }

  void MoveCalc(int32_t listIndex);
  void BreakObj(bool playSE);
  void FlyDebris(bool preload);
  bool PreloadDebris();
  // A copy of a live object (a punching box's arm) starts without the original's parked pieces.
  void ForgetPreloadedDebris() {
    preloadDebrisList.clear();
    finishPreload = false;
  }
  void SetDurabilityBar(ManagerBase* mb, float displayPosY);
  void LiftCalc(bool mapPassClearForAirLift);
  void InitLaserPushSpeed();
  // The state fields a kind adds to the dump; each kind with some hides this one. Called
  // through the record's own class, never virtually.
  void DumpState(eng::JsonWriter& /*json*/) const {}
  // Writes `key` with the object's ID, or null when there is none (gone or never set).
  static void DumpID(eng::JsonWriter& json, const char* key, const ManagerBase* mb);

 private:
  friend class Common;
  float SetDebrisMoveXstrength(int32_t debrisNum);
  void FlyDebrisUsePreload();
  void FlyDebrisPieces(int32_t pieceNum, bool small, bool preload);
  static void FixLaserPushPutOnFlag(ManagerBase* mb);
  void ZeroLaserPushSpeedsOnLiftAxis();

  // Set by the removal routine: a second removal of the same object does nothing. A copy of
  // the object starts unremoved.
  struct RemovedMark {
    bool done = false;
    RemovedMark() = default;
    RemovedMark(const RemovedMark&) {}
    RemovedMark& operator=(const RemovedMark&) = delete;
  };

  bool finishPreload = false;
  RemovedMark destroyProcessDone_;
};

// The partner of a punching box root or arm, or null: the pair moves as one.
ManagerBase* PunchingPartner(const ManagerBase* mb);

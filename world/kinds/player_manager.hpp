/*
 * Declares the player's persistent state and the methods that work on it. PlayerCalc is the public
 * way in for a frame, while the movement, attack, box-making, miss, clear and sword steps behind
 * it are private. Those steps pass little to each other, so what must last from one frame to the
 * next is held in the counters and flags here. Attack steps take the object they treat as a plain
 * ManagerBase pointer.
 */
#pragma once
// Record of the player; the kind's own behaviour comes with its own unit.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "world/manager_base.hpp"

// The sword is named here only as the target of a handle, so this declaration is enough; code that
// reaches into the sword's members needs its full header.
class HolySwordManager;
class FloatFloorManager;
class TransformBoxManager;
class PunchingBoxManager;

// The player has no line in KOBUSHI_STAGE_KINDS, so walks and checks expanded from that table pass
// it by; whatever they do for the other kinds must be arranged separately for the player.
class PlayerManager final : public eng::ComponentOf<PlayerManager, ManagerBase> {
 public:
  // Rows of ATTACK_HIT_SPACE and its columns.
  static constexpr int32_t ATTACK_PUNCH = 0;
  static constexpr int32_t ATTACK_PUNCH_THREE = 1;
  // Its row holds -16 up and 17 down. Measured outwards from the attack's point, that leaves a
  // band one unit high, from 16 to 17 units below the point, and 14 units wide.
  static constexpr int32_t ATTACK_JACK_HAMMER = 2;
  // Columns share the number range of the rows, so swapped indices still compile: the row comes
  // first and must stay below 3, the column below 4. ATTACK_HIT_SPACE[ATTACK_PUNCH][ATTACK_BACK]
  // is 16, and with ATTACK_FRONT it is 5.
  static constexpr int32_t ATTACK_UP = 0;
  static constexpr int32_t ATTACK_DOWN = 1;
  // Back and front are relative to the way the player faces, so they must be turned into left and
  // right before use.
  static constexpr int32_t ATTACK_BACK = 2;
  static constexpr int32_t ATTACK_FRONT = 3;

  eng::SpriteSet spriteStand;
  eng::SpriteSet spriteWalk;
  eng::SpriteSet spriteJump;
  eng::SpriteSet spriteFall;
  eng::SpriteSet spritePushTop;
  eng::SpriteSet spritePushMiddle;
  eng::SpriteSet spritePushBottom;
  eng::SpriteSet spritePunchOne;
  eng::SpriteSet spritePunchTwo;
  eng::SpriteSet spritePunchThree;
  eng::SpriteSet spriteMakeBox;
  eng::SpriteSet spriteJackHammer;
  eng::SpriteSet spriteMiss;
  eng::SpriteSet spriteClear;
  eng::SpriteSet spriteRelax;
  eng::SpriteSet spriteFallEnd;
  eng::SpriteSet spriteEndGetHolySword;
  eng::SpriteSet spriteEndClear;
  // Sixteen units each way span 32 by 32, one whole chip.
  float MAKEBOX_HITSPACE_UP = 16.0f;
  float MAKEBOX_HITSPACE_DOWN = 16.0f;
  float MAKEBOX_HITSPACE_LEFT = 16.0f;
  float MAKEBOX_HITSPACE_RIGHT = 16.0f;
  int32_t walkRate = 4;
  int32_t pushRate = 6;
  float makeBoxAdjust = 0.0f;
  // Rows: punch, third punch's blast, jackhammer; columns: up, down, back, front.
  std::array<std::array<float, 4>, 3> ATTACK_HIT_SPACE{{
      {10.0f, 10.0f, 16.0f, 5.0f},
      {10.0f, 10.0f, 16.0f, 16.0f},
      {-16.0f, 17.0f, 7.0f, 7.0f},
  }};
  // An action lasts over many calls of PlayerCalc, so its progress has to live in members; a local
  // counter would start afresh each frame.
  int32_t walkCount = 0;
  int32_t punchCount = 0;
  int32_t makeBoxCount = 0;
  int32_t jackHammerCount = 0;
  int32_t clearCount = 0;
  int32_t getHolySwordCount = 0;
  bool clearHide = false;
  bool stageClearFlag = false;
  int32_t punchKind = 0;
  int32_t punchKindCount = 0;
  float punchPower = 20.0f;
  int32_t spriteNumJackHammerNum = 0;
  bool goalNextStageFlag = false;
  int32_t spriteFallEndNum = 0;
  bool getHolySwordWait = false;
  int32_t getHolySwordWaitNum = 0;
  // Resolve it with get() and test the result for null before use, as the other records do with
  // their handles.
  eng::Handle<HolySwordManager> holySwordManager;
  int32_t spriteClearEndNum = 0;
  bool adjustGetHolySwordPosition = false;
  int32_t adjustGetHolySwordPositionMoveX = 0;
  bool useFloatMoveCalc = false;
  bool stageEndClearAndFallAdjust = false;
  float adjustBonusMissTime = 0.0f;

  // The player's per-frame step, from the stage's ordered step.
  void PlayerCalc();
  void InitActionCount();
  // Ends the player's life; callers make sure it runs once per miss.
  void PlayerMiss();
  // Resolves one attack at (x, y); true if anything was treated.
  bool AttackHitSpaceProcess(float x, float y, STATE attackState, int32_t attackHitSpaceKind, float attackPower);
  // The list is read only here: an object counts as already hit for later checks only if the
  // caller adds it. A punching box and its arm are two objects, so one attack can meet both.
  bool CheckPunchingBoxDuplicateHit(ManagerBase* mb, const std::vector<ManagerBase*>& list) const;
  // A box and its four arms are up to five objects of one class, so a single attack can reach the
  // same transform box through several of them.
  bool CheckTransformDuplicateHit(ManagerBase* mb, const std::vector<ManagerBase*>& list) const;
  void CheckFloatFloorEdge(ManagerBase* floatFloorManager);
  // The two flags are neighbouring bools, so swapped arguments compile silently; note that
  // noBreakObj is worded in the negative.
  void TransformBoxBreakProcess(ManagerBase* transformBoxManagerRoot, bool noBreakObj, bool playSE);
  void BreakBoxMake(ManagerBase* mb);

 private:
  // movement and the action dispatcher
  void MainCalc();
  void WalkCalc();
  void JumpCalc();
  void PushCalc();
  void SetPushSpriteType();
  void PlayerSpriteChange();
  void ClearEndSpriteChange();
  bool PunchPressed() const;
  bool MakeBoxPressed() const;
  bool JumpPressed() const;
  // the float fall of the clear sequences
  void MoveCalc(ManagerBase* mb);
  // These steps take the object to move as an argument instead of assuming the player.
  void AddPowerCalc(ManagerBase* mb);
  void MovePosition(ManagerBase* mb);
  void CheckHitGround(ManagerBase* mb);
  void StandOrFloat();
  // attacks
  void PunchAction();
  void PunchOneTwoAction(int32_t kind);
  void PunchThreeAction();
  // The distance is in whole units; a fractional argument such as 2.5 would be cut to 2.
  void AdvancePunch(int32_t units);
  void JackHammerAction();
  void CheckHitAttack(ManagerBase* mb, STATE attackState, float attackPower);
  void CheckHitAttackJackHammer(ManagerBase* mb, STATE attackState, float attackPower);
  void AttackPunchProcess(ManagerBase* mb, STATE attackState, float attackPower, eng::ClipId clip);
  void PunchHitProcess(ManagerBase* mb, eng::ClipId clip);
  // The part that was hit and its box come in separately: an arm finds its box through
  // transformBoxManagerRoot, but a box has no root of its own, so the caller must settle which
  // object is the root.
  void TransformBoxHitProcess(ManagerBase* mb, ManagerBase* root);
  void AttackJackHammerProcess(ManagerBase* mb, STATE attackState, float attackPower);
  void DigProcess(ManagerBase* mb, STATE attackState, float attackPower, eng::ClipId clip);
  void TransformBoxJackHammerHitProcess(ManagerBase* mb, ManagerBase* root, STATE attackState, float attackPower);
  void CheckBreakTarget(ManagerBase* mb, STATE attackState);
  void SetPunchingBoxSub(ManagerBase* punchingBox);
  void ChangeSpriteFloatFloorEdge(ManagerBase* floatFloorManager, float dir);
  void MakeBreakMachineEffect(const ManagerBase* mb);
  // making boxes
  void CheckMakeBox();
  void MakeBoxAction();
  void MakeBox();
  // miss and clear
  void MissCalc();
  void MissFallCalc();
  void EndClearFallAdjust();
  void ClearCalc();
  void CheckReachGoal();
  void ClearEndCalc();
  void ClearBonusCalc();
  void ClearNormalCalc();
  void ShowFrontPicture(bool followCamera);
  // the sword (its own unit)
  bool CheckGetHolySword();
  void CheckHitHolySword(ManagerBase* mb);
  void SetAdjustGetHolySwordPositionMoveX();
  void GetHolySwordCalc();
  void GetHolySwordWalkCalc();
  void GetHolySwordPoseFirst(int32_t c);
  void GetHolySwordPoseAgain(int32_t c);
  void GetHolySwordEffect(float startRotation);
  // effects
  eng::GameObject* MakeEffect(eng::GameObject* effectTemplate, float x, float y, float scaleX);
};

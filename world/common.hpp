#pragma once
// The shared rules of the stage: gravity and landing, removal, push chains and carrying,
// masks and the frame-driven animation steps.
#include <cstdint>
#include <vector>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "world/manager_base.hpp"

class GameManager;
class MaskManager;

class Common {
 public:
  using ObjectList = std::vector<ManagerBase*>;

  Common() = delete;

  static inline GameManager* gm = nullptr;

  // ---- gravity, movement and landing ----
  static void MoveCalc(ManagerBase* mb);
  static void AddPowerCalc(ManagerBase* mb);
  static void MovePosition(ManagerBase* mb);
  static void CheckHitGround(ManagerBase* mb);
  static void DisplayOnGroundEffect(ManagerBase* mb);
  static void OutFrameCalc(ManagerBase* mb, int32_t listIndex);

  // ---- removal ----
  static void DestroyProcess(ManagerBase* mb, int32_t listIndex, bool mapPassClear);

  // ---- push chains and carrying ----
  static bool PushAction(ManagerBase* own, float pushDir);
  static void InitPushCheckFlag();
  static void InitPushObjectCalcFlag();
  static bool CheckIsPushAndAddPushList(ManagerBase* own, ManagerBase* target, float pushDir, ObjectList& pushList);
  static void PushBaseObjectHorizon(ManagerBase* own, ManagerBase* target, float pushDir, bool mapPassClearForAirLift);
  static void PushBaseObjectVertical(ManagerBase* own, ManagerBase* target, float pushDir, bool mapPassClearForAirLift);
  static void PutOnObjectHorizon(ManagerBase* own, ManagerBase* target, float pushDir);
  static void PutOnObjectVertical(ManagerBase* own, ManagerBase* target);

  // ---- masks and animation steps ----
  static MaskManager* SetMask(ManagerBase* maskedObject, int32_t spriteMaskNum);
  static void BasicAnimationShowProcess(eng::GameObject& obj, int32_t count, int32_t animSpeed, int32_t& spriteNum,
                                        const eng::SpriteSet& sprites, eng::SpriteRenderer* sprite);
  static void BasicAnimationRepeatShowProcess(int32_t count, int32_t animSpeed, int32_t& spriteNum,
                                              const eng::SpriteSet& sprites, eng::SpriteRenderer* sprite);

 private:
  static bool CheckPushPunchingBoxPutOnPlayer(ManagerBase* own, ManagerBase* punchingBoxManager);
  static void GetContactSet(ManagerBase* own, ManagerBase* target, float dir, ObjectList& contactSet);
  static void GetTotalWeight(ManagerBase* mb, float& totalWeight);
  static void UpdateMapPassForPunchingBox(ManagerBase* target, ManagerBase* punchingBoxManager, float pushDir);
  static bool CheckHitPutOnObject(ManagerBase* own, ManagerBase* target, float pushDir, bool& isObject,
                                  bool& isPlayer, ObjectList& preCheckList);
  static bool CHeckHitGroundPunchingBoxRoot(ManagerBase* target, ManagerBase* punchingBoxManager);
  static void SetLaserPushSpeedOnPut(ManagerBase* own, ManagerBase* target);
  static void MapPassClearForAirLift(ManagerBase* target, float pushDir);
  static void RemovePunchingBoxGo(ObjectList& list);
  static bool CheckPunchingBoxStart(ManagerBase* target, float pushDir);

  // Moves a chain member, or a pair together, one unit and marks it in the pass.
  static void MoveInPass(ManagerBase* target, ManagerBase* partner, float pushDir, bool mapPassClearForAirLift);
  // Riders of an object, or of a pair taken together (each part without the other).
  static ObjectList RidersOf(ManagerBase* target, ManagerBase* partner);
  // Moves the loose objects and the player a carried rider shoves ahead of it.
  static void MovePreChecked(ManagerBase* own, float pushDir, bool isObject, bool isPlayer,
                             const ObjectList& preCheckList);
  static bool ActsLikeLift(const ManagerBase* own, const ManagerBase* target);
  static bool CanMovePlayerDown(ManagerBase* rider, ManagerBase* partner);
  static void ResetFlags(bool pushCheck);
};

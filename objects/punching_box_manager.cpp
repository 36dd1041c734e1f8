#include "objects/punching_box_manager.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/world.hpp"
#include "services/sound_manager.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/util.hpp"

namespace {
using TYPE = ManagerBase::TYPE;
using SUB_TYPE = ManagerBase::SUB_TYPE;

// Frames after a hit until the box shows the stage colour again.
constexpr int32_t FIX_COLOR_FRAMES = 5;
// An arm still without an image at this counter has not come out at all and is given up.
constexpr int32_t EMPTY_ARM_LAST_COUNT = 4;
// The arm starts at the box's face, as thick as the box's spring port.
constexpr float HALF_CHIP = 16.0f;
constexpr float ARM_NEAR_SIDE = 11.0f;
constexpr float ARM_FAR_SIDE = 13.0f;
constexpr float ARM_WEIGHT = 4.0f;
// The loose spring left when a box breaks.
constexpr float SUB_HALF = 12.0f;
constexpr float SUB_WEIGHT = 10.0f;
constexpr float OUT_LINE = -450.0f;
constexpr float OUT_LINE_END = -3930.0f;

float Opposite(float dir) {
  if (dir == -1.0f) return 1.0f;
  if (dir == 1.0f) return -1.0f;
  if (dir == 0.0f) return 2.0f;
  return 0.0f;
}

// The record of a part of this kind, told by its type tag.
PunchingBoxManager* PunchingBoxOf(ManagerBase* mb) {
  if (mb == nullptr || mb->type < TYPE::PUNCHING_BOX || mb->type > TYPE::PUNCHING_BOX_BACK) return nullptr;
  return static_cast<PunchingBoxManager*>(mb);
}

// The arm's extent on the side it punches towards, the one that grows and shrinks.
float& ReachOf(ManagerBase& arm, float punchDir) {
  if (punchDir == -1.0f) return arm.HITSPACE_LEFT;
  if (punchDir == 1.0f) return arm.HITSPACE_RIGHT;
  if (punchDir == 0.0f) return arm.HITSPACE_DOWN;
  return arm.HITSPACE_UP;
}

bool ShowsImage(const ManagerBase& mb) { return mb.sprite != nullptr && mb.sprite->sprite != eng::NO_IMAGE; }

void Show(ManagerBase& mb, eng::ImageId image) {
  if (mb.sprite != nullptr) mb.sprite->sprite = image;
}

int32_t FreeSlot(const GameManager& gm) {
  for (size_t slot = 0; slot < gm.punchingBoxManager.size(); ++slot)
    if (gm.punchingBoxManager[slot] == nullptr) return static_cast<int32_t>(slot);
  return -1;
}

void Enlist(GameManager& gm, PunchingBoxManager& part, int32_t slot) {
  part.ID = GameManager::PUNCHING_BOX_ID_BASE + slot;
  part.index = slot;
  gm.punchingBoxManager[static_cast<size_t>(slot)] = &part;
  gm.punchingBoxManagerList.push_back(&part);
  gm.punchingBoxNum++;
}

// The arm: a copy of the live box, laid at the face it punches from with no length yet.
void SetPunshingPunchi(PunchingBoxManager& box) {
  GameManager* gm = box.gm;
  const int32_t slot = gm != nullptr ? FreeSlot(*gm) : -1;
  if (slot < 0) return;
  eng::GameObject& o = box.gameObject().world()->Instantiate(box.gameObject());
  PunchingBoxManager* arm = o.GetComponent<PunchingBoxManager>();
  if (arm == nullptr) return;
  // What the box holds of its own does not come along: parked debris, its durability bar.
  arm->ForgetPreloadedDebris();
  arm->durabilityBarManager.reset();
  arm->punchAction = false;

  const float x = box.posX();
  const float y = box.posY();
  eng::Transform& t = o.transform;
  t.rotation = 0.0f;
  t.scaleX = 1.0f;
  t.scaleY = 1.0f;
  if (arm->sprite != nullptr) {
    arm->sprite->flipX = false;
    arm->sprite->flipY = false;
  }
  const bool sideways = box.dir == -1.0f || box.dir == 1.0f;
  if (box.dir == -1.0f) {
    arm->SetPosition(x - HALF_CHIP, y, 0.0f);
    t.scaleX = -1.0f;
  } else if (box.dir == 1.0f) {
    arm->SetPosition(x + HALF_CHIP, y, 0.0f);
  } else if (box.dir == 0.0f) {
    arm->SetPosition(x, y - HALF_CHIP, 0.0f);
    t.rotation = -90.0f;
    t.scaleY = -1.0f;
  } else {
    arm->SetPosition(x, y + HALF_CHIP, 0.0f);
    t.rotation = 90.0f;
  }
  arm->subType = sideways ? SUB_TYPE::PUNCHING_BOX_MOVE_H : SUB_TYPE::PUNCHING_BOX_MOVE_V;
  arm->dir = box.dir;
  arm->liftDir = box.dir;
  arm->HITSPACE_UP = sideways ? ARM_NEAR_SIDE : 0.0f;
  arm->HITSPACE_DOWN = sideways ? ARM_FAR_SIDE : 0.0f;
  arm->HITSPACE_LEFT = sideways ? 0.0f : ARM_NEAR_SIDE;
  arm->HITSPACE_RIGHT = sideways ? 0.0f : ARM_FAR_SIDE;

  arm->gm = gm;
  arm->gravity = box.gravity;
  arm->type = TYPE::PUNCHING_BOX_PUNCH;
  Show(*arm, eng::NO_IMAGE);
  arm->weight = ARM_WEIGHT;
  arm->breakSE = SoundManager::sounds.breakObjSE;
  if (arm->sprite != nullptr) arm->sprite->color = gm->stageColor;
  arm->durabilityNow = box.punchingBoxManagerDurabilityNow;
  arm->spritesDebrisSet = box.spritesDebrisPunch;

  Enlist(*gm, *arm, slot);
  box.punchingBoxManager = eng::Handle<PunchingBoxManager>(arm);
  arm->punchingBoxManager = eng::Handle<PunchingBoxManager>(&box);
  box.spriteNum = 0;
  box.actionGoTimingNum = 0;
  box.actionGoSpeedNum = 0;
  box.actionBackTimingNum = 0;
  box.actionBackSpeedNum = 0;
}

// One unit out: the arm lifts whatever is ahead; blocked, it shoves the box back instead.
// Then the arm's near end is joined to the box again, one unit longer.
void PunchiBoxGoAction(PunchingBoxManager& box, PunchingBoxManager& arm) {
  Common::InitPushObjectCalcFlag();
  arm.punchingNotPush = false;
  box.type = TYPE::PUNCHING_BOX_GO;
  arm.type = TYPE::PUNCHING_BOX_GO;
  arm.LiftCalc(true);
  if (arm.punchingNotPush) {
    box.punchingNotPush = false;
    box.LiftCalc(true);
  }
  box.type = TYPE::PUNCHING_BOX;
  arm.type = TYPE::PUNCHING_BOX_PUNCH;
  if (!(arm.punchingNotPush && box.punchingNotPush)) {
    const float boxSide = Opposite(box.dir);
    Util::UpdateMapPassMBdir_Object(&arm, boxSide);
    Util::MoveMB(&arm, boxSide);
    ReachOf(arm, box.dir) += 1.0f;
    Show(arm, arm.spritesPunch[box.spriteNum]);
    box.spriteNum++;
  }
  arm.punchingNotPush = false;
  box.punchingNotPush = false;
}

// One unit back: the arm gives up its row at the box and comes one unit closer with what
// rests on it. A downward arm that had lifted its box lets the box sink back with it.
void PunchiBoxBackAction(PunchingBoxManager& box, PunchingBoxManager& arm) {
  Util::UpdateMapPassMBdirInnerClear_Object(&arm, arm.liftDir);
  Util::MoveMB(&arm, Opposite(arm.liftDir));
  ReachOf(arm, box.dir) -= 1.0f;

  box.type = TYPE::PUNCHING_BOX_BACK;
  arm.type = TYPE::PUNCHING_BOX_BACK;
  Common::InitPushObjectCalcFlag();
  arm.LiftCalc(true);
  if (arm.liftDir == 2.0f && !Util::CheckHitMBdir_FixObjectBFloorPlayer(&arm, 0.0f, -1) &&
      !Util::CheckHitMBdir_FixObjectBFloorPlayer(&box, 0.0f, arm.ID)) {
    arm.liftDir = 0.0f;
    Common::InitPushObjectCalcFlag();
    arm.LiftCalc(true);
    arm.liftDir = 2.0f;
  }
  box.type = TYPE::PUNCHING_BOX;
  arm.type = TYPE::PUNCHING_BOX_PUNCH;

  if (box.spriteNum >= 0) {
    Show(arm, arm.spritesPunch[box.spriteNum]);
    box.spriteNum--;
  } else {
    Show(arm, eng::NO_IMAGE);
  }
}

int32_t Entry(const std::vector<int32_t>& table, int32_t at) {
  return at >= 0 && static_cast<size_t>(at) < table.size() ? table[static_cast<size_t>(at)] : 0;
}

// The punch's timeline: out in bursts, the hold, back in bursts, the arm gone.
void MainCalc(PunchingBoxManager& box) {
  GameManager* gm = box.gm;
  if (box.fixColorCount == FIX_COLOR_FRAMES && box.sprite != nullptr && gm != nullptr) box.sprite->color = gm->stageColor;
  // Past the retint the count means nothing more; it stops rather than run on for ever.
  if (box.fixColorCount <= FIX_COLOR_FRAMES) box.fixColorCount++;
  if (!box.punchAction) return;

  if (box.count == 0 && !box.breakPunchingBoxManager) SetPunshingPunchi(box);
  if (PunchingBoxManager* arm = box.punchingBoxManager.get()) {
    box.spritesDebrisSet = box.spritesDebrisRoot;
    const int32_t hold = box.HoldEnd();
    const int32_t end = box.PunchEnd();
    if (static_cast<size_t>(box.actionGoTimingNum) < box.actionGoTiming.size() &&
        box.count == Entry(box.actionGoTiming, box.actionGoTimingNum)) {
      const int32_t units = Entry(box.actionGoSpeed, box.actionGoSpeedNum);
      for (int32_t i = 0; i < units; ++i) PunchiBoxGoAction(box, *arm);
      box.actionGoTimingNum++;
      box.actionGoSpeedNum++;
    }
    if (box.count == hold) {
      arm->liftDir = Opposite(arm->liftDir);
      box.spriteNum -= 2;
    }
    if (static_cast<size_t>(box.actionBackTimingNum) < box.actionBackTiming.size() &&
        box.count == Entry(box.actionBackTiming, box.actionBackTimingNum) + hold && ShowsImage(*arm)) {
      const int32_t units = Entry(box.actionBackSpeed, box.actionBackSpeedNum);
      for (int32_t i = 0; i < units && ShowsImage(*arm); ++i) PunchiBoxBackAction(box, *arm);
      box.actionBackTimingNum++;
      box.actionBackSpeedNum++;
    }
    if (box.count != end && (box.count <= EMPTY_ARM_LAST_COUNT || ShowsImage(*arm))) {
      box.count++;
      return;
    }
    arm->destroyFlag = true;
    Common::DestroyProcess(arm, -1, true);
    box.punchingBoxManager.reset();
    box.spritesDebrisSet = box.breakPunchingBoxManager ? box.spritesDebrisRoot : box.spritesDebris;
  }
  // No arm (broken before, or no free slot): the punch is over at once.
  box.punchAction = false;
  box.count = 0;
}

// An arm above its box falls on its own test: it does not rest on floating floors.
void MovePositionForPunchingBoxPunch(ManagerBase& arm) {
  if (arm.moveY == 0.0f) return;
  const float dir = arm.moveY < 0.0f ? 0.0f : 2.0f;
  const int32_t steps = static_cast<int32_t>(std::ceil(std::fabs(arm.moveY)));
  for (int32_t i = 0; i < steps; ++i) {
    if (Util::CheckHitMBdir_FixObjectPlayer(&arm, dir, -1)) {
      if (dir == 2.0f) arm.addPower = -arm.gravity;
      return;
    }
    Util::MoveMB(&arm, dir);
  }
}

void OutFrameCalcForPunchingBox(PunchingBoxManager& box, PunchingBoxManager& arm) {
  const float outLine = box.gm != nullptr && box.gm->stageEnd ? OUT_LINE_END : OUT_LINE;
  if (box.posY() >= outLine) return;
  box.destroyFlag = true;
  arm.destroyFlag = true;
  Common::DestroyProcess(&arm, -1, true);
  Common::DestroyProcess(&box, -1, true);
}

void ReRegister(ManagerBase& mb, float oldX, float oldY) {
  if (mb.posX() != oldX || mb.posY() != oldY) Util::UpdateMapPass(&mb, oldX, oldY);
}

// With its arm out the box falls and lands as one with it, by the smaller of their falls.
void MoveCalcForPunchingBox(PunchingBoxManager& box) {
  PunchingBoxManager* arm = box.punchingBoxManager.get();
  if (arm == nullptr) {
    box.MoveCalc(-1);
    return;
  }
  const float boxX = box.posX(), boxY = box.posY();
  const float armX = arm->posX(), armY = arm->posY();
  const bool armBelow = box.dir == 0.0f;
  const bool armAbove = box.dir == 2.0f;
  // Each part is taken off the grid while the other moves through where it was.
  if (armBelow) {
    Common::AddPowerCalc(arm);
    Common::AddPowerCalc(&box);
    Util::UpdateMapPassMBclear_Object(arm);
    Common::MovePosition(&box);
    Util::UpdateMapPassMB_Object(arm, -1);
    Common::MovePosition(arm);
  } else if (armAbove) {
    Common::AddPowerCalc(&box);
    Common::AddPowerCalc(arm);
    Util::UpdateMapPassMBclear_Object(&box);
    MovePositionForPunchingBoxPunch(*arm);
    Util::UpdateMapPassMB_Object(&box, -1);
    Common::MovePosition(&box);
  } else {
    Common::AddPowerCalc(&box);
    Common::AddPowerCalc(arm);
    Common::MovePosition(&box);
    Common::MovePosition(arm);
  }
  const float boxFall = boxY - box.posY();
  const float armFall = armY - arm->posY();
  if (boxFall != armFall) {
    const float fall = std::min(boxFall, armFall);
    box.SetPosition(box.posX(), boxY - fall, 0.0f);
    arm->SetPosition(arm->posX(), armY - fall, 0.0f);
  }

  const bool boxStands = Util::CheckHitMBdir_FixObjectBFloorPlayer(&box, 0.0f, arm->ID);
  const bool armStands = armAbove ? Util::CheckHitMBdir_FixObjectPlayer(arm, 0.0f, box.ID)
                                  : Util::CheckHitMBdir_FixObjectBFloorPlayer(arm, 0.0f, box.ID);
  if (boxStands || armStands) {
    if (box.addPower <= 0.0f && !box.onGround) {
      box.notOnGoundConut = 0;
      box.onGround = true;
      if (boxStands) Common::DisplayOnGroundEffect(&box);
      else SoundManager::Play(SoundManager::sounds.landingBoxSE);
      box.addPower = 0.0f;
    }
    if (arm->addPower <= 0.0f && !arm->onGround) {
      arm->notOnGoundConut = 0;
      arm->onGround = true;
      arm->addPower = 0.0f;
    }
  } else {
    // Leaving rest: each part drops one unit at once.
    if (box.notOnGoundConut == 0 && box.addPower == 0.0f) Util::MoveMB(&box, 0.0f);
    if (arm->notOnGoundConut == 0 && arm->addPower == 0.0f) Util::MoveMB(arm, 0.0f);
    box.onGround = false;
    arm->onGround = false;
    box.notOnGoundConut++;
    arm->notOnGoundConut++;
  }

  // The lower part's cells move first, so that the upper part's new cells are not cleared.
  if (armBelow) {
    ReRegister(*arm, armX, armY);
    ReRegister(box, boxX, boxY);
  } else {
    ReRegister(box, boxX, boxY);
    ReRegister(*arm, armX, armY);
  }
  OutFrameCalcForPunchingBox(box, *arm);
}

void PunchHit(PlayerManager& player, ManagerBase& mb) {
  SoundManager::Play(SoundManager::sounds.punchHitSE);
  GameManager* gm = player.gm;
  if (gm == nullptr || gm->punchHitEffectTemplate == nullptr) return;
  eng::GameObject& o = player.gameObject().world()->Instantiate(*gm->punchHitEffectTemplate);
  o.transform.x = mb.posX();
  o.transform.y = mb.posY();
  o.transform.z = 0.0f;
}
}  // namespace

void PunchingBoxCalc(PunchingBoxManager& box) {
  if (box.type == TYPE::PUNCHING_BOX_PUNCH || box.destroyFlag) return;
  MainCalc(box);
  MoveCalcForPunchingBox(box);
}

void PunchPunchingBox(PlayerManager& player, ManagerBase* mb) {
  PunchingBoxManager* box = PunchingBoxOf(mb);
  // A box already throwing takes the punch without a sound.
  if (box == nullptr || box->punchAction) return;
  PunchHit(player, *box);
  if (box->sprite != nullptr) box->sprite->color = player.attackColorBlue;
  box->punchAction = true;
  box->fixColorCount = 0;
}

void PunchPunchingBoxSub(PlayerManager& player, ManagerBase* mb) {
  PunchingBoxManager* part = PunchingBoxOf(mb);
  if (part == nullptr) return;
  PunchHit(player, *part);
  if (part->sprite != nullptr) part->sprite->color = player.attackColorBlue;
  part->fixColorCount = 0;
}

void CopyArmDurabilityToBox(ManagerBase* mb) {
  PunchingBoxManager* arm = PunchingBoxOf(mb);
  if (arm == nullptr) return;
  if (PunchingBoxManager* box = arm->punchingBoxManager.get()) box->punchingBoxManagerDurabilityNow = arm->durabilityNow;
}

void MarkArmBroken(ManagerBase* mb) {
  if (PunchingBoxManager* box = PunchingBoxOf(mb)) box->breakPunchingBoxManager = true;
}

void SetPunchingBoxSub(PlayerManager& player, ManagerBase* mb) {
  PunchingBoxManager* box = PunchingBoxOf(mb);
  if (box == nullptr) return;
  GameManager* gm = box->gm;
  // The spring is left where the arm's tip was, or in the box when the arm was in.
  float x = box->posX();
  float y = box->posY();
  if (PunchingBoxManager* arm = box->punchingBoxManager.get()) {
    if (box->dir == -1.0f) x -= arm->HITSPACE_LEFT;
    else if (box->dir == 0.0f) y -= arm->HITSPACE_DOWN;
    else if (box->dir == 1.0f) x += arm->HITSPACE_RIGHT;
    else if (box->dir == 2.0f) y += arm->HITSPACE_UP;
    Common::DestroyProcess(arm, -1, true);
  }
  const float durability = box->punchingBoxManagerDurabilityNow;
  const float dir = box->dir;
  box->spritesDebrisSet = box->spritesDebrisRoot;
  box->BreakObj(true);
  if (box->breakPunchingBoxManager || gm == nullptr || gm->punchingBoxTemplate == nullptr) return;
  const int32_t slot = FreeSlot(*gm);
  if (slot < 0) return;

  eng::GameObject& o = player.gameObject().world()->Instantiate(*gm->punchingBoxTemplate);
  PunchingBoxManager* sub = o.GetComponent<PunchingBoxManager>();
  if (sub == nullptr) return;
  const bool sideways = dir == -1.0f || dir == 1.0f;
  sub->type = TYPE::PUNCHING_BOX_SUB;
  const int32_t image = dir == -1.0f ? 1 : dir == 0.0f ? 3 : dir == 1.0f ? 0 : 2;
  Show(*sub, sub->spritesPunchSub[image]);
  sub->dir = dir;
  sub->liftDir = dir;
  sub->HITSPACE_UP = sideways ? ARM_NEAR_SIDE : SUB_HALF;
  sub->HITSPACE_DOWN = sideways ? ARM_FAR_SIDE : SUB_HALF;
  sub->HITSPACE_LEFT = sideways ? SUB_HALF : ARM_NEAR_SIDE;
  sub->HITSPACE_RIGHT = sideways ? SUB_HALF : ARM_FAR_SIDE;
  sub->SetPosition(x, y, 0.0f);
  sub->gm = gm;
  if (sub->sprite != nullptr) sub->sprite->color = gm->stageColor;
  sub->gravity = player.gravity;
  sub->weight = SUB_WEIGHT;
  sub->durabilityNow = durability;
  sub->spritesDebrisSet = sub->spritesDebrisPunch;
  sub->breakSE = SoundManager::sounds.breakObjSE;
  Enlist(*gm, *sub, slot);
  Util::UpdateMapPassMB_Object(sub, -1);
}

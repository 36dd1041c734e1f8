// What an attack does to each kind it finds: break, damage, set going or nothing.
#include "engine/world.hpp"
#include "scene/effects/jack_hammer_hit_effect_manager.hpp"
#include "objects/dynamite_manager.hpp"
#include "objects/laser_big_battery_manager.hpp"
#include "objects/laser_little_battery_manager.hpp"
#include "objects/punching_box_manager.hpp"
#include "objects/transform_box_manager.hpp"
#include "objects/treasure_box_manager.hpp"
#include "services/sound_manager.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/kinds/float_floor_manager.hpp"
#include "world/kinds/player_manager.hpp"
#include "world/util.hpp"

namespace {
using STATE = ManagerBase::STATE;
using TYPE = ManagerBase::TYPE;
using SUB_TYPE = ManagerBase::SUB_TYPE;

// Both bar heights are offsets handed to SetDurabilityBar: above zero for a punch, below zero for
// the jack hammer.
constexpr float PUNCH_BAR_Y = 32.0f;
constexpr float JACK_HAMMER_BAR_Y = -21.0f;
constexpr float JACK_HAMMER_HIT_Y = -17.0f;
// Becomes adjustBonusMissTime, which MissFallCalc subtracts from the retry depth. Off the end
// stage the limit goes from -400 to -400 - 1800 = -2200, so the fall lasts longer before the
// retry.
constexpr float BONUS_DYNAMITE_MISS_DEPTH = 1800.0f;

const Sounds& Se() { return SoundManager::sounds; }
}  // namespace

// The reaction is chosen by the target's type. The state matters to the little battery, the power
// only to the branches that go through AttackPunchProcess; boxes and end blocks break on the first
// hit whatever their durability.
void PlayerManager::CheckHitAttack(ManagerBase* mb, STATE attackState, float attackPower) {
  switch (mb->type) {
    case TYPE::BLOCK:
      if (mb->subType == SUB_TYPE::BLOCK_END) mb->BreakObj(true);
      break;
    case TYPE::BOX:
      if (mb->canBreak) mb->BreakObj(true);
      break;
    case TYPE::LASER_LITTLE_BATTERY:
      // Only the third punch destroys a little battery. Any other attack state knocks it instead,
      // with the player's facing passed on.
      if (attackState == STATE::PLAYER_PUNCH_THREE) {
        MakeBreakMachineEffect(mb);
        mb->BreakObj(true);
      } else {
        KnockLaserLittleBattery(mb, turn);
      }
      break;
    case TYPE::LASER_BIG_BATTERY: AttackPunchProcess(mb, attackState, attackPower, Se().hitIronSE); break;
    case TYPE::PUNCHING_BOX: PunchPunchingBox(*this, mb); break;
    case TYPE::PUNCHING_BOX_SUB: PunchPunchingBoxSub(*this, mb); break;
    case TYPE::TRANSFORM_BOX: PunchTransformBox(*this, mb, mb); break;
    case TYPE::TRANSFORM_BOX_MOVE:
      PunchTransformBox(*this, mb, TransformRootOf(mb));
      break;
    case TYPE::DYNAMITE: AttackPunchProcess(mb, attackState, attackPower, Se().punchHitSE); break;
    case TYPE::TREASURE_BOX: PunchTreasureBox(*this, mb); break;
    default: break;  // blocks, key boxes, arms, pedestals: a punch does nothing
  }
}

// Unlike a punch, the default branch here digs, so a kind without a case of its own still loses
// durability and can break. A new type that must resist the jack hammer needs its own case.
void PlayerManager::CheckHitAttackJackHammer(ManagerBase* mb, STATE attackState, float attackPower) {
  const Sounds& se = Se();
  switch (mb->type) {
    case TYPE::BOX:
      // A plain vase breaks at once without touching its durability; the iron vase and the made
      // box wear down like other boxes and differ here only in their sound.
      if (mb->subType == SUB_TYPE::BOX_MAKE) DigProcess(mb, attackState, attackPower, se.jackHammerDigMakeBoxSE);
      else if (mb->subType == SUB_TYPE::BOX_VASE) mb->BreakObj(true);
      else if (mb->subType == SUB_TYPE::BOX_VASE_IRON) DigProcess(mb, attackState, attackPower, se.hitIronSE);
      else DigProcess(mb, attackState, attackPower, se.jackHammerDigSE);
      break;
    case TYPE::LASER_LITTLE_BATTERY:
      MakeBreakMachineEffect(mb);
      mb->BreakObj(true);
      break;
    case TYPE::LASER_BIG_BATTERY: DigProcess(mb, attackState, attackPower, se.hitIronSE); break;
    case TYPE::PUNCHING_BOX_PUNCH:
      DigProcess(mb, attackState, attackPower, se.jackHammerDigSE);
      // Comes after the dig, so the arm's durability has already been reduced, and an arm broken
      // by this very hit has already gone through CheckBreakTarget.
      CopyArmDurabilityToBox(mb);
      break;
    case TYPE::KEY_BOX: DigProcess(mb, attackState, attackPower, se.digKeyBoxSE); break;
    case TYPE::TRANSFORM_BOX: TransformBoxJackHammerHitProcess(mb, mb, attackState, attackPower); break;
    case TYPE::TRANSFORM_BOX_MOVE:
      // A moving part with no root is skipped entirely, without sound or damage, because the
      // damage belongs to the root.
      if (ManagerBase* root = TransformRootOf(mb))
        TransformBoxJackHammerHitProcess(mb, root, attackState, attackPower);
      break;
    case TYPE::HOLY_SWORD_PEDESTAL: DigProcess(mb, attackState, attackPower, se.digHolySwordPedestalSE); break;
    default: DigProcess(mb, attackState, attackPower, se.jackHammerDigSE); break;
  }
}

void PlayerManager::DigProcess(ManagerBase* mb, STATE attackState, float attackPower, eng::ClipId clip) {
  SoundManager::Play(clip);
  AttackJackHammerProcess(mb, attackState, attackPower);
}

// The sound falls back to the ordinary punch sound when the caller passes NO_CLIP. The effect
// appears on the target, not on the player.
void PlayerManager::PunchHitProcess(ManagerBase* mb, eng::ClipId clip) {
  SoundManager::Play(clip != eng::NO_CLIP ? clip : Se().punchHitSE);
  MakeEffect(gm->punchHitEffectTemplate, mb->posX(), mb->posY(), 1.0f);
}

// The break check must come last, since it compares the reduced durability with zero and may
// destroy the target. With durability 2 and power 1, the first hit leaves 1 and the second leaves
// 0, which breaks it.
void PlayerManager::AttackPunchProcess(ManagerBase* mb, STATE attackState, float attackPower, eng::ClipId clip) {
  PunchHitProcess(mb, clip);
  SetDurabilityBar(mb, PUNCH_BAR_Y);
  mb->durabilityNow -= attackPower;
  CheckBreakTarget(mb, attackState);
}

// Same order as AttackPunchProcess, but the effect is placed 17 units below the player's position,
// not on the target. It plays no sound; DigProcess or TransformBoxJackHammerHitProcess does that
// first.
void PlayerManager::AttackJackHammerProcess(ManagerBase* mb, STATE attackState, float attackPower) {
  if (eng::GameObject* hit = MakeEffect(gm->jackHammerHitEffectTemplate, posX(), posY() + JACK_HAMMER_HIT_Y, 1.0f))
    if (auto* e = hit->GetComponent<JackHammerHitEffectManager>()) e->gm = gm;
  SetDurabilityBar(mb, JACK_HAMMER_BAR_Y);
  mb->durabilityNow -= attackPower;
  CheckBreakTarget(mb, attackState);
}

void PlayerManager::TransformBoxHitProcess(ManagerBase* mb, ManagerBase* root) {
  PunchTransformBox(*this, mb, root);
}

// Takes both the part that was hit and its root: the part places the punch effect, the root loses
// durability. For a hit on the root itself the caller passes the same object twice.
void PlayerManager::TransformBoxJackHammerHitProcess(ManagerBase* mb, ManagerBase* root, STATE attackState,
                                                     float attackPower) {
  // A row holding two arms of one box: the first may already have broken box and arms.
  if (mb->gameObject().destroyPending() || root->gameObject().destroyPending()) return;
  SoundManager::Play(Se().hitIronSE);
  // The root takes the damage whichever part was hit.
  AttackJackHammerProcess(root, attackState, attackPower);
  MakeEffect(gm->punchHitEffectTemplate, mb->posX(), mb->posY(), 1.0f);
  // Colours one part and resets it. A part without a sprite is still reset.
  auto tint = [this](ManagerBase* part) {
    if (part->sprite != nullptr) part->sprite->color = attackColorBlue;
    ResetTransformPart(part);
  };
  tint(root);
  // The root was tinted just above, so it is left out here; parts whose root is another box are
  // left alone.
  for (TransformBoxManager* part : gm->transformBoxManagerList)
    if (part != root && TransformRootOf(part) == root) tint(part);
}

// Called after durability has been reduced. Exactly zero counts as broken, and anything above zero
// returns before the floor test at the end. Each type then gets its own way of breaking.
void PlayerManager::CheckBreakTarget(ManagerBase* mb, STATE attackState) {
  if (mb->durabilityNow > 0.0f) return;
  switch (mb->type) {
    case TYPE::BOX:
      if (mb->subType == SUB_TYPE::BOX_VASE_IRON) {
        MakeBreakMachineEffect(mb);
        mb->BreakObj(true);
      } else if (mb->subType == SUB_TYPE::BOX_MAKE) {
        // A made box does not use BreakObj: its sound is played here, and BreakBoxMake shows its
        // own effect and removes it.
        SoundManager::Play(Se().breakMakeBoxSE);
        BreakBoxMake(mb);
      } else {
        mb->BreakObj(true);
      }
      break;
    case TYPE::FLOAT_FLOOR:
      // The neighbours are found from this floor, so their sprites are changed while it is still
      // in place.
      CheckFloatFloorEdge(mb);
      mb->BreakObj(true);
      break;
    case TYPE::LASER_BIG_BATTERY:
      MakeBreakMachineEffect(mb);
      DestroyLaserBigChargeEffect(mb);
      mb->BreakObj(true);
      break;
    // A drained punching box is not broken here but handed on to SetPunchingBoxSub.
    case TYPE::PUNCHING_BOX: SetPunchingBoxSub(mb); break;
    case TYPE::PUNCHING_BOX_PUNCH:
      // The arm's handle leads to its box. The box is marked and its own handle cleared before the
      // arm breaks; if the box is already gone, only the arm is broken.
      if (auto* arm = dynamic_cast<PunchingBoxManager*>(mb)) {
        if (PunchingBoxManager* box = arm->punchingBoxManager.get()) {
          MarkArmBroken(box);
          box->punchingBoxManager.reset();
        }
      }
      mb->BreakObj(true);
      break;
    case TYPE::KEY_BOX:
      MakeBreakMachineEffect(mb);
      mb->BreakObj(true);
      break;
    case TYPE::TRANSFORM_BOX: TransformBoxBreakProcess(mb, false, true); break;
    case TYPE::DYNAMITE:
      // Dynamite at zero is set off rather than broken with BreakObj.
      InduceExplosion(mb);
      if (mb->subType == SUB_TYPE::DYNAMITE_NON_DISPLAY_RANGE_BONUS) adjustBonusMissTime = BONUS_DYNAMITE_MISS_DEPTH;
      break;
    default: mb->BreakObj(true); break;
  }
  // Digging out the floor drops the player at once, with no grace jump.
  if (attackState == STATE::PLAYER_JACK_HAMMER && !Util::CheckHitMBdir_FixObjectBFloor(mb, 0.0f, -1)) {
    airJumpNum = 0;
    onGround = false;
  }
}

// The leading :: selects the free function. Inside the class the plain name would find this
// member, which takes one argument, and the call would not compile.
void PlayerManager::SetPunchingBoxSub(ManagerBase* punchingBox) { ::SetPunchingBoxSub(*this, punchingBox); }

// True when a moving part and its own root are both in the list, so one attack need not count
// twice on the same box. Two arms listed without their root both give false; the root itself is
// never the duplicate.
bool PlayerManager::CheckTransformDuplicateHit(ManagerBase* mb, const std::vector<ManagerBase*>& list) const {
  if (mb->type != TYPE::TRANSFORM_BOX_MOVE) return false;
  const ManagerBase* root = TransformRootOf(mb);
  if (root == nullptr) return false;
  for (const ManagerBase* other : list)
    if (other->type == TYPE::TRANSFORM_BOX && other == root) return true;
  return false;
}

// Takes a whole transform box away, arms first and root last. With noBreakObj the parts go through
// DestroyProcess and no machine effect is made; otherwise they break, and only the root is given
// playSE, so the arms do not add sounds of their own.
void PlayerManager::TransformBoxBreakProcess(ManagerBase* transformBoxManagerRoot, bool noBreakObj, bool playSE) {
  ManagerBase* root = transformBoxManagerRoot;
  if (!noBreakObj) MakeBreakMachineEffect(root);
  for (TransformBoxManager* part : gm->transformBoxManager) {
    // This container can hold null slots, hence the null test before the part is asked for its
    // root.
    if (part == nullptr || part == root || TransformRootOf(part) != root) continue;
    if (noBreakObj) Common::DestroyProcess(part, -1, true);
    else part->BreakObj(false);
  }
  if (noBreakObj) Common::DestroyProcess(root, -1, true);
  else root->BreakObj(playSE);
}

void PlayerManager::MakeBreakMachineEffect(const ManagerBase* mb) {
  MakeEffect(gm->breakMachineEffectTemplate, mb->posX(), mb->posY(), 1.0f);
}

// Called for a floor about to go. The direction passed on is the side of the gap the neighbour
// lies on: -1 for the left one, 1 for the right one. Only the first floor found on each side is
// changed.
void PlayerManager::CheckFloatFloorEdge(ManagerBase* floatFloorManager) {
  const Util::ObjectList left = Util::GetHitMBdirObjectList_BFloor(floatFloorManager, -1.0f, -1);
  const Util::ObjectList right = Util::GetHitMBdirObjectList_BFloor(floatFloorManager, 1.0f, -1);
  if (!left.empty()) ChangeSpriteFloatFloorEdge(left.front(), -1.0f);
  if (!right.empty()) ChangeSpriteFloatFloorEdge(right.front(), 1.0f);
}

// Finds the current image by comparing it with the floor's own and edge sets, then swaps it. An
// image that matches nothing stays as it is.
void PlayerManager::ChangeSpriteFloatFloorEdge(ManagerBase* floatFloorManager, float dir) {
  eng::SpriteRenderer* renderer = floatFloorManager->sprite;
  const auto* sets = floatFloorManager->gameObject().GetComponent<FloatFloorManager>();
  if (renderer == nullptr || sets == nullptr) return;
  const eng::SpriteSet& own = floatFloorManager->sprites;
  const eng::SpriteSet& edge = sets->spritesEdge;
  const eng::ImageId now = renderer->sprite;
  // Without this, an empty renderer could match an empty entry in the sets and be given an edge
  // image.
  if (now == eng::NO_IMAGE) return;
  const bool leftSide = dir == -1.0f;
  // Middle pieces take their edge version; a one-sided piece beside the gap gains the other edge.
  for (const int32_t k : {1, 3, 4, 5, 7, 9, 10, 11, 13, 15, 16, 17}) {
    if (now == own[k]) {
      renderer->sprite = edge[k];
      return;
    }
  }
  // Piece 2 left of a gap becomes edge 20, right of a gap edge 21. If its other neighbour goes
  // later, the last loop finds 20 or 21 and sets edge 2, the version open on both sides.
  const struct { int32_t piece, leftEdge, rightEdge; } sided[] = {{2, 20, 21}, {8, 22, 23}, {14, 24, 25}};
  for (const auto& s : sided) {
    if (now == own[s.piece]) {
      renderer->sprite = edge[leftSide ? s.leftEdge : s.rightEdge];
      return;
    }
  }
  for (const auto& s : sided) {
    if (now == edge[s.leftEdge] || now == edge[s.rightEdge]) {
      renderer->sprite = edge[s.piece];
      return;
    }
  }
}

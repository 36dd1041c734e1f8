// The punch combo, the jackhammer, and laying an attack's rectangle on the grids.
#include "scene/effects/jack_hammer_dig_effect_manager.hpp"
#include "scene/effects/punch_blast_one_effect_manager.hpp"
#include "scene/effects/punch_blast_three_effect_manager.hpp"
#include "scene/effects/punch_blast_three_smoke_effect_manager.hpp"
#include "scene/effects/punch_blast_two_effect_manager.hpp"
#include "scene/effects/punch_smoke_effect_manager.hpp"
#include "services/sound_manager.hpp"
#include "world/game_manager.hpp"
#include "world/kinds/player_manager.hpp"
#include "world/util.hpp"

namespace {
using STATE = ManagerBase::STATE;
using TYPE = ManagerBase::TYPE;

// Frames of a punch, counted by punchCount from 0.
constexpr int32_t PUNCH_STEP_IN = 1;
// The frame on which the first and second punches land; their counts run from 0 to 10, eleven
// calls in all.
constexpr int32_t PUNCH_HIT = 2;
constexpr int32_t PUNCH_FOLLOW = 3;
constexpr int32_t PUNCH_LAST_ADVANCE = 4;
constexpr int32_t PUNCH_END = 10;
constexpr int32_t PUNCH_THREE_BLAST = 10;
// The third punch runs from 0 to 43, 44 calls, with its blast on count 10.
constexpr int32_t PUNCH_THREE_END = 43;
// Units the player lunges forward on those frames.
constexpr int32_t ADVANCE_STEP_IN = 1;
// With the steps around it, an unblocked punch carries the player 1 + 3 + 2 + 1 = 7 units over
// counts 1 to 4.
constexpr int32_t ADVANCE_HIT = 3;
constexpr int32_t ADVANCE_FOLLOW = 2;
constexpr int32_t ADVANCE_LAST = 1;
// Effect offsets from the player, in units.
constexpr float SMOKE_BACK_X = 20.0f;
constexpr float SMOKE_Y = -8.0f;
constexpr float BLAST_FRONT_X = 30.0f;
constexpr float BLAST_Y = -5.0f;
constexpr float BLAST_THREE_SMOKE_X = 24.0f;

constexpr int32_t JACK_HAMMER_HIT_EVERY = 5;  // frames
constexpr float JACK_HAMMER_POWER = 10.0f;
}  // namespace

// Called once per frame of a punch. At count 0 the last punchKind picks the next one: 1 leads to
// the second punch, 2 to the third, and anything else, including 3 after a full combo, back to the
// first. The state then keeps later calls on the same branch.
void PlayerManager::PunchAction() {
  if (punchCount == 0) {
    airJumpNum = 0;
    addPower = 0.0f;
    InitLaserPushSpeed();
    state = punchKind == 2 ? STATE::PLAYER_PUNCH_THREE
          : punchKind == 1 ? STATE::PLAYER_PUNCH_TWO
                           : STATE::PLAYER_PUNCH_ONE;
    canPunch = false;
  }
  if (state == STATE::PLAYER_PUNCH_THREE) {
    PunchThreeAction();
  } else {
    PunchOneTwoAction(state == STATE::PLAYER_PUNCH_ONE ? 1 : 2);
  }
}

// Moves one unit at a time and drops the rest at the first refusal, so a blocked lunge still
// covers the distance that was free.
void PlayerManager::AdvancePunch(int32_t units) {
  for (int32_t i = 0; i < units; ++i)
    if (!Util::UpdateMapPassMBdirMove_Player(this, dir, true)) return;
}

void PlayerManager::PunchOneTwoAction(int32_t kind) {
  switch (punchCount) {
    case PUNCH_STEP_IN:
      // Recorded only now, after count 0 has used the previous value to choose this punch.
      punchKind = kind;
      punchKindCount = 0;
      if (eng::GameObject* smoke = MakeEffect(gm->punchSmokeEffectTemplate, posX() - SMOKE_BACK_X * dir,
                                              posY() + SMOKE_Y, -dir)) {
        if (auto* e = smoke->GetComponent<PunchSmokeEffectManager>()) {
          e->gm = gm;
          e->playerDir = dir;
        }
      }
      AdvancePunch(ADVANCE_STEP_IN);
      break;
    case PUNCH_HIT: {
      SoundManager::Play(SoundManager::sounds.punchSE);
      // The hit point is taken before the lunge: against a wall the punch still lands.
      const float hitX = posX() + BLAST_FRONT_X * dir;
      const float hitY = posY() + BLAST_Y;
      eng::GameObject* blastTemplate = kind == 1 ? gm->punchBlastOneEffectTemplate : gm->punchBlastTwoEffectTemplate;
      if (eng::GameObject* blast = MakeEffect(blastTemplate, hitX, hitY, dir)) {
        // Both component types are looked for because the template differs by kind; whichever is
        // absent is skipped.
        if (auto* e = blast->GetComponent<PunchBlastOneEffectManager>()) {
          e->gm = gm;
          e->playerDir = dir;
        }
        if (auto* e = blast->GetComponent<PunchBlastTwoEffectManager>()) {
          e->gm = gm;
          e->playerDir = dir;
        }
      }
      AdvancePunch(ADVANCE_HIT);
      // Facing right from x 100, the hit is laid at 130 even though the lunge may already have
      // brought the player to 103.
      AttackHitSpaceProcess(hitX, hitY, state, ATTACK_PUNCH, punchPower);
      // Set while the punch still has frames to run, so canPunch is true well before count 10.
      canPunch = true;
      break;
    }
    case PUNCH_FOLLOW: AdvancePunch(ADVANCE_FOLLOW); break;
    case PUNCH_LAST_ADVANCE: AdvancePunch(ADVANCE_LAST); break;
    default: break;
  }
  // Resetting the count makes the next PunchAction call choose a new punch.
  if (punchCount == PUNCH_END) {
    StandOrFloat();
    punchCount = 0;
  } else {
    punchCount++;
  }
}

// Unlike the first two punches, this one neither lunges nor lays an attack rectangle itself; on
// its blast frame it plays the sound and creates the effects.
void PlayerManager::PunchThreeAction() {
  if (punchCount == PUNCH_STEP_IN) {
    punchKind = 3;
    punchKindCount = 0;
  } else if (punchCount == PUNCH_THREE_BLAST) {
    SoundManager::Play(SoundManager::sounds.punchThreeSE);
    const float blastX = posX() + BLAST_FRONT_X * dir;
    const float blastY = posY() + BLAST_Y;
    eng::GameObject* blast = MakeEffect(gm->punchBlastThreeEffectTemplate, blastX, blastY, dir);
    PunchBlastThreeEffectManager* blastEffect =
        blast != nullptr ? blast->GetComponent<PunchBlastThreeEffectManager>() : nullptr;
    if (blastEffect != nullptr) {
      blastEffect->gm = gm;
      blastEffect->playerDir = dir;
    }
    // One puff on each side: a blast at x 130 puts them at 106 and 154. Each keeps its offset and
    // a handle to the blast.
    for (const float side : {-1.0f, 1.0f}) {
      eng::GameObject* smoke = MakeEffect(gm->punchBlastThreeSmokeEffectTemplate,
                                          blastX + BLAST_THREE_SMOKE_X * side, blastY, side);
      if (smoke == nullptr) continue;
      if (auto* e = smoke->GetComponent<PunchBlastThreeSmokeEffectManager>()) {
        e->punchBlastThreeEffectManager = eng::Handle<PunchBlastThreeEffectManager>(blastEffect);
        e->adjustX = BLAST_THREE_SMOKE_X * side;
        e->adjustY = 0.0f;
      }
    }
  }
  if (punchCount == PUNCH_THREE_END) {
    // Becomes true only at the very end, where the shorter punches set it on their hit frame.
    canPunch = true;
    StandOrFloat();
    punchCount = 0;
  } else {
    punchCount++;
  }
}

void PlayerManager::JackHammerAction() {
  // Tested first, so the frame on which the button is released lands no further hit.
  if (!gm->pushJackHammer) {
    jackHammerCount = 0;
    spriteNumJackHammerNum = 0;
    StandOrFloat();
    return;
  }
  if (jackHammerCount == 0) {
    state = STATE::PLAYER_JACK_HAMMER;
    if (eng::GameObject* dig = MakeEffect(gm->jackHammerDigEffectTemplate, posX(), posY(), 1.0f))
      if (auto* e = dig->GetComponent<JackHammerDigEffectManager>()) e->gm = gm;
  }
  // Hits on counts 0, 5, 10 and so on, so the first one lands on the very frame the hammer starts.
  if (jackHammerCount % JACK_HAMMER_HIT_EVERY == 0) {
    SoundManager::Play(SoundManager::sounds.jackHammerSE);
    AttackHitSpaceProcess(posX(), posY(), STATE::PLAYER_JACK_HAMMER, ATTACK_JACK_HAMMER, JACK_HAMMER_POWER);
  }
  jackHammerCount++;
}

// Returns true if at least one object was passed to a hit check, which does not mean that it was
// damaged.
bool PlayerManager::AttackHitSpaceProcess(float x, float y, STATE attackState, int32_t attackHitSpaceKind,
                                          float attackPower) {
  if (attackHitSpaceKind < 0 || attackHitSpaceKind >= static_cast<int32_t>(ATTACK_HIT_SPACE.size())) return false;
  const std::array<float, 4>& row = ATTACK_HIT_SPACE[static_cast<size_t>(attackHitSpaceKind)];
  const float top = y + row[ATTACK_UP];
  // Both edges are part of the rectangle, hence the added 1: with y 0 and reaches of 10 up and 10
  // down it spans 10 to -9, which is 20 units.
  const float bottom = y - row[ATTACK_DOWN] + 1.0f;
  // Turning mirrors the rectangle and keeps its width. With front 30, back 0 and x 100 it covers
  // 100 to 129, or 70 to 99 when turned.
  const float left = turn ? x - row[ATTACK_FRONT] : x - row[ATTACK_BACK];
  const float right = turn ? x + row[ATTACK_BACK] - 1.0f : x + row[ATTACK_FRONT] - 1.0f;

  bool treated = false;
  if (attackState == STATE::PLAYER_JACK_HAMMER) {
    // Collected in full before the first hit, because the duplicate checks search the whole list
    // for the other half of a pair.
    const Util::ObjectList list = Util::GetHitRangeObjectList_FixObjectTrapBFloor(left, top, right, bottom, -1);
    for (ManagerBase* mb : list) {
      // A box and its arm under the same hit take it once.
      if (CheckPunchingBoxDuplicateHit(mb, list) || CheckTransformDuplicateHit(mb, list)) continue;
      CheckHitAttackJackHammer(mb, attackState, attackPower);
      treated = true;
    }
    return treated;
  }
  // Each attack state searches its own set of grids, and this one makes no use of attackPower.
  if (attackState == STATE::PLAYER_CHECK_GET_HOLY_SWORD) {
    for (ManagerBase* mb : Util::GetHitRangeObjectList_BObj(left, top, right, bottom, -1)) {
      CheckHitHolySword(mb);
      treated = true;
    }
    return treated;
  }
  for (ManagerBase* mb : Util::GetHitRangeObjectList_FixObjectBObj(left, top, right, bottom, -1)) {
    CheckHitAttack(mb, attackState, attackPower);
    treated = true;
  }
  return treated;
}

// Only the arm is ever reported as a duplicate, so the box takes the hit. An arm whose box lies
// outside the rectangle, or that has no partner, is hit in its own right.
bool PlayerManager::CheckPunchingBoxDuplicateHit(ManagerBase* mb, const std::vector<ManagerBase*>& list) const {
  if (mb->type != TYPE::PUNCHING_BOX_PUNCH) return false;
  const ManagerBase* box = PunchingPartner(mb);
  if (box == nullptr) return false;
  for (const ManagerBase* other : list)
    if (other->type == TYPE::PUNCHING_BOX && other == box) return true;
  return false;
}

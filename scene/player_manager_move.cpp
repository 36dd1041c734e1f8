// The player's per-frame step: the action dispatcher, walking, jumping, pushing, and the
// grid-free fall of the clear sequences.
#include <climits>
#include <cmath>

#include "engine/world.hpp"
#include "scene/effects/coffee_steam_manager.hpp"
#include "scene/stage_keys.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/kinds/player_manager.hpp"
#include "world/util.hpp"

namespace {
using STATE = ManagerBase::STATE;

// MainCalc counts punchKindCount up while punchKind is set. The first count past the window is 21,
// and punchKind is cleared then if the player is on the ground.
constexpr int32_t COMBO_WINDOW_FRAMES = 20;
// Compared with notOnGoundConut, so JumpCalc still accepts a jump on airborne counts 0 to 4 and
// refuses it from 5.
constexpr int32_t GRACE_JUMP_FRAMES = 4;
constexpr int32_t PUNCH_THREE_JUMP_CANCEL_AFTER = 10;  // punchCount, frames
constexpr float RELAX_MIN_X = 368.0f;
constexpr float RELAX_MIN_Y = -128.0f;
// Rows of the push probe, counted from the player's bottom row.
constexpr int32_t PUSH_TOP_FIRST_ROW = 24;
constexpr int32_t PUSH_MIDDLE_FIRST_ROW = 9;
constexpr int32_t PUSH_BOTTOM_FIRST_ROW = 0;
// With three rows each, the zones are rows 0 to 2, 9 to 11 and 24 to 26. Contact in the rows
// between them picks no pose.
constexpr int32_t PUSH_ZONE_ROWS = 3;

bool InZone(int32_t row, int32_t first) { return row >= first && row < first + PUSH_ZONE_ROWS; }

bool IsPunch(STATE s) {
  return s == STATE::PLAYER_PUNCH_ONE || s == STATE::PLAYER_PUNCH_TWO || s == STATE::PLAYER_PUNCH_THREE;
}
}  // namespace

// The image is chosen after MainCalc and MissCalc, so it follows the state they leave. A state
// that ClearCalc sets is drawn by the next frame's PlayerSpriteChange.
void PlayerManager::PlayerCalc() {
  MainCalc();
  MissCalc();
  PlayerSpriteChange();
  ClearCalc();
  if (state == STATE::PLAYER_GET_HOLY_SWORD || adjustGetHolySwordPosition) GetHolySwordCalc();
}

void PlayerManager::InitActionCount() {
  punchKind = 0;
  punchKindCount = 0;
  punchCount = 0;
  makeBoxCount = 0;
}

// The three press tests ask for a count of exactly 1, so a counter that has gone past 1 is no
// longer a press.
bool PlayerManager::PunchPressed() const { return gm->pushPunchCount == 1; }
bool PlayerManager::MakeBoxPressed() const { return gm->pushMakeBoxCount == 1; }
bool PlayerManager::JumpPressed() const { return gm->pushJumpCount == 1; }

void PlayerManager::StandOrFloat() { state = onGround ? STATE::STAND : STATE::FLOAT; }

// Picks one action per frame, and each early return keeps the later actions from replacing the
// state. The combo count comes first, so it also advances in the miss, clear and sword states that
// return right after it.
void PlayerManager::MainCalc() {
  if (punchKind > 0) {
    punchKindCount++;
    // In the air the combo lasts until the first grounded frame past the window.
    if (punchKindCount > COMBO_WINDOW_FRAMES && onGround) punchKind = 0;
  }
  if (state == STATE::PLAYER_MISS || state == STATE::PLAYER_CLEAR || state == STATE::PLAYER_CLEAR_END ||
      state == STATE::PLAYER_GET_HOLY_SWORD || adjustGetHolySwordPosition)
    return;

  // A fresh press is tested before a running punch, so it can cut that punch short, and punchCount
  // restarts at 0 for PunchAction. On the end stage CheckGetHolySword may use up the press
  // instead.
  if (canPunch && PunchPressed() && state != STATE::PLAYER_MAKE && state != STATE::PLAYER_JACK_HAMMER) {
    if (gm->stageEnd && CheckGetHolySword()) return;
    punchCount = 0;
    PunchAction();
    return;
  }

  if (IsPunch(state)) {
    PunchAction();
    // The first and second punch hold the player still.
    if (state != STATE::PLAYER_PUNCH_THREE) return;
    // The earliest cancel is at punchCount 11. Until then the third punch still goes through
    // Common::MoveCalc, with no sideways speed.
    if (!(punchCount > PUNCH_THREE_JUMP_CANCEL_AFTER && JumpPressed())) {
      moveX = 0.0f;
      Common::MoveCalc(this);
      return;
    }
    // Jumping out of the third punch; the walk below replaces the state.
    punchKind = 0;
    punchKindCount = 0;
    if (onGround) canPunch = true;
  }

  // The state is read again after CheckMakeBox, so a box pose it starts gets its first
  // MakeBoxAction in this same frame.
  if (MakeBoxPressed() && state != STATE::PLAYER_MAKE && state != STATE::PLAYER_JACK_HAMMER) CheckMakeBox();
  if (state == STATE::PLAYER_MAKE) {
    MakeBoxAction();
    return;
  }

  if (gm->pushJackHammer || state == STATE::PLAYER_JACK_HAMMER) {
    JackHammerAction();
    // WalkCalc would overwrite the miss with WALK or STAND, so the frame ends here.
    if (state == STATE::PLAYER_MISS) return;
  }

  // The order matters: walking sets moveX and dir, jumping sets addPower, and the move applies
  // them. PushCalc comes last because it probes from the moved position and replaces WALK with a
  // push pose.
  WalkCalc();
  JumpCalc();
  Common::MoveCalc(this);
  PushCalc();
}

void PlayerManager::WalkCalc() {
  const bool left = gm->pushLeft;
  const bool right = gm->pushRight;
  if (left || right) {
    // Speeds are rounded up to whole units: a moveSpeed of 1.5 gives 2 to the right or -2 to the
    // left. Left wins when both keys are held, here and in dir and turn.
    moveX = left ? -std::ceil(moveSpeed) : std::ceil(moveSpeed);
    dir = left ? -1.0f : 1.0f;
    turn = left;
    if (sprite != nullptr) sprite->flipX = left;
    if (state != STATE::FALL_END && state != STATE::PLAYER_JACK_HAMMER) state = STATE::WALK;
    // Wrapping to 0 avoids signed overflow and keeps the count non-negative for the remainder
    // taken in Cycle.
    walkCount = walkCount == INT32_MAX ? 0 : walkCount + 1;
    return;
  }

  walkCount = 0;
  moveX = 0.0f;
  // PLAYER_RELAX is kept while no key is held. Resetting it to STAND would pass the test below
  // again and make new steam every frame.
  if (state != STATE::FALL_END && state != STATE::PLAYER_JACK_HAMMER && state != STATE::PLAYER_RELAX)
    state = STATE::STAND;

  if (GameManager::stageNo == scene::STAGE_BONUS && state == STATE::STAND && gm->dynamiteNum == 0 &&
      posX() > RELAX_MIN_X && posY() > RELAX_MIN_Y) {
    state = STATE::PLAYER_RELAX;
    eng::GameObject* steam = MakeEffect(gm->coffeeSteamTemplate, posX(), posY(), 1.0f);
    if (steam != nullptr) {
      if (auto* s = steam->GetComponent<eng::SpriteRenderer>()) s->flipX = turn;
      if (auto* effect = steam->GetComponent<CoffeeSteamManager>()) effect->gm = gm;
    }
  }
}

void PlayerManager::JumpCalc() {
  // A jump in the air needs both a remaining air jump and a fall still inside the grace frames.
  const bool allowed = onGround || (airJumpNum >= 1 && notOnGoundConut <= GRACE_JUMP_FRAMES);
  if (!allowed || !JumpPressed()) return;
  onGround = false;
  punchKind = 0;
  addPower = jumpPower;
  // A jump from the ground uses up one as well.
  airJumpNum--;
  MakeEffect(gm->jumpSmokeEffectTemplate, posX(), posY(), dir);
  for (LandingFloorManager* floor : gm->landingFloorManagerList) floor->LandingFloorOffCalc();
}

// Pushes only on the ground, with the key held on the facing side, nothing fixed ahead and an
// object there. The pose is chosen before the object moves, while the contact can still be probed.
void PlayerManager::PushCalc() {
  if (state == STATE::PLAYER_JACK_HAMMER || !onGround) return;
  const bool pressesAhead = (gm->pushLeft && turn) || (gm->pushRight && !turn);
  if (!pressesAhead) return;
  if (Util::CheckHitMBdir_Fix(this, dir, -1)) return;
  if (!Util::CheckHitMBdir_Object(this, dir, -1)) return;
  SetPushSpriteType();
  // A pushSpeed of 1.5 gives two single steps. The first refused step ends the loop, so the player
  // never advances without the object.
  const int32_t steps = static_cast<int32_t>(std::ceil(pushSpeed));
  for (int32_t i = 0; i < steps; ++i) {
    if (!Common::PushAction(this, dir)) break;
    // The walk was blocked by the object; the push is what moves the player.
    Util::UpdateMapPassMBdirMove_Player(this, dir, false);
  }
}

void PlayerManager::SetPushSpriteType() {
  // The probe column lies just outside the hit box. At x 100 with both side extents 16 it is 83
  // facing left and 116 facing right.
  const float probeX = turn ? posX() - HITSPACE_LEFT - 1.0f : posX() + HITSPACE_RIGHT;
  const int32_t height = static_cast<int32_t>(HITSPACE_UP + HITSPACE_DOWN);
  if (height <= 0) return;
  bool top = false, middle = false, bottom = false, previous = false;
  int32_t runs = 0;
  for (int32_t row = 0; row < height; ++row) {
    // Row 0 is one unit above posY minus HITSPACE_DOWN. At y 0 with both extents 16, the 32 rows
    // run from -15 to 16.
    const float y = posY() - HITSPACE_DOWN + 1.0f + static_cast<float>(row);
    const bool occupied = Util::GetHitPointID_Object(probeX, y) != 0;
    if (occupied && !previous && ++runs == 2) return;  // two objects with a gap: keep the pose
    previous = occupied;
    if (!occupied) continue;
    top = top || InZone(row, PUSH_TOP_FIRST_ROW);
    middle = middle || InZone(row, PUSH_MIDDLE_FIRST_ROW);
    bottom = bottom || InZone(row, PUSH_BOTTOM_FIRST_ROW);
  }
  // The middle zone wins, then the top, then the bottom. An object over the whole height gives the
  // middle pose, one over rows 12 to 31 the top, and one over rows 0 to 8 the bottom.
  if (middle) state = STATE::PLAYER_PUSH_MIDDLE;
  else if (top) state = STATE::PLAYER_PUSH_TOP;
  else if (bottom) state = STATE::PLAYER_PUSH_BOTTOM;
}

// The ground check must follow the move, because it tests the new position and decides whether the
// next AddPowerCalc applies gravity.
void PlayerManager::MoveCalc(ManagerBase* mb) {
  AddPowerCalc(mb);
  MovePosition(mb);
  CheckHitGround(mb);
}

void PlayerManager::AddPowerCalc(ManagerBase* mb) {
  if (mb->onGround) {
    mb->moveY = 0.0f;
    return;
  }
  // Gravity comes off first and the result is then held within plus or minus addPowerMax. From 2.0
  // with gravity 0.062 the first step up is 1.938, not 2.0.
  mb->addPower = std::fmax(-mb->addPowerMax, std::fmin(mb->addPowerMax, mb->addPower - mb->gravity));
  mb->moveY = mb->addPower;
}

void PlayerManager::MovePosition(ManagerBase* mb) {
  if (mb->moveX == 0.0f && mb->moveY == 0.0f) return;
  mb->SetPosition(mb->posX() + mb->moveX, mb->posY() + mb->moveY, 0.0f);
}

void PlayerManager::CheckHitGround(ManagerBase* mb) {
  if (!Util::CheckHitMBdir_FixObjectBFloor(mb, 0.0f, mb->ID)) {
    mb->notOnGoundConut++;
    mb->onGround = false;
    return;
  }
  // Landing needs addPower at or below zero, so an object still rising through a floor is not
  // caught by it. Landing also stops sideways motion.
  if (mb->addPower <= 0.0f && !mb->onGround) {
    mb->notOnGoundConut = 0;
    mb->onGround = true;
    mb->addPower = 0.0f;
    mb->moveX = 0.0f;
  }
}

// Returns null when there is no template, so a caller that uses the result has to check it.
eng::GameObject* PlayerManager::MakeEffect(eng::GameObject* effectTemplate, float x, float y, float scaleX) {
  if (effectTemplate == nullptr) return nullptr;
  eng::GameObject& effect = gameObject().world()->Instantiate(*effectTemplate);
  effect.transform.x = x;
  effect.transform.y = y;
  effect.transform.z = 0.0f;
  effect.transform.scaleX = scaleX;
  return &effect;
}

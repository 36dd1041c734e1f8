// The two endings of an attempt: the miss with its fall, and the clear with its sequences.
#include <algorithm>
#include <cmath>

#include "engine/world.hpp"
#include "scene/stage_keys.hpp"
#include "scene/ui_helpers.hpp"
#include "services/sound_manager.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/kinds/player_manager.hpp"
#include "world/util.hpp"

namespace {
using STATE = ManagerBase::STATE;
using SUB_TYPE = ManagerBase::SUB_TYPE;

// Depths, in world units.
constexpr float MISS_RETRY_Y = -400.0f;
constexpr float MISS_RETRY_Y_END = -3700.0f;
constexpr float BELOW_SCREEN_Y = -360.0f;
constexpr float NEXT_STAGE_SINK_Y = -488.0f;
constexpr float END_FALL_Y = -3660.0f;
// One unit under END_FALL_Y, so a player held here still passes the posY() < END_FALL_Y test in
// MissCalc, which brings EndClearFallAdjust round again. Resting at END_FALL_Y itself does not
// pass it.
constexpr float END_FALL_HOLD_Y = -3661.0f;
// The step shrinks as the gap does: 100 units away moves 3, the next frame 2.91.
constexpr float END_FALL_DRIFT = 0.03f;  // share of the way to the goal per frame
constexpr float MISS_DRIFT_X = -1.0f;     // units per frame

// Frames of the clear sequences, counted by clearCount.
constexpr int32_t CLEAR_WINDOW_FRAME = 60;
constexpr int32_t CLEAR_POSE_IMAGES = 11;
constexpr int32_t CLEAR_CHEER_FIRST_IMAGE = 2;
constexpr int32_t CLEAR_CHEER_IMAGES = 8;
constexpr int32_t CLEAR_CHEER_FRAMES_PER_IMAGE = 8;
constexpr int32_t CLEAR_POSE_LAST_IMAGE = 10;
constexpr int32_t BONUS_FRONT_FRAME = 120;
constexpr int32_t BONUS_END_FRAME = 240;
constexpr int32_t END_FALL_ADJUST_FRAME = 90;
constexpr int32_t END_FALL_ADJUST_IMAGE = 13;
constexpr int32_t END_FALL_DRIFT_LAST = 179;
constexpr int32_t END_FRONT_FRAME = 260;
constexpr int32_t END_END_FRAME = 380;
constexpr float FRONT_FADE_STEP = 0.04f;  // alpha per frame

// Clearing either of these stages sets goalNextStageFlag, which makes the player sink out of view
// instead of posing.
constexpr int32_t STAGE_NEXT_SECOND_HALF = 13;
constexpr int32_t STAGE_NEXT_END = 20;
}  // namespace

// The claim comes before any change, so a refused second miss leaves sound, state and fall speed
// untouched. Missing after the goal is still possible, which is why the clear texts are marked
// too.
void PlayerManager::PlayerMiss() {
  // Below the screen and on a needle in one frame is still one miss.
  if (!gm->ClaimPlayerMiss()) return;
  if (sprite != nullptr) sprite->sprite = spriteMiss[0];
  SoundManager::Play(SoundManager::sounds.missSE);
  state = STATE::PLAYER_MISS;
  Util::UpdateMapPassMBclear_Player(this);
  addPower = jumpPower;  // the miss starts with a hop
  InitLaserPushSpeed();
  if (stageClearFlag && !gm->stageEnd) gm->MarkClearTextsMissed();
}

// A player already missing only falls. Otherwise depth is tested first and traps second, and a
// cleared player can still be caught by either, except where the goal leads on or the end stage's
// fall is expected.
void PlayerManager::MissCalc() {
  if (state == STATE::PLAYER_MISS) {
    MissFallCalc();
    return;
  }
  if (!gm->stageEnd) {
    if (goalNextStageFlag) {
      // Cleared through a goal that leads on: sinks below the screen and stays.
      if (posY() < NEXT_STAGE_SINK_Y && gm->goalManager != nullptr)
        SetPosition(gm->goalManager->posX(), NEXT_STAGE_SINK_Y, 0.0f);
    } else if (posY() < BELOW_SCREEN_Y) {
      PlayerMiss();
    }
  } else if (posY() < END_FALL_Y) {
    // After the end stage's clear this depth is part of the sequence, so the player is caught and
    // steered; before it, the same fall is a miss.
    if (state == STATE::PLAYER_CLEAR_END) EndClearFallAdjust();
    else PlayerMiss();
  }
  // The state is tested again because the depth check above may just have started a miss. Without
  // traps on the stage the search is skipped.
  if (state != STATE::PLAYER_MISS && gm->trapNum > 0 && Util::CheckHitMB_Trap(this, -1)) PlayerMiss();
}

void PlayerManager::MissFallCalc() {
  // The end stage uses its own depth and ignores adjustBonusMissTime.
  const float limit = gm->stageEnd ? MISS_RETRY_Y_END : MISS_RETRY_Y - adjustBonusMissTime;
  if (posY() < limit) {
    gm->RetryAfterMiss(stageClearFlag);
    return;
  }
  // Through everything, off the grids: a hop and a fall drifting left.
  addPower = addPower - gravity;
  SetPosition(posX() + MISS_DRIFT_X, posY() + addPower, 0.0f);
}

// The first call takes the player off the map grid, switches ClearCalc to the class's own MoveCalc
// and restarts the count. Later calls only set the position.
void PlayerManager::EndClearFallAdjust() {
  if (!stageEndClearAndFallAdjust) {
    Util::UpdateMapPassMBclear_Player(this);
    useFloatMoveCalc = true;
    stageEndClearAndFallAdjust = true;
    // However long the fall took, the count goes on from 90, so the front picture at 260 comes 170
    // counts later.
    clearCount = END_FALL_ADJUST_FRAME;
    spriteClearEndNum = END_FALL_ADJUST_IMAGE;
  }
  const float goalX = gm->goalManager != nullptr ? gm->goalManager->posX() : posX();
  if (clearCount <= END_FALL_DRIFT_LAST) {
    SetPosition(posX() + (goalX - posX()) * END_FALL_DRIFT, END_FALL_HOLD_Y, 0.0f);
  } else {
    SetPosition(goalX, END_FALL_Y, 0.0f);
  }
}

// Until the goal is reached this only looks for it. Afterwards it moves the player and runs one
// sequence; a miss stops the movement here, since MissFallCalc does it, but the sequence keeps
// counting.
void PlayerManager::ClearCalc() {
  if (!stageClearFlag) {
    if (state != STATE::PLAYER_MISS && gm->goalManager != nullptr) CheckReachGoal();
    return;
  }
  if (state != STATE::PLAYER_MISS) {
    if (useFloatMoveCalc) MoveCalc(this);
    else Common::MoveCalc(this);
  }
  if (gm->stageEnd) ClearEndCalc();
  else if (GameManager::stageNo == scene::STAGE_BONUS) ClearBonusCalc();
  else ClearNormalCalc();
}

// Sets everything the sequences start from: the flag, the state and a count of zero. The end stage
// returns early, so it never sets goalNextStageFlag.
void PlayerManager::CheckReachGoal() {
  if (gm->stageEnd && !gm->stageEndClear) return;  // the treasure window comes first
  if (!Util::CheckHitCol_MBtoGoal(this, this)) return;
  stageClearFlag = true;
  state = gm->stageEnd ? STATE::PLAYER_CLEAR_END : STATE::PLAYER_CLEAR;
  clearCount = 0;
  InitActionCount();
  moveX = 0.0f;
  if (gm->stageEnd) {
    gm->RemoveFirstAttentionArrow(SUB_TYPE::ATTENTION_V_MOVE_BACK_TO_TITLE);
    scene::SetShown(gm->canvasUI, false);
    SoundManager::Play(SoundManager::sounds.clearSE);
    gm->UpdateClearStageNo();
    return;
  }
  gm->UpdateClearStageNo();
  SoundManager::Play(SoundManager::sounds.clearSE);
  if (GameManager::stageNo == STAGE_NEXT_SECOND_HALF || GameManager::stageNo == STAGE_NEXT_END)
    goalNextStageFlag = true;
}

// With followCamera the picture is moved onto the camera first; otherwise it is shown where it
// already stands.
void PlayerManager::ShowFrontPicture(bool followCamera) {
  if (gm->backGroundFront == nullptr) return;
  if (followCamera) {
    const eng::Camera& camera = gameObject().world()->camera();
    gm->backGroundFront->transform.x = camera.x;
    gm->backGroundFront->transform.y = camera.y;
    gm->backGroundFront->transform.z = 0.0f;
  }
  scene::SetShown(gm->backGroundFront, true);
}

namespace {
// White, one fade step more opaque; false once it is opaque.
bool FadeInFront(eng::SpriteRenderer* front) {
  if (front == nullptr || front->color.a >= 255) return false;
  const float alpha = std::min(1.0f, static_cast<float>(front->color.a) / 255.0f + FRONT_FADE_STEP);
  // Alpha is kept in 8 bits, so a step of 10.2 rounds to 10. From 0 it goes 10, 20 and so on to
  // 250, then 255: 26 calls to become opaque.
  front->color = {255, 255, 255, static_cast<uint8_t>(std::lround(alpha * 255.0f))};
  return true;
}
}  // namespace

// The picture is shown at 260 and fades from 261. Until it is opaque it is put back on the camera
// each frame, so it covers the view even if the camera moves.
void PlayerManager::ClearEndCalc() {
  if (clearCount == END_FRONT_FRAME) {
    ShowFrontPicture(true);
  } else if (clearCount > END_FRONT_FRAME && gm->spriteBackGroundFront != nullptr &&
             gm->spriteBackGroundFront->color.a < 255) {
    ShowFrontPicture(true);
    FadeInFront(gm->spriteBackGroundFront);
  }
  if (clearCount == END_END_FRAME) gm->FinishEndClear();
  clearCount++;
}

void PlayerManager::ClearBonusCalc() {
  gm->RemoveFirstAttentionArrow(SUB_TYPE::ATTENTION_V_MOVE_BACK_TO_TITLE_BONUS);
  if (clearCount == BONUS_FRONT_FRAME) ShowFrontPicture(false);
  else if (clearCount > BONUS_FRONT_FRAME) FadeInFront(gm->spriteBackGroundFront);
  if (clearCount == BONUS_END_FRAME) gm->FinishBonusClear();
  clearCount++;
}

// The window opens at 60 and the pose starts at 61. A hidden window switches to the cheer, and its
// return starts the pose over.
void PlayerManager::ClearNormalCalc() {
  if (clearCount == CLEAR_WINDOW_FRAME) gm->OpenClearWindow();
  if (clearCount > CLEAR_WINDOW_FRAME && state == STATE::PLAYER_CLEAR && !goalNextStageFlag && sprite != nullptr) {
    if (gm->ClearWindowHidden()) {
      // Cheers while the window is out of the way.
      clearHide = true;
      // Each cheer image lasts 8 frames and the index stays within 2 to 9. At count 100: 100 / 8 =
      // 12, 12 % 8 = 4, plus 2 gives image 6.
      sprite->sprite = spriteClear[((clearCount / CLEAR_CHEER_FRAMES_PER_IMAGE) % CLEAR_CHEER_IMAGES) + CLEAR_CHEER_FIRST_IMAGE];
    } else {
      if (clearHide) {
        // Going back to 60 does not open the window again: that test has already run this frame,
        // and the count is 61 by the next.
        clearCount = CLEAR_WINDOW_FRAME;
        sprite->sprite = spriteClear[0];
        clearHide = false;
      }
      // Count 61 shows image 1 and count 70 image 10, which is then held. Without this test the
      // modulo would start the pose again at 71.
      if (sprite->sprite != spriteClear[CLEAR_POSE_LAST_IMAGE])
        sprite->sprite = spriteClear[(clearCount - CLEAR_WINDOW_FRAME) % CLEAR_POSE_IMAGES];
    }
  }
  clearCount++;
}

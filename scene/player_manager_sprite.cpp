// The image the player shows for its state, and the final clear's images and moves.
#include <cmath>

#include "world/game_manager.hpp"
#include "world/kinds/player_manager.hpp"
#include "world/util.hpp"

namespace {
using STATE = ManagerBase::STATE;

// Measured on notOnGoundConut, the airborne frame count, not on a timer of its own.
constexpr int32_t FALL_END_FRAMES_PER_IMAGE = 4;
constexpr int32_t CLEAR_POSE_LAST = 10;
// The third punch: images 0 to 5 on its odd frames 1 to 11, then 6, 7, 8 in a loop of
// three frames from 12 to 41, and 9 on frame 42.
constexpr int32_t PUNCH_THREE_OPENING_LAST = 11;
constexpr int32_t PUNCH_THREE_LOOP_FIRST = 12;
constexpr int32_t PUNCH_THREE_LOOP_LAST = 41;
constexpr int32_t PUNCH_THREE_CLOSING = 42;
constexpr int32_t PUNCH_THREE_CLOSING_IMAGE = 9;
constexpr int32_t PUNCH_THREE_LOOP_IMAGE = 6;

// The final clear: eight frames per image in the first phase, every other frame in the second.
constexpr int32_t END_CLEAR_FIRST_PHASE_LAST_IMAGE = 12;
constexpr int32_t END_CLEAR_FRAMES_PER_IMAGE = 8;
constexpr int32_t END_CLEAR_HOP_IMAGE = 2;
constexpr int32_t END_CLEAR_HOP_END_IMAGE = 10;
constexpr float END_CLEAR_HOP_FRAMES = 72.0f;
constexpr float END_CLEAR_HOP_GRAVITY = 0.062f;
constexpr float END_CLEAR_HOP_POWER = 2.0f;
constexpr int32_t END_CLEAR_SNAP_FRAME = 87;
constexpr int32_t END_CLEAR_REPEAT_FRAME = 8;
constexpr int32_t END_CLEAR_SECOND_PHASE_FIRST = 181;

// The make-box pose by makeBoxCount, -1 keeps the image.
int32_t MakeBoxImage(int32_t count) {
  // Images 1 to 4 come on counts 1 to 4, and 4 then holds through 6. Image 2 returns on 7 and
  // holds through 8, and 1 returns on 9.
  switch (count) {
    case 1: case 9: return 1;
    case 2: case 7: return 2;
    case 3: return 3;
    case 4: return 4;
    default: return -1;
  }
}

// In the opening, integer division maps count 1 to image 0 and 11 to 5, and even counts return -1
// to keep the image. The loop lasts 30 frames, so count 41 gives 29 % 3 = 2, image 8, and ends on
// a full turn.
int32_t PunchThreeImage(int32_t count) {
  if (count >= 1 && count <= PUNCH_THREE_OPENING_LAST) return count % 2 == 1 ? count / 2 : -1;
  if (count >= PUNCH_THREE_LOOP_FIRST && count <= PUNCH_THREE_LOOP_LAST)
    return PUNCH_THREE_LOOP_IMAGE + (count - PUNCH_THREE_LOOP_FIRST) % 3;
  if (count == PUNCH_THREE_CLOSING) return PUNCH_THREE_CLOSING_IMAGE;
  return -1;
}

// Each image lasts `rate` counts. With rate 3 and 4 images, count 7 gives image 2 and count 12
// starts again at 0. An empty set or a zero rate returns 0 before it can cause a division by zero.
int32_t Cycle(int32_t count, int32_t rate, int32_t n) {
  if (n <= 0 || rate <= 0) return 0;
  return (count % (rate * n)) / rate;
}
}  // namespace

void PlayerManager::PlayerSpriteChange() {
  // ClearEndSpriteChange draws without a check of its own and relies on this one.
  if (sprite == nullptr) return;
  // A negative index means the image already shown stays.
  auto show = [this](const eng::SpriteSet& set, int32_t i) {
    if (i >= 0) sprite->sprite = set[i];
  };
  switch (state) {
    case STATE::STAND: show(spriteStand, 0); break;
    case STATE::WALK: show(spriteWalk, Cycle(walkCount, walkRate, spriteWalk.size())); break;
    case STATE::FLOAT: show(spriteJump, 0); break;
    case STATE::FALL: show(spriteFall, 0); break;
    case STATE::FALL_END:
      // The image index has its own counter, so the cycle continues across falls. The empty test
      // protects the remainder below from a zero divisor.
      if (notOnGoundConut % FALL_END_FRAMES_PER_IMAGE == 0 && !spriteFallEnd.empty()) {
        show(spriteFallEnd, spriteFallEndNum % spriteFallEnd.size());
        spriteFallEndNum++;
      }
      break;
    case STATE::PLAYER_PUSH_TOP: show(spritePushTop, Cycle(walkCount, pushRate, spritePushTop.size())); break;
    case STATE::PLAYER_PUSH_MIDDLE:
      show(spritePushMiddle, Cycle(walkCount, pushRate, spritePushMiddle.size()));
      break;
    case STATE::PLAYER_PUSH_BOTTOM:
      show(spritePushBottom, Cycle(walkCount, pushRate, spritePushBottom.size()));
      break;
    case STATE::PLAYER_MAKE: show(spriteMakeBox, MakeBoxImage(makeBoxCount)); break;
    // Images are set only on punchCount 1 and 2 and then hold. The first punch starts at index 1
    // of its set, the second at index 0.
    case STATE::PLAYER_PUNCH_ONE: show(spritePunchOne, punchCount == 1 ? 1 : punchCount == 2 ? 2 : -1); break;
    case STATE::PLAYER_PUNCH_TWO: show(spritePunchTwo, punchCount == 1 ? 0 : punchCount == 2 ? 1 : -1); break;
    case STATE::PLAYER_PUNCH_THREE: show(spritePunchThree, PunchThreeImage(punchCount)); break;
    case STATE::PLAYER_JACK_HAMMER:
      // Two images alternate, changing on even counts only.
      if (jackHammerCount % 2 == 0) {
        show(spriteJackHammer, spriteNumJackHammerNum % 2);
        spriteNumJackHammerNum++;
      }
      break;
    case STATE::PLAYER_MISS: show(spriteMiss, 0); break;
    case STATE::PLAYER_CLEAR:
      // clearCount is itself the image index from 0 to 10. After that the last pose stays.
      if (!goalNextStageFlag && clearCount >= 0 && clearCount <= CLEAR_POSE_LAST) show(spriteClear, clearCount);
      break;
    case STATE::PLAYER_CLEAR_END: ClearEndSpriteChange(); break;
    case STATE::PLAYER_RELAX: show(spriteRelax, 0); break;
    default: break;  // the sword sequence sets its own images
  }
}

// Steps through the final clear by clearCount, with spriteClearEndNum as the next image to show. A
// value one past the set's size marks the end, and later calls return at once.
void PlayerManager::ClearEndSpriteChange() {
  const int32_t last = spriteEndClear.size();
  int32_t& n = spriteClearEndNum;
  if (n == last + 1) return;

  // This phase stops after image 12, leaving n at 13 until the second phase begins.
  if (n <= END_CLEAR_FIRST_PHASE_LAST_IMAGE && clearCount % END_CLEAR_FRAMES_PER_IMAGE == 0) {
    if (n == END_CLEAR_HOP_IMAGE && onGround) {
      // A slow hop towards the goal, through everything.
      Util::UpdateMapPassMBclear_Player(this);
      GoalManager* goal = gm->goalManager;
      // Spreads the distance to the goal over 72 frames: a goal 144 units to the right gives 2 per
      // frame. The speed is cleared when image 10 comes up.
      if (goal != nullptr && Util::CheckHitMBdir_Fix(goal, 0.0f, -1))
        moveX = (goal->posX() - posX()) / END_CLEAR_HOP_FRAMES;
      gravity = END_CLEAR_HOP_GRAVITY;
      // AddPowerCalc gives a grounded object no vertical movement, so the hop has to leave the
      // ground first. Losing 0.062 per frame from 2.0, addPower stays positive for 32 frames and
      // turns negative on the 33rd, unless addPowerMax is lower.
      onGround = false;
      addPower = END_CLEAR_HOP_POWER;
      useFloatMoveCalc = true;
    }
    if (n == END_CLEAR_HOP_END_IMAGE) moveX = 0.0f;
    sprite->sprite = spriteEndClear[n];
    n++;
  }

  if (clearCount == END_CLEAR_SNAP_FRAME) {
    // Ends the fractional movement on whole coordinates. Truncation goes towards zero before the 1
    // is taken off, so y -37.4 becomes -38.
    SetPosition(std::trunc(posX()), std::trunc(posY()) - 1.0f, 0.0f);
    useFloatMoveCalc = false;
  } else if (clearCount == END_CLEAR_REPEAT_FRAME) {
    // Frame 8 is a multiple of 8, so n was raised just above. Taking it back makes frame 16 draw
    // the same image.
    n--;  // image 1 stays for two turns
    return;
  }

  // Since 181 is odd, the first change falls on frame 182. After the last image one more turn
  // blanks the sprite and sets the end mark.
  if (clearCount >= END_CLEAR_SECOND_PHASE_FIRST && clearCount % 2 == 0) {
    if (n == last) {
      sprite->sprite = eng::NO_IMAGE;
      n = last + 1;
    } else {
      sprite->sprite = spriteEndClear[n];
      n++;
    }
  }
}

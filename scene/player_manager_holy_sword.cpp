// Winning the sword on the final stage: a punch press level with the sword walks the player to
// a fixed spot beside it, where it takes the sword, raises it and puts it back. The first win
// opens the sword's window with its own music; once the stage is won a shorter pose follows,
// held until any input.
#include <climits>
#include <cmath>

#include "engine/world.hpp"
#include "scene/acquisition_windows.hpp"
#include "scene/ui_helpers.hpp"
#include "services/music_manager.hpp"
#include "services/sound_manager.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/kinds/holy_sword_manager.hpp"
#include "world/kinds/player_manager.hpp"
#include "world/stage_scene_link.hpp"
#include "world/util.hpp"

namespace {
using STATE = ManagerBase::STATE;
using TYPE = ManagerBase::TYPE;
using SUB_TYPE = ManagerBase::SUB_TYPE;

// The probe: the punch rectangle laid this far ahead of the player and this far down.
constexpr float PROBE_AHEAD = 30.0f;
constexpr float PROBE_DOWN = 5.0f;
// The spot to take the sword from: right of it when facing left, left of it when facing right.
constexpr float SPOT_RIGHT_OF_SWORD = 12.0f;
constexpr float SPOT_LEFT_OF_SWORD = 11.0f;
// Where the sparkles start, from the player's position.
constexpr float EFFECT_BEHIND = 14.0f;
constexpr float EFFECT_UP = 15.0f;

// The first win, by the sequence's frame.
constexpr int32_t FIRST_TAKE = 42;
constexpr int32_t FIRST_SHINE = 51;
constexpr int32_t FIRST_WAIT_FRAMES = 3;  // frames an image of the raised pose
constexpr int32_t FIRST_WINDOW = 130;
constexpr int32_t FIRST_LOWER = 300;
constexpr int32_t FIRST_PUT_BACK = 314;
constexpr int32_t FIRST_END = 328;
// Later wins.
constexpr int32_t AGAIN_TAKE = 20;
constexpr int32_t AGAIN_RAISED = 37;
constexpr int32_t AGAIN_WAIT_FRAMES = 9;
constexpr int32_t AGAIN_RESUME = 99;  // the count after an input: the next frame is 100
constexpr int32_t AGAIN_LOWER = 100;
constexpr int32_t AGAIN_PUT_BACK = 114;
constexpr int32_t AGAIN_END = 128;

constexpr int32_t RAISED_IMAGE = 7;
constexpr int32_t AGAIN_WAIT_IMAGE = 6;

bool AnyInputHeld(const GameManager& gm) {
  return gm.pushLeft || gm.pushRight || gm.pushJump || gm.pushPunch || gm.pushMakeBox || gm.pushJackHammer;
}

void TakeSword(HolySwordManager* sword) {
  if (sword == nullptr) return;
  if (sword->sprite != nullptr) sword->sprite->sprite = eng::NO_IMAGE;
  sword->getFlag = true;
}

void PutSwordBack(HolySwordManager* sword) {
  if (sword == nullptr) return;
  if (sword->sprite != nullptr) sword->sprite->sprite = sword->sprites[0];
  sword->getFlag = false;
}

CanvasGetHolySwordManager* SwordWindow(GameManager& gm) {
  return gm.canvasGetHolySword != nullptr ? gm.canvasGetHolySword->GetComponent<CanvasGetHolySwordManager>() : nullptr;
}
}  // namespace

bool PlayerManager::CheckGetHolySword() {
  AttackHitSpaceProcess(posX() + PROBE_AHEAD * dir, posY() - PROBE_DOWN, STATE::PLAYER_CHECK_GET_HOLY_SWORD,
                        ATTACK_PUNCH, 0.0f);
  if (state != STATE::PLAYER_GET_HOLY_SWORD) return false;
  SetAdjustGetHolySwordPositionMoveX();
  if (adjustGetHolySwordPositionMoveX != 0) adjustGetHolySwordPosition = true;
  getHolySwordCount = 0;
  return true;
}

void PlayerManager::CheckHitHolySword(ManagerBase* mb) {
  if (mb == nullptr || mb->type != TYPE::HOLY_SWORD) return;
  auto* sword = mb->gameObject().GetComponent<HolySwordManager>();
  if (sword == nullptr || !sword->onGround || !onGround || sword->posY() != posY()) return;
  // A box the player made over the sword keeps it in the stone.
  for (ManagerBase* o : Util::GetHitMBObjectList_Object(sword, sword->ID))
    if (o->subType == SUB_TYPE::BOX_MAKE) return;
  holySwordManager = eng::Handle<HolySwordManager>(sword);
  state = STATE::PLAYER_GET_HOLY_SWORD;
}

void PlayerManager::SetAdjustGetHolySwordPositionMoveX() {
  const HolySwordManager* sword = holySwordManager.get();
  if (sword == nullptr) {
    adjustGetHolySwordPositionMoveX = 0;
    return;
  }
  adjustGetHolySwordPositionMoveX =
      turn ? -static_cast<int32_t>(std::trunc(posX() - sword->posX() - SPOT_RIGHT_OF_SWORD))
           : static_cast<int32_t>(std::trunc(sword->posX() - posX() - SPOT_LEFT_OF_SWORD));
}

void PlayerManager::GetHolySwordCalc() {
  if (adjustGetHolySwordPosition) {
    GetHolySwordWalkCalc();
    return;
  }
  const int32_t c = getHolySwordCount;
  if (gm->stageEndClear) {
    GetHolySwordPoseAgain(c);
  } else {
    GetHolySwordPoseFirst(c);
  }
  getHolySwordCount++;
}

void PlayerManager::GetHolySwordWalkCalc() {
  const float startX = posX();
  const int32_t distance = adjustGetHolySwordPositionMoveX;
  if (distance != 0) {
    moveX = distance < 0 ? -1.0f : 1.0f;
    dir = moveX;
    if (sprite != nullptr) sprite->flipX = distance < 0;
    state = STATE::WALK;
    walkCount = walkCount == INT32_MAX ? 0 : walkCount + 1;
  }
  Common::MoveCalc(this);
  if (Util::CheckHitMBdir_Object(this, dir, -1)) {
    SetPushSpriteType();
    const int32_t steps = static_cast<int32_t>(std::ceil(pushSpeed));
    for (int32_t i = 0; i < steps; ++i) {
      if (!Common::PushAction(this, dir)) break;
      Util::UpdateMapPassMBdirMove_Player(this, dir, false);
    }
  }
  PlayerSpriteChange();
  SetAdjustGetHolySwordPositionMoveX();
  if (adjustGetHolySwordPositionMoveX != 0) {
    // Blocked on the way (a step of a dug pedestal, an object that will not move): the walk
    // would go on for ever with every input ignored, so the player gives up instead.
    if (posX() == startX) {
      adjustGetHolySwordPosition = false;
      holySwordManager.reset();
      state = onGround ? STATE::STAND : STATE::FALL;
    }
    return;
  }
  // Faces the way it faced before the walk.
  if (sprite != nullptr) sprite->flipX = turn;
  dir = turn ? -1.0f : 1.0f;
  state = STATE::PLAYER_GET_HOLY_SWORD;
  adjustGetHolySwordPosition = false;
}

void PlayerManager::GetHolySwordPoseFirst(int32_t c) {
  auto show = [this](int32_t i) {
    if (sprite != nullptr) sprite->sprite = spriteEndGetHolySword[i];
  };
  switch (c) {
    case 0: show(0); break;
    case 7: show(1); break;
    case 14: show(2); break;
    case 21: show(3); break;
    case FIRST_TAKE:
      TakeSword(holySwordManager.get());
      show(4);
      break;
    case 45: show(5); break;
    case 48: show(6); break;
    case FIRST_SHINE:
      SoundManager::Play(SoundManager::sounds.getHolySwordSE);
      for (float rotation : {0.0f, 90.0f, 180.0f, 270.0f}) GetHolySwordEffect(rotation);
      getHolySwordWait = true;
      getHolySwordWaitNum = 0;
      break;
    case FIRST_WINDOW:
      // The window alone resumes the game, after its time or on its skip button.
      if (gm->sceneLink != nullptr) gm->sceneLink->OpenWindow(StageSceneLink::Window::GET_HOLY_SWORD);
      MusicManager::scene = MusicManager::SCENE::GET_HOLY_SWORD;
      MusicManager::PlayMusic();
      gm->ClearInputFlags();
      scene::SetShown(gm->canvasUI, false);
      GameManager::pause = true;
      break;
    case FIRST_LOWER:
      getHolySwordWait = false;
      show(9);
      break;
    case 307: show(10); break;
    case FIRST_PUT_BACK:
      PutSwordBack(holySwordManager.get());
      show(11);
      break;
    case 321: show(12); break;
    case FIRST_END:
      // From now on the window offers its skip button, whatever the layout said.
      if (CanvasGetHolySwordManager* window = SwordWindow(*gm)) window->enableButtonSkip = true;
      state = STATE::STAND;
      break;
    default: break;
  }
  if (getHolySwordWait && c % FIRST_WAIT_FRAMES == 0) {
    show(RAISED_IMAGE + getHolySwordWaitNum % 2);
    getHolySwordWaitNum++;
  }
}

void PlayerManager::GetHolySwordPoseAgain(int32_t c) {
  auto show = [this](int32_t i) {
    if (sprite != nullptr) sprite->sprite = spriteEndGetHolySword[i];
  };
  switch (c) {
    case 0: show(0); break;
    case 5: show(1); break;
    case 10: show(2); break;
    case 15: show(3); break;
    case AGAIN_TAKE:
      TakeSword(holySwordManager.get());
      show(4);
      break;
    case 25: show(5); break;
    case 28: show(6); break;
    case AGAIN_RAISED:
      show(RAISED_IMAGE);
      getHolySwordWait = true;
      getHolySwordWaitNum = 0;
      break;
    default: break;
  }
  if (getHolySwordWait) {
    // Raised until the player does anything.
    if (c % AGAIN_WAIT_FRAMES == 0) {
      show(AGAIN_WAIT_IMAGE + getHolySwordWaitNum % 2);
      getHolySwordWaitNum++;
    }
    if (AnyInputHeld(*gm)) {
      getHolySwordCount = AGAIN_RESUME;
      getHolySwordWait = false;
    }
    return;
  }
  switch (c) {
    case AGAIN_LOWER: show(9); break;
    case 107: show(10); break;
    case AGAIN_PUT_BACK:
      PutSwordBack(holySwordManager.get());
      show(11);
      break;
    case 121: show(12); break;
    case AGAIN_END: state = STATE::STAND; break;
    default: break;
  }
}

void PlayerManager::GetHolySwordEffect(float startRotation) {
  if (gm->getHolySwordEffectTemplate == nullptr) return;
  eng::GameObject& effect = gameObject().world()->Instantiate(*gm->getHolySwordEffectTemplate);
  effect.transform.x = posX() - EFFECT_BEHIND * dir;
  effect.transform.y = posY() + EFFECT_UP;
  effect.transform.z = 0.0f;
  effect.transform.rotation = startRotation;
}

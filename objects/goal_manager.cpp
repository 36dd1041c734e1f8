#include "objects/goal_manager.hpp"

#include <string>

#include "engine/services.hpp"
#include "objects/attention_vmove_manager.hpp"
#include "services/sound_manager.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/util.hpp"

namespace {
using SUB_TYPE = ManagerBase::SUB_TYPE;

constexpr int32_t STAGE_NEXT_SECOND_HALF = 13;
constexpr int32_t STAGE_NEXT_END = 20;
constexpr int32_t GLOW_FRAMES = 45;  // frames an image
constexpr float GLOW_SCALE_Y = 2.0f;
// The glowing goals stand on the floor: their box reaches 16 below their position and 48 above.
constexpr float GLOW_PIVOT_Y = 0.25f;
constexpr float LIGHT_PIVOT_Y = 1.0f / 3.0f;  // a 96-unit glow centred 16 above the goal's position

// The three blocks under the final goal, found by a strip as wide as all three.
constexpr float FLOOR_PROBE_SIDE = 48.0f;
constexpr size_t FLOOR_BLOCKS = 3;
constexpr float LENGTHEN = 360.0f;          // units the beam reaches lower through a broken floor
constexpr float LONG_BEAM_SCALE_Y = 720.0f;
constexpr float OPEN_BEAM_SCALE_Y = 360.0f;
constexpr float NARROW_SCALE_X = 0.2f;
constexpr float WIDEN_STEP = 0.2f;
constexpr int32_t WIDEN_EVERY = 4;  // frames
constexpr int32_t LENGTHENED_COUNT = 30;
constexpr eng::Color BEAM_TINT = {255, 255, 255, 128};  // white at half opacity

// The opening, by count: images 0 to 3 every ANIM_SPEED frames, then image 6 wide open.
constexpr int32_t OPEN_COUNT = 4 * GoalManager::ANIM_SPEED;
constexpr int32_t OPEN_IMAGE = 6;
constexpr int32_t LOOP_FIRST_IMAGE = 4;
constexpr int32_t LOOP_IMAGES = 4;
constexpr int32_t LOOP_FRAMES = 10;

eng::SpriteSet Set(const std::string& owner, const std::string& field) {
  return eng::services().assets.Sprites(owner + "." + field);
}

void Show(GoalManager& goal, const eng::SpriteSet& set, int32_t index) {
  if (goal.sprite != nullptr) goal.sprite->sprite = set[index];
}

void SetScale(GoalManager& goal, float x, float y) {
  eng::Transform& t = goal.gameObject().transform;
  t.scaleX = x;
  t.scaleY = y;
}

void GlowCalc(GoalManager& goal) {
  SetScale(goal, 1.0f, GLOW_SCALE_Y);
  if (goal.count % GLOW_FRAMES == 0) {
    const bool second = GameManager::stageNo == STAGE_NEXT_SECOND_HALF;
    const eng::SpriteSet& set = second ? goal.spritesNextSecondStage : goal.spritesNextEndStage;
    int32_t& num = second ? goal.spritesNextSecondStageNum : goal.spritesNextEndStageNum;
    if (set.size() > 0) Show(goal, set, num % set.size());
    num++;
  }
  goal.count++;
}

void Brighten(GoalManager& goal) {
  SoundManager::Play(SoundManager::sounds.EndReturnSE);
  if (goal.sprite != nullptr) goal.sprite->color = BEAM_TINT;
}

// The floor under the goal gone: the beam reaches on down through the hole, its box unmoved.
void FloorCheck(GoalManager& goal) {
  const float left = goal.HITSPACE_LEFT;
  const float right = goal.HITSPACE_RIGHT;
  goal.HITSPACE_LEFT = FLOOR_PROBE_SIDE;
  goal.HITSPACE_RIGHT = FLOOR_PROBE_SIDE;
  const Util::IDList under = Util::GetHitMBdirIDList_Fix(&goal, 0.0f, -1);
  if (under.size() != FLOOR_BLOCKS) {
    float scaleX = 1.0f;
    if (goal.count == 0) {
      Brighten(goal);
      scaleX = NARROW_SCALE_X;
    }
    SetScale(goal, scaleX, LONG_BEAM_SCALE_Y);
    goal.SetPosition(goal.posX(), goal.posY() - LENGTHEN, goal.posZ());
    goal.HITSPACE_UP += LENGTHEN;
    goal.HITSPACE_DOWN -= LENGTHEN;
    if (goal.gm != nullptr) ReleaseReturnAttentionVmoves(*goal.gm);
    goal.UnderBlockBreak = true;
    goal.count = LENGTHENED_COUNT;
  }
  goal.HITSPACE_LEFT = left;
  goal.HITSPACE_RIGHT = right;
}

void OpeningCalc(GoalManager& goal) {
  const int32_t c = goal.count;
  if (c == 0) {
    Brighten(goal);
    Show(goal, goal.spritesReturnEndStage, 0);
  } else if (c < OPEN_COUNT && c % GoalManager::ANIM_SPEED == 0) {
    Show(goal, goal.spritesReturnEndStage, c / GoalManager::ANIM_SPEED);
  } else if (c == OPEN_COUNT) {
    Show(goal, goal.spritesReturnEndStage, OPEN_IMAGE);
    SetScale(goal, 1.0f, OPEN_BEAM_SCALE_Y);
    if (goal.gm != nullptr) ReleaseReturnAttentionVmoves(*goal.gm);
  }
}

void ReturnCalc(GoalManager& goal) {
  if (goal.gm == nullptr || !goal.gm->stageEndClear) return;
  if (!goal.UnderBlockBreak) FloorCheck(goal);
  OpeningCalc(goal);
  if (goal.count > OPEN_COUNT && goal.count % LOOP_FRAMES == 0) {
    Show(goal, goal.spritesReturnEndStage, LOOP_FIRST_IMAGE + goal.spritesReturnEndStageNum % LOOP_IMAGES);
    goal.spritesReturnEndStageNum++;
  }
  eng::Transform& t = goal.gameObject().transform;
  if (t.scaleX < 1.0f && goal.count % WIDEN_EVERY == 0) t.scaleX += WIDEN_STEP;
  goal.count++;
}
}  // namespace

void GoalStart(GoalManager& goal) {
  if (goal.sprite == nullptr) return;
  if (goal.subType == SUB_TYPE::GOAL_NEXT_SECOND_STAGE || goal.subType == SUB_TYPE::GOAL_NEXT_END_STAGE) {
    goal.sprite->pivotY = GLOW_PIVOT_Y;
  } else if (goal.subType == SUB_TYPE::GOAL_END) {
    // The beam rises from the floor the goal stands on, and stretches from there.
    goal.sprite->pivotY = 0.0f;
  }
}

void GoalCalc(GoalManager& goal) {
  if (GameManager::pause) return;
  if (GameManager::stageNo == STAGE_NEXT_SECOND_HALF || GameManager::stageNo == STAGE_NEXT_END) {
    GlowCalc(goal);
  } else if (goal.gm != nullptr && goal.gm->stageEnd) {
    ReturnCalc(goal);
  }
}

void GoalNextStageLightEffectManager::Update() {
  if (GameManager::pause) return;
  Common::BasicAnimationRepeatShowProcess(count, animSpeed, spriteNum, sprites, sprite);
  count++;
}

void DefineGoalTemplates(eng::Templates& templates) {
  if (templates.Find("goalTemplate") == nullptr) {
    templates.Define("goalTemplate", [](eng::GameObject& o) {
      eng::SpriteRenderer& sprite = o.AddComponent<eng::SpriteRenderer>();
      sprite.SetLayer("BehindObject");
      GoalManager& goal = o.AddComponent<GoalManager>();
      // The bonus stage's goal keeps this; a normal goal takes the stage colour.
      goal.subType = SUB_TYPE::GOAL_NORMAL;
      goal.sprites = Set("goal", "sprites");
      goal.spritesDebris = Set("goal", "spritesDebris");
      goal.spritesNextSecondStage = Set("goal", "spritesNextSecondStage");
      goal.spritesNextEndStage = Set("goal", "spritesNextEndStage");
      goal.spritesReturnEndStage = Set("goal", "spritesReturnEndStage");
      sprite.sprite = goal.sprites[0];
      o.AddComponent<GoalStep>();
    });
  }
  if (templates.Find("goalNextStageLightEffectTemplate") == nullptr) {
    templates.Define("goalNextStageLightEffectTemplate", [](eng::GameObject& o) {
      eng::SpriteRenderer& sprite = o.AddComponent<eng::SpriteRenderer>();
      sprite.SetLayer("BehindObject");
      sprite.sortingOrder = -1;
      // Placed at the goal's position, it glows round the middle of the goal standing above it.
      sprite.pivotY = LIGHT_PIVOT_Y;
      GoalNextStageLightEffectManager& light = o.AddComponent<GoalNextStageLightEffectManager>();
      light.sprites = Set("goalNextStageLightEffect", "sprites");
      sprite.sprite = light.sprites[0];
    });
  }
}

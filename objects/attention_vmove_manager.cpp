/*
 * Bobs the attention arrows by counting frames and nudging the position at three fixed counts.
 * Vertical arrows are driven by AttentionVmoveStep, which calls the start and per-frame functions
 * here, while horizontal ones update themselves. The return arrow also waits for a flag: it stands
 * still until ReleaseReturnAttentionVmoves gives it its image and sets that flag. Pausing the game
 * stops both kinds.
 */
#include "objects/attention_vmove_manager.hpp"

#include <string>

#include "engine/services.hpp"
#include "engine/sprite.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"

namespace {
using SUB_TYPE = ManagerBase::SUB_TYPE;

// The bob, in frames of the count and units.
constexpr int32_t NUDGE_FIRST = 20;
constexpr int32_t NUDGE_SECOND = 40;
constexpr int32_t NUDGE_BACK = 60;
// Two single nudges and one double nudge back add up to 0, so an arrow does not drift over many
// cycles.
constexpr float NUDGE = 1.0f;
constexpr int32_t RETURN_IMAGE = 2;

eng::SpriteSet Set(const std::string& owner, const std::string& field) {
  return eng::services().assets.Sprites(owner + "." + field);
}

bool Frozen(const AttentionVmoveManager& arrow) {
  return arrow.subType == SUB_TYPE::ATTENTION_V_MOVE_BACK_TO_TITLE && !arrow.stageEndReturnFlag;
}
}  // namespace

void AttentionVmoveStart(AttentionVmoveManager& arrow) {
  if (arrow.subType != SUB_TYPE::ATTENTION_V_MOVE_BACK_TO_TITLE || arrow.gm == nullptr || !arrow.gm->stageEnd) return;
  // Only the image is taken away; the arrow itself stays, so that the release can still find it in
  // the list.
  if (arrow.sprite != nullptr) arrow.sprite->sprite = eng::NO_IMAGE;
}

void AttentionVmoveCalc(AttentionVmoveManager& arrow) {
  // The count stops as well, so the bob resumes where it left off.
  if (GameManager::pause || Frozen(arrow)) return;
  if (arrow.count == NUDGE_FIRST || arrow.count == NUDGE_SECOND) {
    arrow.SetPosition(arrow.posX(), arrow.posY() - NUDGE, 0.0f);
  } else if (arrow.count == NUDGE_BACK) {
    arrow.SetPosition(arrow.posX(), arrow.posY() + 2.0f * NUDGE, 0.0f);
    // Counted 1 on the next frame: after the first pass the cycle is 60 frames.
    arrow.count = 0;
  }
  arrow.count++;
}

void RemoveFirstAttentionVmove(GameManager& gm, SUB_TYPE subType) {
  for (AttentionVmoveManager* arrow : gm.attentionVmoveManagerList) {
    if (arrow->subType != subType) continue;
    // The loop must end here, since removing the arrow can change the list being walked.
    Common::DestroyProcess(arrow, -1, true);
    return;
  }
}

void ReleaseReturnAttentionVmoves(GameManager& gm) {
  for (AttentionVmoveManager* arrow : gm.attentionVmoveManagerList) {
    if (arrow->subType != SUB_TYPE::ATTENTION_V_MOVE_BACK_TO_TITLE) continue;
    if (arrow->sprite != nullptr) arrow->sprite->sprite = arrow->sprites[RETURN_IMAGE];
    arrow->stageEndReturnFlag = true;
  }
}

void AttentionHmoveManager::Update() {
  if (GameManager::pause) return;
  eng::Transform& t = gameObject().transform;
  if (count == NUDGE_FIRST || count == NUDGE_SECOND) t.x += NUDGE;
  else if (count == NUDGE_BACK) t.x -= 2.0f * NUDGE;
  // Count 0 gets a frame of its own here, so the cycle is 61 frames against the vertical arrow's
  // 60, and the two kinds slowly fall out of step.
  count = count == CYCLE_LAST ? 0 : count + 1;
}

void DefineAttentionVmoveTemplates(eng::Templates& templates) {
  if (templates.Find("attentionVmoveTemplate") != nullptr) return;
  templates.Define("attentionVmoveTemplate", [](eng::GameObject& o) {
    eng::SpriteRenderer& sprite = o.AddComponent<eng::SpriteRenderer>();
    sprite.SetLayer("Effect");
    AttentionVmoveManager& arrow = o.AddComponent<AttentionVmoveManager>();
    arrow.sprites = Set("attentionVmove", "sprites");
    // The first image is the default; AttentionVmoveStart may blank it before the first frame.
    sprite.sprite = arrow.sprites[0];
    o.AddComponent<AttentionVmoveStep>();
  });
}

eng::GameObject& MakeAttentionHmove(eng::World& world, float x, float y, eng::GameObject* parent) {
  eng::GameObject& o = world.Create("attentionHmove", parent);
  o.transform.x = x;
  o.transform.y = y;
  eng::SpriteRenderer& sprite = o.AddComponent<eng::SpriteRenderer>();
  sprite.SetLayer("Effect");
  sprite.sprite = Set("attentionHmove", "sprites")[0];
  o.AddComponent<AttentionHmoveManager>();
  return o;
}

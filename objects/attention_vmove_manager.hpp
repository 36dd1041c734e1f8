#pragma once
// Attention arrows: small arrows bobbing above what the player should go to. The vertical ones
// are stage objects; the horizontal ones are plain sprites of a scene's layout.
#include <cstdint>

#include "engine/object.hpp"
#include "engine/world.hpp"
#include "world/kinds/attention_vmove_manager.hpp"

class GameManager;

// Before the arrow's first frame: the final stage's return arrow hides until the goal opens.
void AttentionVmoveStart(AttentionVmoveManager& arrow);
// One frame of the bob: down 1 at counts 20 and 40, up 2 at 60.
void AttentionVmoveCalc(AttentionVmoveManager& arrow);
// The first arrow of that sub kind in the registry's list leaves the stage; none, nothing.
void RemoveFirstAttentionVmove(GameManager& gm, ManagerBase::SUB_TYPE subType);
// Every return arrow of the final stage shows its image and starts to move.
void ReleaseReturnAttentionVmoves(GameManager& gm);

// Gives an arrow its step on the frame loop; arrows are not part of the stage's ordered step.
class AttentionVmoveStep final : public eng::ComponentOf<AttentionVmoveStep> {
 public:
  void Start() override {
    if (auto* arrow = gameObject().GetComponent<AttentionVmoveManager>()) AttentionVmoveStart(*arrow);
  }
  void Update() override {
    if (auto* arrow = gameObject().GetComponent<AttentionVmoveManager>()) AttentionVmoveCalc(*arrow);
  }
};

// The horizontal arrow: right 1 at counts 20 and 40, left 2 at 60; a 61-frame cycle.
class AttentionHmoveManager final : public eng::ComponentOf<AttentionHmoveManager> {
 public:
  static constexpr int32_t CYCLE_LAST = 60;

  int32_t count = 0;

  void Update() override;
};

// The vertical arrow's template with its step. Defines nothing twice.
void DefineAttentionVmoveTemplates(eng::Templates& templates);
// A horizontal arrow of a scene's layout at (x, y), pointing right.
eng::GameObject& MakeAttentionHmove(eng::World& world, float x, float y, eng::GameObject* parent = nullptr);

#pragma once
// The goal's own behaviour: the glowing goals that lead on to the second half and to the final
// stage, and the final goal, invisible until the treasure is taken, then a beam of light back
// to the title. Touching a goal is the player's clear.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "world/kinds/goal_manager.hpp"

// Before the goal's first frame: how its picture stands on its place.
void GoalStart(GoalManager& goal);
// One frame of the goal.
void GoalCalc(GoalManager& goal);

// Gives the goal its step on the frame loop; the goal is not part of the stage's ordered step.
class GoalStep final : public eng::ComponentOf<GoalStep> {
 public:
  void Start() override {
    if (auto* goal = gameObject().GetComponent<GoalManager>()) GoalStart(*goal);
  }
  void Update() override {
    if (auto* goal = gameObject().GetComponent<GoalManager>()) GoalCalc(*goal);
  }
};

// The glow round a goal that leads on; it stays for the whole stage.
class GoalNextStageLightEffectManager final : public eng::ComponentOf<GoalNextStageLightEffectManager> {
 public:
  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;
  int32_t animSpeed = 20;  // frames an image
  int32_t spriteNum = 0;
  int32_t count = 0;

  void Awake() override { sprite = gameObject().GetComponent<eng::SpriteRenderer>(); }
  void Update() override;
};

// The goal's and its light's templates. Defines nothing twice.
void DefineGoalTemplates(eng::Templates& templates);

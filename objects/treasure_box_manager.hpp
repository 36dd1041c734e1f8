#pragma once
// The treasure box of the final stage: the first punch opens it, and once its lid is up the
// treasure item springs out in a high arc, sparkling, to be caught on its way down.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "world/kinds/player_manager.hpp"
#include "world/kinds/treasure_box_manager.hpp"
#include "world/kinds/treasure_item_manager.hpp"

// The player's punch reaches the box.
void PunchTreasureBox(PlayerManager& player, ManagerBase* box);
// One frame of the box: its fall, then its opening.
void TreasureBoxCalc(TreasureBoxManager& box);
// One frame of the item: its arc, its sparkles, and the catch.
void TreasureItemCalc(TreasureItemManager& item);

// Give the box and the item their steps on the frame loop; neither is part of the stage's
// ordered step.
class TreasureBoxStep final : public eng::ComponentOf<TreasureBoxStep> {
 public:
  void Update() override {
    if (auto* box = gameObject().GetComponent<TreasureBoxManager>()) TreasureBoxCalc(*box);
  }
};

class TreasureItemStep final : public eng::ComponentOf<TreasureItemStep> {
 public:
  void Update() override {
    if (auto* item = gameObject().GetComponent<TreasureItemManager>()) TreasureItemCalc(*item);
  }
};

// A sparkle the item leaves behind, played once.
class TreasureShineManager final : public eng::ComponentOf<TreasureShineManager> {
 public:
  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;
  int32_t animSpeed = 6;  // frames an image
  int32_t spriteNum = 0;
  int32_t count = 0;

  void Awake() override { sprite = gameObject().GetComponent<eng::SpriteRenderer>(); }
  void Update() override;
};

// The box's, the item's and the sparkle's templates. Defines nothing twice.
void DefineTreasureTemplates(eng::Templates& templates);

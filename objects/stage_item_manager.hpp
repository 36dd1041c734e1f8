#pragma once
// Stage items: the keys and the jackhammer, bobbing in the air until the player touches one.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "world/kinds/stage_item_manager.hpp"

// One frame of an item: the bob, the image swap and the pickup.
void StageItemCalc(StageItemManager& item);

// Gives an item its step on the frame loop; items are not part of the stage's ordered step.
class StageItemStep final : public eng::ComponentOf<StageItemStep> {
 public:
  void Update() override {
    if (auto* item = gameObject().GetComponent<StageItemManager>()) StageItemCalc(*item);
  }
};

// The sparkle left where an item is taken, in the item's colour.
class GetItemEffectManager final : public eng::ComponentOf<GetItemEffectManager> {
 public:
  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;  // one of the three below, chosen by the maker
  eng::SpriteSet spritesYellow;
  eng::SpriteSet spritesRed;
  eng::SpriteSet spritesPurple;
  int32_t animSpeed = 2;  // frames an image
  int32_t spriteNum = 0;
  int32_t count = 0;

  void Awake() override { sprite = gameObject().GetComponent<eng::SpriteRenderer>(); }
  void Update() override;
};

// The item template with its step, and the sparkle's. Defines nothing twice.
void DefineStageItemTemplates(eng::Templates& templates);

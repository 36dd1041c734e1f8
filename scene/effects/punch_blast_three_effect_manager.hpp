#pragma once
// The third punch's blast: it deals the third punch's hits, every 5 frames while it lasts.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"

class GameManager;

class PunchBlastThreeEffectManager final : public eng::ComponentOf<PunchBlastThreeEffectManager> {
 public:
  GameManager* gm = nullptr;
  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;
  float playerDir = 1.0f;
  float attackPower = 10.0f;
  int32_t count = 0;

  void Awake() override;
  void Update() override;
};

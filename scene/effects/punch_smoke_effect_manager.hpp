#pragma once
// The dust kicked up behind the first and second punch; it follows the player.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"

class GameManager;

class PunchSmokeEffectManager final : public eng::ComponentOf<PunchSmokeEffectManager> {
 public:
  GameManager* gm = nullptr;
  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;
  float playerDir = 1.0f;
  int32_t count = 0;

  void Awake() override;
  void Update() override;
};

#pragma once
// The first punch's blast in front of the player; it follows the player's lunge.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"

class GameManager;

class PunchBlastOneEffectManager final : public eng::ComponentOf<PunchBlastOneEffectManager> {
 public:
  GameManager* gm = nullptr;
  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;
  float playerDir = 1.0f;
  int32_t count = 0;

  void Awake() override;
  void Update() override;
};

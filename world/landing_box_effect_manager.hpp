#pragma once
// The dust puff of a hard landing: eight images over sixteen unpaused frames.
#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"

class LandingBoxEffectManager final : public eng::ComponentOf<LandingBoxEffectManager> {
 public:
  LandingBoxEffectManager() = default;
  LandingBoxEffectManager(const LandingBoxEffectManager& other)
      : eng::ComponentOf<LandingBoxEffectManager>(other), sprites(other.sprites) {}

  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;

  void Awake() override { sprite = gameObject().GetComponent<eng::SpriteRenderer>(); }
  void Update() override;

 private:
  int32_t count = 0;
};

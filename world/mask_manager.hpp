#pragma once
// A sprite mask that clips what is drawn behind its object and goes when the object goes.
#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "world/manager_base.hpp"

class MaskManager final : public eng::ComponentOf<MaskManager> {
 public:
  MaskManager() = default;
  MaskManager(const MaskManager& other);

  eng::SpriteMask* spriteMask = nullptr;
  eng::SpriteSet sprites;
  eng::SpriteSet spritesLaserBigHitEffectMask;
  eng::Handle<ManagerBase> maskedObject;

  void Awake() override;
  // Runs while paused too.
  void Update() override;
};

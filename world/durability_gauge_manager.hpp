/*
 * Holds a gauge's images and finds its renderer on waking, while DurabilityBarManager places and
 * stretches it through the transform.
 */
#pragma once
// One gauge of a durability bar: image 0 yellow, image 1 red.
#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"

class DurabilityGaugeManager final : public eng::ComponentOf<DurabilityGaugeManager> {
 public:
  DurabilityGaugeManager() = default;
  // Copies the image set but not sprite, which Awake looks up on the copy's own object.
  DurabilityGaugeManager(const DurabilityGaugeManager& other)
      : eng::ComponentOf<DurabilityGaugeManager>(other), sprites(other.sprites) {}

  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;

  void Awake() override { sprite = gameObject().GetComponent<eng::SpriteRenderer>(); }
};

#pragma once
// What every effect record starts with: its own drawer, found when it comes to life, and the
// images it shows.
#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"

template <class Derived>
class EffectBase : public eng::ComponentOf<Derived> {
 public:
  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;

  void Awake() override { sprite = this->gameObject().template GetComponent<eng::SpriteRenderer>(); }
};

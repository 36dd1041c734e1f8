#pragma once
// Dynamite: lit by a switch, it runs its lighting animation, a countdown and a flash and
// explodes; the blast breaks everything in a diamond of 41 chips around it and sets off the
// dynamite there. With the simplified display the dynamite only shows its range and a count,
// and its blast comes at once, without an explosion effect.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "world/kinds/dynamite_manager.hpp"

// The dynamite's frame in the stage's ordered step.
void DynamiteCalc(DynamiteManager& dynamite);
// Explodes at once, lit or not: a blast reached it.
void OutBreakExplosion(DynamiteManager& dynamite);
// The simplified blast around the dynamite, which is taken off the grid before.
void AttackHitSpaceProcessForSimple(DynamiteManager& dynamite);

// Dynamite whose durability a punch or dig used up explodes on its next step.
void InduceExplosion(ManagerBase* dynamite);

// The blast area drawn over a dynamite: always while a range-showing one is unlit, and from
// the lighting on for every one.
class DynamiteRangeEffectManager final : public eng::ComponentOf<DynamiteRangeEffectManager> {
 public:
  eng::Handle<DynamiteManager> dynamiteManagerRoot;
  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;
  bool destroyFlag = false;

  void Awake() override { sprite = gameObject().GetComponent<eng::SpriteRenderer>(); }
  void Update() override;
};

// One of the three rays turning about a dynamite from its flash on, fading in.
class DynamiteLightEffectManager final : public eng::ComponentOf<DynamiteLightEffectManager> {
 public:
  eng::Handle<DynamiteManager> dynamiteManagerRoot;
  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;
  float rotation = -9.0f;  // degrees a frame
  bool destroyFlag = false;
  float alpha = 0.0f;  // 0 to 1

  void Awake() override { sprite = gameObject().GetComponent<eng::SpriteRenderer>(); }
  void Update() override;
};

// The numbers above a simplified dynamite counting down to its blast.
class DynamiteSimpleCountNumManager final : public eng::ComponentOf<DynamiteSimpleCountNumManager> {
 public:
  static constexpr float ABOVE = 32.0f;  // units above the dynamite

  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;
  eng::Handle<DynamiteManager> dynamiteManagerRoot;
  int32_t animSpeed = 60;  // frames a number
  int32_t spriteNum = 0;
  int32_t count = 0;

  void Awake() override { sprite = gameObject().GetComponent<eng::SpriteRenderer>(); }
  void Update() override;
};

// The range marker, rays, count numbers and explosion templates. Defines nothing twice.
void DefineDynamiteTemplates(eng::Templates& templates);

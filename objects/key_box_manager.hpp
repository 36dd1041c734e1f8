#pragma once
// Key boxes: boxes that open once the key of their colour is taken, with a slash and two
// flying halves of their lock.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "world/kinds/key_box_manager.hpp"

void KeyBoxCalc(KeyBoxManager& keyBox, int32_t listIndex);

// The slash across an opening box.
class KeyBoxUnLockSlashEffectManager final : public eng::ComponentOf<KeyBoxUnLockSlashEffectManager> {
 public:
  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;  // one of the two below, chosen by the maker
  eng::SpriteSet spritesYellow;
  eng::SpriteSet spritesRed;
  int32_t animSpeed = 1;  // frames an image
  int32_t spriteNum = 0;
  int32_t count = 0;

  void Awake() override { sprite = gameObject().GetComponent<eng::SpriteRenderer>(); }
  void Update() override;
};

// One half of the lock, thrown up and aside, turning as it falls.
class KeyBoxUnLockEffectManager final : public eng::ComponentOf<KeyBoxUnLockEffectManager> {
 public:
  static constexpr int32_t LIFE_COUNT = 90;  // the piece goes on the step after this count

  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;  // 0 and 1 the yellow halves, 2 and 3 the red ones
  bool destroyFlag = false;
  float addPower = 0.0f;  // upward speed, units a frame; the template gives the start
  float gravity = 0.5f;
  float moveX = 0.0f;
  float moveY = 0.0f;
  float rotation = 0.0f;  // degrees a frame
  int32_t count = 0;

  void Awake() override { sprite = gameObject().GetComponent<eng::SpriteRenderer>(); }
  void Update() override;
};

// The slash's and the lock pieces' templates. Defines nothing twice.
void DefineKeyBoxTemplates(eng::Templates& templates);

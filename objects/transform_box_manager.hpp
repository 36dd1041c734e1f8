#pragma once
// Transform boxes: a punch sets them turning and shooting out two arms at a time, up and down
// or left and right, which stay out until the next punch; the arms push and carry what is in
// their way, catch up when they were blocked, and a vertical arm presses dynamite switches.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "world/kinds/player_manager.hpp"
#include "world/kinds/transform_box_manager.hpp"

// The box's frame in the stage's ordered step; an arm only takes back its stage colour, its box
// moves it.
void TransformBoxCalc(TransformBoxManager& box);

// The transform box an arm belongs to; a root is its own. Null for other kinds, or for an arm
// whose box is gone.
ManagerBase* TransformRootOf(ManagerBase* mb);
// A punch on a transform box or its arm: the first starts the box, a later one ends the arms'
// hold, unless the box ignores punches for now.
void PunchTransformBox(PlayerManager& player, ManagerBase* mb, ManagerBase* root);
// Restarts the colour timer of a transform box part that a hit coloured.
void ResetTransformPart(ManagerBase* part);

// A puff of air along an arm as it shoots out or draws back; it rides with the arm.
class TransformBoxSmokeEffectManager final : public eng::ComponentOf<TransformBoxSmokeEffectManager> {
 public:
  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;
  eng::Handle<TransformBoxManager> transformBoxManager;
  float adjustX = 0.0f;  // offset from the arm, units
  float adjustY = 0.0f;
  int32_t animSpeed = 2;  // frames an image
  int32_t spriteNum = 0;
  int32_t count = 0;

  void Awake() override { sprite = gameObject().GetComponent<eng::SpriteRenderer>(); }
  void Update() override;
};

// The smoke's template. Defines nothing twice.
void DefineTransformBoxTemplates(eng::Templates& templates);

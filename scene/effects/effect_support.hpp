#pragma once
// What the player's effects share: the scene they belong to, the player they follow, and
// showing or ending an image.
#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"

namespace effects {

// The maker's registry, else the running stage's.
inline GameManager* SceneOf(GameManager* gm) { return gm != nullptr ? gm : Common::gm; }
inline PlayerManager* PlayerOf(GameManager* gm) {
  GameManager* g = SceneOf(gm);
  return g != nullptr ? g->playerManager : nullptr;
}
inline void Place(eng::GameObject& obj, float x, float y) {
  obj.transform.x = x;
  obj.transform.y = y;
  obj.transform.z = 0.0f;
}
inline void Show(eng::SpriteRenderer* sprite, const eng::SpriteSet& sprites, int32_t index) {
  if (sprite != nullptr) sprite->sprite = sprites[index];
}
// No image, and the effect is gone at the end of the frame.
void End(eng::GameObject& obj, eng::SpriteRenderer* sprite);
// A random turn about the view axis, both ends included.
float RandomTurn();
// One frame of a first or second punch's blast: in front of the player, a new image every
// other frame, gone at `lastCount`.
void StepPunchBlast(eng::GameObject& obj, eng::SpriteRenderer* sprite, const eng::SpriteSet& sprites, GameManager* gm,
                    float playerDir, int32_t count, int32_t lastCount);

}  // namespace effects

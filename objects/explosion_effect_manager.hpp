#pragma once
// The explosion of a dynamite: its images, the camera shake and, eight frames in, the blast;
// and the blast itself, which the simplified display runs at once from the dynamite.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"

class GameManager;
class ManagerBase;

class ExplosionEffectManager final : public eng::ComponentOf<ExplosionEffectManager> {
 public:
  static constexpr int32_t BLAST_COUNT = 8;
  // The shake lasts while the count is below this; then the camera is back in its place.
  static constexpr int32_t SHAKE_END_COUNT = 30;

  GameManager* gm = nullptr;
  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;
  eng::Camera* mainCamera = nullptr;
  int32_t animSpeed = 2;  // frames an image
  int32_t spriteNum = 0;
  float explosionRange = 5.0f;  // the shake's reach, units
  int32_t count = 0;

  void Awake() override { sprite = gameObject().GetComponent<eng::SpriteRenderer>(); }
  void Update() override;
  // The normal blast about the effect's position.
  void AttackHitSpaceProcess();

 private:
  void PutCameraBack();
};

// The 41 chips of a blast about (x, y), in their order: rows from the lowest, each from the
// left. The simplified blast skips its own dynamite's ID and removes rather than breaks; the
// normal one is drawn over by the player it catches, through the explosion's sprite.
void BlastAt(GameManager* gm, float x, float y, int32_t ownID, bool simplified, const eng::SpriteRenderer* explosion);

/*
 * Ties a sprite mask's life to one object: each update destroys the mask's game object once the
 * masked object is gone.
 */
#include "world/mask_manager.hpp"

#include "engine/world.hpp"

// spriteMask is left out, so a copy starts with null until its own Awake finds the mask beside it.
MaskManager::MaskManager(const MaskManager& other)
    : eng::ComponentOf<MaskManager>(other),
      sprites(other.sprites),
      spritesLaserBigHitEffectMask(other.spritesLaserBigHitEffectMask),
      maskedObject(other.maskedObject) {}

void MaskManager::Awake() { spriteMask = gameObject().GetComponent<eng::SpriteMask>(); }

void MaskManager::Update() {
  if (!maskedObject.alive()) gameObject().world()->Destroy(gameObject());
}

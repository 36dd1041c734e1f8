// Masks and the frame-driven sprite animation steps of effects.
#include "engine/world.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/mask_manager.hpp"

// Returns null when the scene has no mask template or its copy carries no MaskManager; otherwise
// the new mask is placed at the object's position and registered in gm.
MaskManager* Common::SetMask(ManagerBase* maskedObject, int32_t spriteMaskNum) {
  if (gm->maskTemplate == nullptr) return nullptr;
  eng::GameObject& obj = maskedObject->gameObject().world()->Instantiate(*gm->maskTemplate);
  MaskManager* mask = obj.GetComponent<MaskManager>();
  if (mask == nullptr) return nullptr;
  mask->maskedObject = eng::Handle<ManagerBase>(maskedObject);
  obj.transform.x = maskedObject->posX();
  obj.transform.y = maskedObject->posY();
  obj.transform.z = maskedObject->posZ();
  if (eng::SpriteMask* sm = mask->spriteMask) {
    // -1 selects no image; other numbers index the mask's own sprite set.
    sm->sprite = spriteMaskNum == -1 ? eng::NO_IMAGE : mask->sprites[spriteMaskNum];
    // Works on the object's own sorting layer, just behind and up to the object.
    if (const eng::SpriteRenderer* s = maskedObject->sprite) {
      sm->frontLayer = s->sortingLayer;
      sm->frontOrder = s->sortingOrder;
      sm->backLayer = s->sortingLayer;
      sm->backOrder = s->sortingOrder - 1;
    }
  }
  gm->maskManagerList.emplace_back(mask);
  gm->maskNum++;
  return mask;
}

void Common::BasicAnimationShowProcess(eng::GameObject& obj, int32_t count, int32_t animSpeed, int32_t& spriteNum,
                                       const eng::SpriteSet& sprites, eng::SpriteRenderer* sprite) {
  // The speed test comes first because count % 0 is undefined.
  if (animSpeed <= 0 || count % animSpeed != 0) return;
  // Testing for the end before drawing keeps the last image up for a full interval: with three
  // sprites, animSpeed 4 and count rising by one from 0, images appear at 0, 4 and 8, and the
  // object goes at 12.
  if (spriteNum == sprites.size()) {
    if (sprite != nullptr) sprite->sprite = eng::NO_IMAGE;
    obj.world()->Destroy(obj);
    return;
  }
  if (sprite != nullptr) sprite->sprite = sprites[spriteNum];
  spriteNum++;
}

void Common::BasicAnimationRepeatShowProcess(int32_t count, int32_t animSpeed, int32_t& spriteNum,
                                             const eng::SpriteSet& sprites, eng::SpriteRenderer* sprite) {
  if (animSpeed <= 0 || count % animSpeed != 0) return;
  if (sprite != nullptr) sprite->sprite = sprites[spriteNum];
  spriteNum++;
  // Wrapping right after the step leaves spriteNum a valid index for the next call.
  if (spriteNum >= sprites.size()) spriteNum = 0;
}

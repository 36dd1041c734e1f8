/*
 * Keeps the dust behind the player and picks its images by frame count until it ends.
 */
#include "scene/effects/punch_smoke_effect_manager.hpp"

#include "scene/effects/effect_support.hpp"

namespace {
constexpr float BACK_X = 20.0f;
constexpr float OFFSET_Y = -8.0f;
constexpr int32_t LAST_COUNT = 10;
}  // namespace

void PunchSmokeEffectManager::Update() {
  if (GameManager::pause) return;
  // The sign of playerDir flips the offset: with the player at x 100, 1 gives 80 and -1 gives 120.
  if (const PlayerManager* p = effects::PlayerOf(gm))
    effects::Place(gameObject(), p->posX() - BACK_X * playerDir, p->posY() + OFFSET_Y);
  // Counts without a case keep the image, so image 1 lasts two frames and image 4 three, counts 7
  // to 9.
  switch (count) {
    case 0: effects::Show(sprite, sprites, 0); break;
    case 1: effects::Show(sprite, sprites, 1); break;
    case 3: effects::Show(sprite, sprites, 2); break;
    case 5: effects::Show(sprite, sprites, 3); break;
    case 7: effects::Show(sprite, sprites, 4); break;
    case LAST_COUNT: effects::End(gameObject(), sprite); break;
    default: break;
  }
  count++;
}

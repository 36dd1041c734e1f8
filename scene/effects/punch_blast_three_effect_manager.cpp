#include "scene/effects/punch_blast_three_effect_manager.hpp"

#include "scene/effects/effect_support.hpp"
#include "world/kinds/player_manager.hpp"

namespace {
constexpr float FRONT_X = 30.0f;
constexpr float OFFSET_Y = -5.0f;
constexpr int32_t HIT_EVERY = 5;        // frames
constexpr int32_t LAST_HIT = 40;
constexpr int32_t LAST_FOLLOW = 32;
constexpr int32_t LOOP_FIRST = 3;
constexpr int32_t LOOP_LAST = 37;
constexpr int32_t LAST_COUNT = 41;

// 0, 1, 2, then 3, 4, 5, 4 looping from count 3 to 37, then 6, 7, 8.
int32_t ImageFor(int32_t count) {
  if (count < LOOP_FIRST) return count;
  if (count <= LOOP_LAST) {
    static constexpr int32_t loop[] = {3, 4, 5, 4};
    return loop[(count - LOOP_FIRST) % 4];
  }
  return count - LOOP_LAST + 5;
}
}  // namespace

void PunchBlastThreeEffectManager::Update() {
  if (GameManager::pause) return;
  PlayerManager* player = effects::PlayerOf(gm);
  if (count <= LAST_HIT && player != nullptr) {
    // The hit is laid before the move: where the blast stood this frame.
    if (count % HIT_EVERY == 0)
      player->AttackHitSpaceProcess(gameObject().transform.x, gameObject().transform.y,
                                    ManagerBase::STATE::PLAYER_PUNCH_THREE, PlayerManager::ATTACK_PUNCH_THREE,
                                    attackPower);
    // Once the punch is over or jumped out of, the blast stays put and keeps hitting.
    if (count <= LAST_FOLLOW && player->state == ManagerBase::STATE::PLAYER_PUNCH_THREE)
      effects::Place(gameObject(), player->posX() + FRONT_X * playerDir, player->posY() + OFFSET_Y);
  }
  if (count >= LAST_COUNT) {
    effects::End(gameObject(), sprite);
  } else {
    effects::Show(sprite, sprites, ImageFor(count));
  }
  count++;
}

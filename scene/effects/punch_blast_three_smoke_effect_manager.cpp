/*
 * Holds a fixed offset from the blast while playing an opening, a loop and a closing. Once the
 * blast is gone it stays at its last place and plays on.
 */
#include "scene/effects/punch_blast_three_smoke_effect_manager.hpp"

#include "scene/effects/effect_support.hpp"

namespace {
constexpr int32_t OPENING_LAST = 4;
constexpr int32_t LOOP_FIRST = 5;
constexpr int32_t LOOP_LAST = 34;
constexpr int32_t CLOSING_FIRST = 36;
constexpr int32_t LAST_COUNT = 44;

// -1 keeps the image.
int32_t ImageFor(int32_t count) {
  if (count <= OPENING_LAST) return count;
  // Images 5, 6 and 7 repeat: count 9 gives 5 + 4 % 3 = 6.
  if (count <= LOOP_LAST) return LOOP_FIRST + (count - LOOP_FIRST) % 3;
  // Counts 36, 38, 40 and 42 give images 8 to 11; count 35 and later odd counts fall through to
  // -1.
  if (count >= CLOSING_FIRST && count % 2 == 0) return 8 + (count - CLOSING_FIRST) / 2;
  return -1;
}
}  // namespace

void PunchBlastThreeSmokeEffectManager::Update() {
  if (GameManager::pause) return;
  if (const PunchBlastThreeEffectManager* blast = punchBlastThreeEffectManager.get()) {
    const eng::Transform& t = blast->gameObject().transform;
    effects::Place(gameObject(), t.x + adjustX, t.y + adjustY);
  }
  if (count >= LAST_COUNT) {
    effects::End(gameObject(), sprite);
  } else if (const int32_t image = ImageFor(count); image >= 0) {
    effects::Show(sprite, sprites, image);
  }
  count++;
}

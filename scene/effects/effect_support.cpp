/*
 * Holds the shared steps for ending an effect, picking a random angle and running a punch blast.
 * End clears the image as well as destroying the object, so nothing more is drawn while removal is
 * pending.
 */
#include "scene/effects/effect_support.hpp"

#include "engine/services.hpp"
#include "engine/world.hpp"
#include "world/kinds/player_manager.hpp"

namespace effects {

namespace {
constexpr float FULL_TURN_DEGREES = 360.0f;
constexpr float BLAST_FRONT_X = 30.0f;
constexpr float BLAST_Y = -5.0f;
constexpr int32_t BLAST_FRAMES_PER_IMAGE = 2;
}  // namespace

void End(eng::GameObject& obj, eng::SpriteRenderer* sprite) {
  if (sprite != nullptr) sprite->sprite = eng::NO_IMAGE;
  obj.world()->Destroy(obj);
}

float RandomTurn() { return eng::services().random.Range(0.0f, FULL_TURN_DEGREES); }

}  // namespace effects

namespace effects {

void StepPunchBlast(eng::GameObject& obj, eng::SpriteRenderer* sprite, const eng::SpriteSet& sprites, GameManager* gm,
                    float playerDir, int32_t count, int32_t lastCount) {
  // Placed from the player every frame: it keeps up with the lunge.
  if (const PlayerManager* p = PlayerOf(gm)) Place(obj, p->posX() + BLAST_FRONT_X * playerDir, p->posY() + BLAST_Y);
  // With lastCount 8, images 0 to 3 appear at counts 0, 2, 4 and 6, and 8 ends it. The test is for
  // equality, so callers must not skip that count.
  if (count == lastCount) {
    End(obj, sprite);
  } else if (count % BLAST_FRAMES_PER_IMAGE == 0 && count < lastCount) {
    Show(sprite, sprites, count / BLAST_FRAMES_PER_IMAGE);
  }
}

}  // namespace effects

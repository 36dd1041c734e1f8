/*
 * Carries a dynamite from unlit to blast, one DynamiteCalc call a step. A trigger from outside
 * only sets inducedExplosion, and the next step acts on it through OutBreakExplosion before
 * looking at anything else. A lit dynamite runs on d.count: either the simplified display straight
 * through, or the lighting and then the countdown, for which the counter starts again. The marker,
 * rays and numbers are separate objects that hold a handle to their dynamite, follow it in their
 * own Update and remove themselves once the handle comes up empty. The normal blast is left to the
 * explosion effect made here.
 */
#include "objects/dynamite_manager.hpp"

#include <cmath>
#include <string>

#include "engine/services.hpp"
#include "objects/explosion_effect_manager.hpp"
#include "services/sound_manager.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/util.hpp"

namespace {
using SUB_TYPE = ManagerBase::SUB_TYPE;

// The lighting animation: counter values of start images 1 to 6, and its last frame.
constexpr int32_t START_SOUND_COUNT = 3;
// Entry i brings up spritesStart[i + 1]: image 1 at count 3, image 2 at count 5, up to image 6 at
// count 17. Image 0 is shown separately, at count 0.
constexpr int32_t START_IMAGE_COUNTS[] = {3, 5, 10, 13, 15, 17};
constexpr int32_t LIGHTING_END_COUNT = 33;
// Countdown images that carry a sound.
constexpr int32_t COUNT_SOUND_IMAGES[] = {4, 11, 18};
constexpr int32_t COUNT_OVER_SOUND_IMAGE = 25;
// Frames after the explosion is made until the dynamite leaves.
constexpr int32_t REMOVE_AFTER_EXPLOSION = 2;
constexpr float RAY_START_ROTATIONS[] = {0.0f, 120.0f, 240.0f};
constexpr float LIGHT_FADE_IN = 0.05f;  // opacity a frame
constexpr float RAY_FADE_IN = 0.02f;

// The simplified display: when its count numbers appear and when it goes off.
constexpr int32_t SIMPLE_COUNT_NUM_COUNT = 120;
// From the numbers at 120 to the blast at 300 there are 180 frames, three numbers at the 60 frames
// each set in DynamiteSimpleCountNumManager. These values have to change together if the count is
// to end with the blast.
constexpr int32_t SIMPLE_EXPLOSION_COUNT = 300;

constexpr eng::Color RANGE_ANY_TIME_COLOR{128, 255, 255, 38};
constexpr eng::Color RANGE_LIT_COLOR{255, 255, 255, 51};

// Turns an opacity into a colour byte, rounded to the nearest: 0.05 gives 12.75 and so 13. The
// clamp is there because the fades add a fixed step and can end slightly above 1, and a result
// over 255 would not fit the byte.
uint8_t AlphaByte(float alpha) {
  const float clamped = alpha < 0.0f ? 0.0f : alpha > 1.0f ? 1.0f : alpha;
  return static_cast<uint8_t>(std::lround(clamped * 255.0f));
}

void Show(ManagerBase& mb, eng::ImageId image) {
  if (mb.sprite != nullptr) mb.sprite->sprite = image;
}

// Instantiates in the dynamite's own world, at depth 0. A missing template gives null, which the
// callers take as going without that effect.
eng::GameObject* MakeAt(const DynamiteManager& d, eng::GameObject* effectTemplate, float x, float y) {
  if (effectTemplate == nullptr) return nullptr;
  eng::GameObject& o = d.gameObject().world()->Instantiate(*effectTemplate);
  o.transform.x = x;
  o.transform.y = y;
  o.transform.z = 0.0f;
  return &o;
}

DynamiteRangeEffectManager* MakeRangeEffect(DynamiteManager& d, eng::Color color) {
  if (d.gm == nullptr) return nullptr;
  eng::GameObject* o = MakeAt(d, d.gm->dynamiteRangeEffectTemplate, d.posX(), d.posY());
  auto* range = o != nullptr ? o->GetComponent<DynamiteRangeEffectManager>() : nullptr;
  if (range == nullptr) return nullptr;
  if (range->sprite != nullptr) {
    range->sprite->sprite = range->sprites[0];
    range->sprite->color = color;
  }
  // This handle is what keeps the marker in place and ends it, so a caller may drop the returned
  // pointer, as the lit dynamite does.
  range->dynamiteManagerRoot = eng::Handle<DynamiteManager>(&d);
  return range;
}

void MakeExplosionEffect(DynamiteManager& d) {
  if (d.gm == nullptr) return;
  eng::GameObject* o = MakeAt(d, d.gm->dynamiteExplosionEffectTemplate, d.posX(), d.posY());
  if (o == nullptr) return;
  // The effect has to be given gm, since BlastAt does nothing without one.
  if (auto* explosion = o->GetComponent<ExplosionEffectManager>()) explosion->gm = d.gm;
}

void MakeDynamiteLightEffect(DynamiteManager& d, float startRotation) {
  if (d.gm == nullptr) return;
  eng::GameObject* o = MakeAt(d, d.gm->dynamiteLightEffectTemplate, d.posX(), d.posY());
  auto* ray = o != nullptr ? o->GetComponent<DynamiteLightEffectManager>() : nullptr;
  if (ray == nullptr) return;
  o->transform.rotation = startRotation;
  // The ray starts invisible; its Update raises alpha and copies it into the colour.
  ray->alpha = 0.0f;
  if (ray->sprite != nullptr) {
    ray->sprite->sprite = ray->sprites[0];
    ray->sprite->color = eng::Color::Clear();
  }
  ray->dynamiteManagerRoot = eng::Handle<DynamiteManager>(&d);
}

// A copy of the dynamite in its glowing look, fading in over it until the explosion.
void MakeGlowingCopy(DynamiteManager& d) {
  if (d.gm == nullptr) return;
  eng::GameObject* o = MakeAt(d, d.gm->dynamiteTemplate, d.posX(), d.posY());
  auto* copy = o != nullptr ? o->GetComponent<DynamiteManager>() : nullptr;
  if (copy == nullptr) return;
  copy->lightAlpha = 0.0f;
  if (copy->sprite != nullptr) {
    copy->sprite->sprite = copy->spritesLight[0];
    copy->sprite->color = eng::Color::Clear();
  }
  // The two are linked both ways. The dynamite moves and fades the copy through
  // dynamiteManagerLight, while the flag marks the copy, which has the same component as a real
  // dynamite.
  copy->dynamiteManagerLightRoot = eng::Handle<DynamiteManager>(&d);
  copy->dynamiteManagerLightFlag = true;
  d.dynamiteManagerLight = eng::Handle<DynamiteManager>(copy);
}

bool InSlotZero(const DynamiteManager& d) {
  return d.gm != nullptr && d.gm->dynamiteManager[0] == &d;
}

// The sounds of the countdown go by the image shown before this frame's change, and only the
// dynamite in the first slot makes them, so that many lit together do not clash.
void CountDownSound(const DynamiteManager& d) {
  if (d.spriteNum <= 0 || !InSlotZero(d)) return;
  // spriteNum is the next image to show, so the one on screen is one less; at 0 none has been
  // shown yet and the guard above leaves.
  const int32_t shown = d.spriteNum - 1;
  for (const int32_t image : COUNT_SOUND_IMAGES)
    if (shown == image) SoundManager::Play(SoundManager::sounds.dynamiteCountSE);
  if (shown == COUNT_OVER_SOUND_IMAGE) SoundManager::Play(SoundManager::sounds.dynamiteCountOverSE);
}

void LightingCalc(DynamiteManager& d) {
  if (d.count == 0) {
    MakeRangeEffect(d, RANGE_LIT_COLOR);
    Show(d, d.spritesStart[0]);
  }
  if (d.count == START_SOUND_COUNT) SoundManager::Play(SoundManager::sounds.dynamiteStartSE);
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(START_IMAGE_COUNTS)); ++i)
    if (d.count == START_IMAGE_COUNTS[i]) Show(d, d.spritesStart[i + 1]);
  // Counts 0 to 33 make the lighting 34 steps long. The flag sends the next step to CountDownCalc.
  if (d.count == LIGHTING_END_COUNT) {
    // The step's increment brings the countdown to its counter 0.
    d.count = -1;
    d.firstActionEndFlag = true;
  }
}

// Three moments follow from the number of images. With an animSpeed of 10 and 26 images, for
// example, the images change at counts 0, 10 and so on to 250, and countDownEnd is 260; the last
// image then stays through the wait until the flash, and the explosion comes FLASH_TIME later.
void CountDownCalc(DynamiteManager& d) {
  const int32_t countDownEnd = d.animSpeed * d.spritesCountDown.size();
  const int32_t flash = countDownEnd + DynamiteManager::SECOND_ACTION_WAIT_TIME;
  const int32_t explosion = flash + DynamiteManager::FLASH_TIME;
  if (d.count < countDownEnd) {
    CountDownSound(d);
    // The test for a positive animSpeed comes first because the remainder by zero is undefined.
    if (d.animSpeed > 0 && d.count % d.animSpeed == 0) {
      Show(d, d.spritesCountDown[d.spriteNum]);
      d.spriteNum++;
    }
  }
  if (d.count == flash) {
    SoundManager::Play(SoundManager::sounds.dynamiteFlashSE);
    for (const float rotation : RAY_START_ROTATIONS) MakeDynamiteLightEffect(d, rotation);
    MakeGlowingCopy(d);
  }
  // Starts one step after the copy is made, so the copy is invisible on the flash frame itself. At
  // 0.05 a step it takes about 20 steps to become opaque, and it is moved along even after that.
  if (d.count > flash) {
    if (DynamiteManager* copy = d.dynamiteManagerLight.get()) {
      copy->SetPosition(d.posX(), d.posY(), d.posZ());
      if (copy->lightAlpha < 1.0f) {
        copy->lightAlpha += LIGHT_FADE_IN;
        if (copy->sprite != nullptr) copy->sprite->color.a = AlphaByte(copy->lightAlpha);
      }
    }
  }
  if (d.count == explosion) {
    SoundManager::Play(SoundManager::sounds.dynamiteExplosionSE);
    MakeExplosionEffect(d);
    // Tells OutBreakExplosion that the effect exists, so that a blast arriving before the dynamite
    // leaves does not make a second one.
    d.explosionNow = true;
  }
  // The effect's blast comes at its count of 8 and spares no ID, so a dynamite still on the grid
  // by then would be hit by its own explosion.
  if (d.count == explosion + REMOVE_AFTER_EXPLOSION) Common::DestroyProcess(&d, -1, true);
}

// The simplified display's blast: off the grid first, so that it does not find itself.
void SimpleExplosion(DynamiteManager& d) {
  SoundManager::Play(SoundManager::sounds.dynamiteExplosionSimpleSE);
  Util::UpdateMapPassMBclear_Object(&d);
  AttackHitSpaceProcessForSimple(d);
  // The last argument is false here, unlike in the other removals, because the grid was already
  // cleared above.
  Common::DestroyProcess(&d, -1, false);
}

void SimplifiedCalc(DynamiteManager& d) {
  if (d.count == 0) MakeRangeEffect(d, RANGE_LIT_COLOR);
  if (d.count == SIMPLE_COUNT_NUM_COUNT && d.gm != nullptr) {
    eng::GameObject* o = MakeAt(d, d.gm->dynamiteSimpleCountNumTemplate, d.posX(),
                                d.posY() + DynamiteSimpleCountNumManager::ABOVE);
    if (auto* numbers = o != nullptr ? o->GetComponent<DynamiteSimpleCountNumManager>() : nullptr)
      numbers->dynamiteManagerRoot = eng::Handle<DynamiteManager>(&d);
  }
  if (d.count == SIMPLE_EXPLOSION_COUNT) SimpleExplosion(d);
}

eng::SpriteSet Set(const std::string& name) { return eng::services().assets.Sprites(name); }
}  // namespace

void DynamiteCalc(DynamiteManager& d) {
  // Comes before the onFlag test so that an unlit dynamite can be set off too.
  if (d.inducedExplosion) {
    OutBreakExplosion(d);
    return;
  }
  if (!d.onFlag) {
    // A marker that could not be made leaves the handle dead, so the next unlit step tries again.
    if (d.subType == SUB_TYPE::DYNAMITE_DISPLAY_RANGE && !d.dynamiteRangeEffectManagerAnyTime.alive())
      d.dynamiteRangeEffectManagerAnyTime =
          eng::Handle<DynamiteRangeEffectManager>(MakeRangeEffect(d, RANGE_ANY_TIME_COLOR));
    return;
  }
  // The unlit marker goes before the lit one is made at count 0 below, so the two do not overlap.
  // Its destroyFlag keeps its Update from doing anything more in the meantime.
  if (DynamiteRangeEffectManager* anyTime = d.dynamiteRangeEffectManagerAnyTime.get()) {
    anyTime->destroyFlag = true;
    anyTime->gameObject().world()->Destroy(anyTime->gameObject());
    d.dynamiteRangeEffectManagerAnyTime.reset();
  }
  if (d.SimplifiedDisplay) {
    SimplifiedCalc(d);
  } else if (!d.firstActionEndFlag) {
    LightingCalc(d);
  } else {
    CountDownCalc(d);
  }
  // Runs after the phase, so each phase sees count 0 on its first step.
  d.count++;
}

void OutBreakExplosion(DynamiteManager& d) {
  // A chain follows the option as it stands now, not the display the dynamite was lit with.
  if (d.gm != nullptr && d.gm->dynamiteDirectionSimplifiedDisplay) {
    SimpleExplosion(d);
    return;
  }
  // With explosionNow set, the sound and effect are already under way and only the removal is
  // left.
  if (!d.explosionNow) {
    SoundManager::Play(SoundManager::sounds.dynamiteExplosionSE);
    MakeExplosionEffect(d);
  }
  Common::DestroyProcess(&d, -1, true);
}

// Passes the dynamite's own ID to be skipped, and no explosion sprite, as this display has none.
void AttackHitSpaceProcessForSimple(DynamiteManager& d) { BlastAt(d.gm, d.posX(), d.posY(), d.ID, true, nullptr); }

void InduceExplosion(ManagerBase* mb) {
  // The type check must come before the cast, so other objects and null are ignored. Only a flag
  // is set, so a chain of dynamites goes off step by step instead of one blast running inside
  // another.
  if (mb == nullptr || mb->type != ManagerBase::TYPE::DYNAMITE) return;
  static_cast<DynamiteManager*>(mb)->inducedExplosion = true;
}

void DynamiteRangeEffectManager::Update() {
  if (GameManager::pause || destroyFlag) return;
  const DynamiteManager* root = dynamiteManagerRoot.get();
  // The dynamite is gone. The flag is set along with the removal so that a further Update cannot
  // ask for it twice.
  if (root == nullptr) {
    destroyFlag = true;
    gameObject().world()->Destroy(gameObject());
    return;
  }
  gameObject().transform.x = root->posX();
  gameObject().transform.y = root->posY();
}

void DynamiteLightEffectManager::Update() {
  if (GameManager::pause || destroyFlag) return;
  const DynamiteManager* root = dynamiteManagerRoot.get();
  if (root == nullptr) {
    destroyFlag = true;
    gameObject().world()->Destroy(gameObject());
    return;
  }
  eng::Transform& t = gameObject().transform;
  t.x = root->posX();
  t.y = root->posY();
  // At -9 degrees a frame a full turn takes 40 frames, while the fade at 0.02 a frame takes about
  // 50. The three rays turn alike and so stay 120 degrees apart.
  t.rotation += rotation;
  if (alpha < 1.0f) {
    alpha += RAY_FADE_IN;
    if (sprite != nullptr) sprite->color.a = AlphaByte(alpha);
  }
}

void DynamiteSimpleCountNumManager::Update() {
  if (GameManager::pause) return;
  const DynamiteManager* root = dynamiteManagerRoot.get();
  if (root == nullptr) {
    gameObject().world()->Destroy(gameObject());
    return;
  }
  gameObject().transform.x = root->posX();
  gameObject().transform.y = root->posY() + ABOVE;
  gameObject().transform.z = 0.0f;
  Common::BasicAnimationShowProcess(gameObject(), count, animSpeed, spriteNum, sprites, sprite);
  count++;
}

void DefineDynamiteTemplates(eng::Templates& templates) {
  // Skips a name that is already defined, which makes a repeated call harmless.
  auto define = [&templates](const char* name, const std::function<void(eng::GameObject&)>& build) {
    if (templates.Find(name) == nullptr) templates.Define(name, build);
  };
  define("dynamiteRangeEffectTemplate", [](eng::GameObject& o) {
    o.AddComponent<eng::SpriteRenderer>().SetLayer("Effect");
    o.AddComponent<DynamiteRangeEffectManager>().sprites = Set("dynamiteRangeEffect.sprites");
  });
  define("dynamiteLightEffectTemplate", [](eng::GameObject& o) {
    o.AddComponent<eng::SpriteRenderer>().SetLayer("BehindObject");
    o.AddComponent<DynamiteLightEffectManager>().sprites = Set("dynamiteLightEffect.sprites");
  });
  define("dynamiteSimpleCountNumTemplate", [](eng::GameObject& o) {
    o.AddComponent<eng::SpriteRenderer>().SetLayer("Effect");
    o.AddComponent<DynamiteSimpleCountNumManager>().sprites = Set("dynamiteSimpleCountNum.sprites");
  });
  define("dynamiteExplosionEffectTemplate", [](eng::GameObject& o) {
    eng::SpriteRenderer& s = o.AddComponent<eng::SpriteRenderer>();
    s.SetLayer("Effect");
    // A player caught by the normal blast is drawn one above this order, at 11, in the same layer.
    s.sortingOrder = 10;
    o.AddComponent<ExplosionEffectManager>().sprites = Set("dynamiteExplosionEffect.sprites");
  });
}

/*
 * Opens a key box once its unLockFlag is set: KeyBoxCalc makes a slash and two lock halves at the
 * box's place, dresses them in the box's colour and then destroys the box. From there the effects
 * run by themselves in their own Update, standing still during a pause. Without a game manager or
 * a template the box still opens, just with less to see.
 */
#include "objects/key_box_manager.hpp"

#include <cmath>
#include <string>

#include "engine/services.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"

namespace {
using SUB_TYPE = ManagerBase::SUB_TYPE;

constexpr float PIECE_MOVE_X = 2.0f;  // units a frame
constexpr float PIECE_TURN = 1.5f;  // degrees a frame
constexpr int32_t YELLOW_PIECES = 0;
constexpr int32_t RED_PIECES = 2;
constexpr float PIECE_START_POWER = 6.0f;

eng::SpriteSet Set(const std::string& owner, const std::string& field) {
  return eng::services().assets.Sprites(owner + "." + field);
}

// Returns null when there is no template, so callers must test the result before they use it.
eng::GameObject* MakeAt(const KeyBoxManager& keyBox, eng::GameObject* effectTemplate) {
  if (effectTemplate == nullptr) return nullptr;
  eng::GameObject& o = keyBox.gameObject().world()->Instantiate(*effectTemplate);
  o.transform.x = keyBox.posX();
  o.transform.y = keyBox.posY();
  o.transform.z = 0.0f;
  return &o;
}
}  // namespace

// The effects are made before DestroyProcess because they read the box's position and colour. The
// slash's sprites must be chosen here, as its template fills just the two colour sets.
void KeyBoxCalc(KeyBoxManager& keyBox, int32_t listIndex) {
  if (!keyBox.unLockFlag) return;
  const bool red = keyBox.subType == SUB_TYPE::KEY_BOX_RED;
  if (GameManager* gm = keyBox.gm) {
    if (eng::GameObject* o = MakeAt(keyBox, gm->keyBoxUnLockSlashEffectTemplate))
      if (auto* slash = o->GetComponent<KeyBoxUnLockSlashEffectManager>())
        slash->sprites = red ? slash->spritesRed : slash->spritesYellow;
    // The left half flies left turning one way, the right half right turning the other.
    for (int32_t half = 0; half < 2; ++half) {
      eng::GameObject* o = MakeAt(keyBox, gm->keyBoxUnLockEffectTemplate);
      auto* piece = o != nullptr ? o->GetComponent<KeyBoxUnLockEffectManager>() : nullptr;
      if (piece == nullptr) continue;
      // The left half gets moveX -2 and rotation +1.5, the right half +2 and -1.5.
      const float side = half == 0 ? -1.0f : 1.0f;
      piece->moveX = PIECE_MOVE_X * side;
      piece->rotation = -PIECE_TURN * side;
      // Colour gives the first index and half the offset: the right half of a red lock is 2 + 1 =
      // image 3.
      if (piece->sprite != nullptr) piece->sprite->sprite = piece->sprites[(red ? RED_PIECES : YELLOW_PIECES) + half];
    }
  }
  // The key's unlock sound is the opening sound: no debris, no sound of the box's own.
  Common::DestroyProcess(&keyBox, listIndex, true);
}

void KeyBoxUnLockSlashEffectManager::Update() {
  if (GameManager::pause) return;
  Common::BasicAnimationShowProcess(gameObject(), count, animSpeed, spriteNum, sprites, sprite);
  count++;
}

void KeyBoxUnLockEffectManager::Update() {
  if (GameManager::pause || destroyFlag) return;
  addPower -= gravity;
  // Rounded up to whole units. From a start of 6 with gravity 0.5 the first frames give 5.5, 5.0
  // and 4.5, so the piece rises by 6, 5 and 5.
  moveY = std::ceil(addPower);
  eng::Transform& t = gameObject().transform;
  t.x += moveX;
  t.y += moveY;
  t.z = 0.0f;
  t.rotation += rotation;
  // Steps 1 to 90 count up from 0; step 91 still moves the piece and then removes it.
  if (count < LIFE_COUNT) {
    count++;
    return;
  }
  // Set first, so that a further Update before the object is gone does nothing.
  destroyFlag = true;
  gameObject().world()->Destroy(gameObject());
}

void DefineKeyBoxTemplates(eng::Templates& templates) {
  // Each template is looked up by itself, so one that is already there doesn't keep the other from
  // being defined.
  if (templates.Find("keyBoxUnLockSlashEffectTemplate") == nullptr) {
    templates.Define("keyBoxUnLockSlashEffectTemplate", [](eng::GameObject& o) {
      o.AddComponent<eng::SpriteRenderer>().SetLayer("Effect");
      KeyBoxUnLockSlashEffectManager& e = o.AddComponent<KeyBoxUnLockSlashEffectManager>();
      e.spritesYellow = Set("keyBoxUnLockSlashEffect", "spritesYellow");
      e.spritesRed = Set("keyBoxUnLockSlashEffect", "spritesRed");
    });
  }
  if (templates.Find("keyBoxUnLockEffectTemplate") == nullptr) {
    templates.Define("keyBoxUnLockEffectTemplate", [](eng::GameObject& o) {
      o.AddComponent<eng::SpriteRenderer>().SetLayer("Effect");
      KeyBoxUnLockEffectManager& e = o.AddComponent<KeyBoxUnLockEffectManager>();
      e.sprites = Set("keyBoxUnLockEffect", "sprites");
      e.addPower = PIECE_START_POWER;
    });
  }
}

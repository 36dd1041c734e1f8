/*
 * Runs the pickups frame by frame and sets up the templates they and their sparkle are built from.
 * Each unpaused step moves an item along a sine around its rest height, swaps its two images and
 * then tests it against the player. A touch acts by subtype: keys flag the key boxes of their
 * colour, the jackhammer goes through the scene link, and either way the item is then destroyed.
 * The sparkle is an object of its own, so it plays on after the item is gone.
 */
#include "objects/stage_item_manager.hpp"

#include <cmath>
#include <string>

#include "engine/services.hpp"
#include "services/sound_manager.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/stage_scene_link.hpp"
#include "world/util.hpp"

namespace {
using SUB_TYPE = ManagerBase::SUB_TYPE;
using STATE = ManagerBase::STATE;

// Period times degrees per frame must stay a full turn (120 * 3 = 360), or the item jumps when the
// count wraps.
constexpr int32_t BOB_PERIOD = 120;  // frames
constexpr float BOB_DEGREES_PER_FRAME = 3.0f;
constexpr float BOB_HEIGHT = 5.0f;  // units either side of the rest height
constexpr int32_t IMAGE_SWAP_FRAMES = 60;
constexpr float DEGREES_TO_RADIANS = 3.14159265358979f / 180.0f;

eng::SpriteSet Set(const std::string& owner, const std::string& field) {
  return eng::services().assets.Sprites(owner + "." + field);
}

enum class Sparkle { YELLOW, RED, PURPLE };

void MakeGetItemEffect(StageItemManager& item, Sparkle colour) {
  GameManager* gm = item.gm;
  if (gm == nullptr || gm->getItemEffectTemplate == nullptr) return;
  eng::GameObject& o = item.gameObject().world()->Instantiate(*gm->getItemEffectTemplate);
  o.transform.x = item.posX();
  o.transform.y = item.posY();
  o.transform.z = 0.0f;
  if (auto* e = o.GetComponent<GetItemEffectManager>()) {
    // The template leaves `sprites` empty, so the set has to be picked here before the effect's
    // first Update.
    e->sprites = colour == Sparkle::YELLOW ? e->spritesYellow : colour == Sparkle::RED ? e->spritesRed : e->spritesPurple;
  }
}

// Every key box of that colour opens on its next step, wherever it is.
void UnlockKeyBoxes(GameManager& gm, SUB_TYPE colour) {
  for (KeyBoxManager* keyBox : gm.keyBoxManagerList)
    if (keyBox->subType == colour) keyBox->unLockFlag = true;
}
}  // namespace

void StageItemCalc(StageItemManager& item) {
  // The destroyFlag test keeps a taken item from being taken twice if its step runs again.
  if (GameManager::pause || item.destroyFlag) return;
  const float degrees = BOB_DEGREES_PER_FRAME * static_cast<float>(item.count % BOB_PERIOD);
  // Worked out from neutralY rather than the current height, so no error builds up: count 30 gives
  // +5, count 90 gives -5.
  item.SetPosition(item.posX(), item.neutralY + BOB_HEIGHT * std::sin(degrees * DEGREES_TO_RADIANS), 0.0f);
  if (item.count % IMAGE_SWAP_FRAMES == 0) {
    // spriteNum is the first image of a pair: count 0 shows it, count 60 the next one, count 120
    // the first again.
    if (item.sprite != nullptr) item.sprite->sprite = item.sprites[item.spriteNum + item.spriteNumCount % 2];
    item.spriteNumCount++;
  }
  item.count++;

  GameManager* gm = item.gm;
  PlayerManager* player = gm != nullptr ? gm->playerManager : nullptr;
  // A missing player passes through.
  if (player == nullptr || player->state == STATE::PLAYER_MISS || !Util::CheckHitCol_MBtoPlayer(&item, nullptr)) return;
  const Sounds& se = SoundManager::sounds;
  switch (item.subType) {
    case SUB_TYPE::STAGE_ITEM_KEY_RED:
      MakeGetItemEffect(item, Sparkle::RED);
      UnlockKeyBoxes(*gm, SUB_TYPE::KEY_BOX_RED);
      SoundManager::Play(se.keyBoxUnLockSE);
      break;
    case SUB_TYPE::STAGE_ITEM_KEY_YELLOW:
      MakeGetItemEffect(item, Sparkle::YELLOW);
      UnlockKeyBoxes(*gm, SUB_TYPE::KEY_BOX_YELLOW);
      SoundManager::Play(se.keyBoxUnLockSE);
      break;
    case SUB_TYPE::STAGE_ITEM_JACK_HAMMER:
      SoundManager::Play(se.getJackHammerSE);
      MakeGetItemEffect(item, Sparkle::PURPLE);
      if (gm->sceneLink != nullptr) gm->sceneLink->MakeAddJackHammerEffect(item.posX(), item.posY());
      break;
    default:
      // Returning instead of breaking skips the removal below, so such an item stays in place.
      return;  // nothing to take
  }
  item.destroyFlag = true;
  Common::DestroyProcess(&item, -1, true);
}

void GetItemEffectManager::Update() {
  if (GameManager::pause) return;
  Common::BasicAnimationShowProcess(gameObject(), count, animSpeed, spriteNum, sprites, sprite);
  count++;
}

void DefineStageItemTemplates(eng::Templates& templates) {
  // Each name is checked separately, so an existing template is kept while the other is still
  // added.
  if (templates.Find("stageItemTemplate") == nullptr) {
    templates.Define("stageItemTemplate", [](eng::GameObject& o) {
      eng::SpriteRenderer& sprite = o.AddComponent<eng::SpriteRenderer>();
      sprite.SetLayer("Object");
      StageItemManager& item = o.AddComponent<StageItemManager>();
      item.sprites = Set("stageItem", "sprites");
      sprite.sprite = item.sprites[0];
      o.AddComponent<StageItemStep>();
    });
  }
  if (templates.Find("getItemEffectTemplate") == nullptr) {
    templates.Define("getItemEffectTemplate", [](eng::GameObject& o) {
      // The renderer goes on first so that the manager's Awake can find it.
      o.AddComponent<eng::SpriteRenderer>().SetLayer("Effect");
      GetItemEffectManager& e = o.AddComponent<GetItemEffectManager>();
      e.spritesYellow = Set("getItemEffect", "spritesYellow");
      e.spritesRed = Set("getItemEffect", "spritesRed");
      e.spritesPurple = Set("getItemEffect", "spritesPurple");
    });
  }
}

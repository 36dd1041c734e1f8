/*
 * Carries the treasure from the punch on the box to the catch that opens the window.
 * PunchTreasureBox only sets openFlag; TreasureBoxCalc then steps the lid images and, with the
 * last one, makes the item. From there TreasureItemCalc moves the item, scatters sparkles and
 * tests for the player. Box, item and sparkles all stand still while GameManager::pause is set,
 * which Catch itself raises. The item and its sparkles come from templates held by the
 * GameManager; without them the box opens but nothing springs out.
 */
#include "objects/treasure_box_manager.hpp"

#include <algorithm>
#include <string>

#include "engine/services.hpp"
#include "objects/attention_vmove_manager.hpp"
#include "services/music_manager.hpp"
#include "services/sound_manager.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/stage_scene_link.hpp"
#include "world/util.hpp"

namespace {
using SUB_TYPE = ManagerBase::SUB_TYPE;
using STATE = ManagerBase::STATE;
using TYPE = ManagerBase::TYPE;

// The item's throw: units a frame, and the units a frame it loses.
constexpr float ITEM_ADD_POWER = 2.7f;
// If addPowerMax does not cut it short, the climb takes about 90 frames (2.7 / 0.03) and gains
// about 120 units, while ITEM_MOVE_X drifts the item some 27 units left.
constexpr float ITEM_GRAVITY = 0.03f;
constexpr float ITEM_MOVE_X = -0.3f;
constexpr float ITEM_HITSPACE_UP = 6.0f;
constexpr float ITEM_HITSPACE_DOWN = 16.0f;
constexpr float ITEM_HITSPACE_LEFT = 9.0f;
constexpr float ITEM_HITSPACE_RIGHT = 10.0f;
// Caught, it draws over what it passed behind on the way up.
constexpr int32_t ITEM_CATCHABLE_ORDER = 9;
constexpr float ITEM_LOST_Y = -3930.0f;
constexpr int32_t SHINE_EVERY = 3;  // frames
constexpr float SHINE_SPREAD = 16.0f;  // units either side
// Only the made box's top two unit rows carry the item.
constexpr float BOX_TOP_HITSPACE_DOWN = -14.0f;
constexpr float DOWN = 0.0f;

eng::SpriteSet Set(const std::string& owner, const std::string& field) {
  return eng::services().assets.Sprites(owner + "." + field);
}

// The sound plays in any case; the hit effect needs the player's GameManager and its template, and
// appears at the box, not at the fist.
void PunchHit(PlayerManager& player, ManagerBase& box) {
  SoundManager::Play(SoundManager::sounds.punchHitSE);
  GameManager* gm = player.gm;
  if (gm == nullptr || gm->punchHitEffectTemplate == nullptr) return;
  eng::GameObject& o = player.gameObject().world()->Instantiate(*gm->punchHitEffectTemplate);
  o.transform.x = box.posX();
  o.transform.y = box.posY();
  o.transform.z = 0.0f;
}

// Fills in the throw and the hit extents on the new instance, so the constants above take the
// place of whatever the template left there. The item starts at the box's own position.
void MakeTreasureItem(TreasureBoxManager& box) {
  GameManager* gm = box.gm;
  if (gm == nullptr || gm->treasureItemTemplate == nullptr) return;
  eng::GameObject& o = box.gameObject().world()->Instantiate(*gm->treasureItemTemplate);
  o.transform.x = box.posX();
  o.transform.y = box.posY();
  o.transform.z = box.posZ();
  auto* item = o.GetComponent<TreasureItemManager>();
  if (item == nullptr) return;
  item->gm = gm;
  item->addPower = ITEM_ADD_POWER;
  item->gravity = ITEM_GRAVITY;
  item->moveX = ITEM_MOVE_X;
  item->type = TYPE::TREASURE_ITEM;
  if (item->sprite != nullptr) item->sprite->sprite = item->sprites[0];
  item->onGround = false;
  item->HITSPACE_UP = ITEM_HITSPACE_UP;
  item->HITSPACE_DOWN = ITEM_HITSPACE_DOWN;
  item->HITSPACE_LEFT = ITEM_HITSPACE_LEFT;
  item->HITSPACE_RIGHT = ITEM_HITSPACE_RIGHT;
}

// The state follows the speed from before gravity is taken off, so the frame in which the speed
// reaches zero or below still counts as FLOAT and FALL begins one frame later.
void AddPowerCalc(TreasureItemManager& item) {
  const float before = item.addPower;
  item.addPower = std::clamp(item.addPower - item.gravity, -item.addPowerMax, item.addPowerMax);
  item.state = before > 0.0f ? STATE::FLOAT : STATE::FALL;
  item.moveY = item.addPower;
}

// Without grid checks: the item passes through everything on its way.
void MovePosition(TreasureItemManager& item) {
  if (item.moveX == 0.0f && item.moveY == 0.0f) return;
  item.SetPosition(item.posX() + item.moveX, item.posY() + item.moveY, 0.0f);
}

// The order matters: the box leaves the map with the extent it was registered with, and only then
// is the extent changed and registered again. Changing it first would clear a different area from
// the one entered.
void RegisterBoxWithBottom(ManagerBase& box, float hitspaceDown) {
  Util::UpdateMapPassMBclear_Object(&box);
  box.HITSPACE_DOWN = hitspaceDown;
  Util::UpdateMapPassMB_Object(&box, -1);
}

// On the final stage the first box slot holds the box the player made, if any.
bool CheckHitBoxCeil(TreasureItemManager& item) {
  GameManager* gm = item.gm;
  ManagerBase* box = gm != nullptr ? gm->boxManager[0] : nullptr;
  if (box == nullptr || item.addPower > 0.0f) return false;
  const float ownDown = box->HITSPACE_DOWN;
  RegisterBoxWithBottom(*box, BOX_TOP_HITSPACE_DOWN);
  const bool rides = Util::CheckHitMBdir_Object(&item, DOWN, item.ID);
  if (rides) {
    // The first contact only notes where the box is, giving a shift of zero. After that the item
    // moves by what the box moved since the last ride: from 100 to 102 shifts it by 2.
    if (!item.setBoxOldX) {
      item.boxOldX = box->posX();
      item.setBoxOldX = true;
    }
    item.SetPosition(item.posX() + (box->posX() - item.boxOldX), item.posY(), 0.0f);
    item.boxOldX = box->posX();
  }
  // The full extent must be back before returning, ride or no ride, since other objects meet the
  // box through the same map.
  RegisterBoxWithBottom(*box, ownDown);
  return rides;
}

void CheckHitGround(TreasureItemManager& item) {
  // The made box is asked first because its check also carries the item; the fixed blocks are
  // tested only when the box does not hold it.
  const bool ground = CheckHitBoxCeil(item) || Util::CheckHitMBdir_Fix(&item, DOWN, item.ID);
  if (!ground) {
    item.onGround = false;
    item.notOnGoundConut++;
    return;
  }
  // Touching ground on the way up changes nothing, so the throw is not cut short. Landing clears
  // the sideways drift too, so an item that later loses its support drops straight down from rest.
  if (item.addPower <= 0.0f && !item.onGround) {
    item.notOnGoundConut = 0;
    item.onGround = true;
    item.addPower = 0.0f;
    item.moveX = 0.0f;
  }
}

// True when the item fell out of the map and is gone.
bool MoveCalc(TreasureItemManager& item) {
  if (item.onGround) {
    item.state = STATE::STOP;
    item.moveY = 0.0f;
  } else {
    AddPowerCalc(item);
  }
  MovePosition(item);
  CheckHitGround(item);
  if (item.posY() >= ITEM_LOST_Y) return false;
  item.gameObject().world()->Destroy(item.gameObject());
  return true;
}

void MakeShine(TreasureItemManager& item) {
  GameManager* gm = item.gm;
  if (gm == nullptr || gm->treasureShineTemplate == nullptr) return;
  eng::Random& random = eng::services().random;
  const float dx = random.Range(-SHINE_SPREAD, SHINE_SPREAD);
  const float dy = random.Range(-SHINE_SPREAD, SHINE_SPREAD);
  eng::GameObject& o = item.gameObject().world()->Instantiate(*gm->treasureShineTemplate);
  o.transform.x = item.posX() + dx;
  o.transform.y = item.posY() + dy;
  o.transform.z = 0.0f;
}

// Expects a GameManager, which TreasureItemCalc has checked. The pause set here lasts until the
// treasure window is closed.
void Catch(TreasureItemManager& item) {
  GameManager* gm = item.gm;
  if (eng::MusicSource* music = MusicManager::audioSourceMusic.get()) music->Stop();
  SoundManager::Play(SoundManager::sounds.getTreasureItemSE);
  if (gm->sceneLink != nullptr) gm->sceneLink->OpenWindow(StageSceneLink::Window::GET_TREASURE_ITEM);
  // Buttons held at the moment of the catch are released here, so they do not still count as
  // pressed when play goes on.
  gm->pushLeft = gm->pushRight = gm->pushJump = gm->pushPunch = gm->pushMakeBox = gm->pushJackHammer = false;
  if (gm->canvasUI != nullptr) gm->canvasUI->SetActive(false);
  GameManager::pause = true;
  item.gameObject().world()->Destroy(item.gameObject());
}
}  // namespace

// A null or a manager of another kind is ignored. Once openFlag is set, further punches give
// neither sound nor effect.
void PunchTreasureBox(PlayerManager& player, ManagerBase* mb) {
  auto* box = mb != nullptr ? mb->gameObject().GetComponent<TreasureBoxManager>() : nullptr;
  if (box == nullptr || box->openFlag) return;
  PunchHit(player, *box);
  if (box->gm != nullptr) RemoveFirstAttentionVmove(*box->gm, SUB_TYPE::ATTENTION_V_MOVE_GET);
  box->openFlag = true;
}

void TreasureBoxCalc(TreasureBoxManager& box) {
  if (GameManager::pause) return;
  box.MoveCalc(-1);
  if (!box.openFlag) {
    // Its support dug away: the arrow above it would point at nothing.
    if (!box.onGround && box.gm != nullptr) RemoveFirstAttentionVmove(*box.gm, SUB_TYPE::ATTENTION_V_MOVE_GET);
    return;
  }
  // After the last image spriteNum equals the size, so this return keeps a second item from being
  // made. The box still falls, as its movement runs above.
  if (box.spriteNum >= box.sprites.size()) return;
  // count advances only while the box is opening. With an animSpeed of 4, images would change at
  // counts 0, 4 and 8.
  if (box.animSpeed > 0 && box.count % box.animSpeed == 0) {
    if (box.sprite != nullptr) box.sprite->sprite = box.sprites[box.spriteNum];
    box.spriteNum++;
    if (box.spriteNum == box.sprites.size()) {
      SoundManager::Play(SoundManager::sounds.showTreasureItemSE);
      MakeTreasureItem(box);
    }
  }
  box.count++;
}

void TreasureItemCalc(TreasureItemManager& item) {
  // An item already caught or lost may get one more step before it is removed; it must not be
  // caught twice.
  if (GameManager::pause || item.gameObject().destroyPending()) return;
  if (MoveCalc(item)) return;
  if (item.count % SHINE_EVERY == 0) MakeShine(item);
  // The catch opens at the top of the arc and stays open, so a player standing at the box does not
  // take the item as it emerges.
  if (!item.hitFlag && item.addPower <= 0.0f) {
    item.hitFlag = true;
    if (item.sprite != nullptr) item.sprite->sortingOrder = ITEM_CATCHABLE_ORDER;
  }
  GameManager* gm = item.gm;
  if (item.hitFlag && gm != nullptr && gm->playerManager != nullptr && Util::CheckHitCol_MBtoPlayer(&item, nullptr)) {
    Catch(item);
    return;
  }
  item.count++;
}

void TreasureShineManager::Update() {
  if (GameManager::pause) return;
  Common::BasicAnimationShowProcess(gameObject(), count, animSpeed, spriteNum, sprites, sprite);
  count++;
}

void DefineTreasureTemplates(eng::Templates& templates) {
  if (templates.Find("treasureBoxTemplate") == nullptr) {
    templates.Define("treasureBoxTemplate", [](eng::GameObject& o) {
      eng::SpriteRenderer& sprite = o.AddComponent<eng::SpriteRenderer>();
      sprite.SetLayer("Object");
      TreasureBoxManager& box = o.AddComponent<TreasureBoxManager>();
      box.sprites = Set("treasureBox", "sprites");
      sprite.sprite = box.sprites[0];
      o.AddComponent<TreasureBoxStep>();
    });
  }
  if (templates.Find("treasureItemTemplate") == nullptr) {
    templates.Define("treasureItemTemplate", [](eng::GameObject& o) {
      eng::SpriteRenderer& sprite = o.AddComponent<eng::SpriteRenderer>();
      // Rising out of the box it passes behind what stands there.
      sprite.SetLayer("Object");
      // Holds only for the climb; TreasureItemCalc raises the order once the item can be caught.
      sprite.sortingOrder = -1;
      TreasureItemManager& item = o.AddComponent<TreasureItemManager>();
      item.sprites = Set("treasureItem", "sprites");
      sprite.sprite = item.sprites[0];
      o.AddComponent<TreasureItemStep>();
    });
  }
  if (templates.Find("treasureShineTemplate") == nullptr) {
    templates.Define("treasureShineTemplate", [](eng::GameObject& o) {
      // The renderer goes on first, because the sparkle's Awake looks it up on the same object.
      o.AddComponent<eng::SpriteRenderer>().SetLayer("Effect");
      o.AddComponent<TreasureShineManager>().sprites = Set("treasureShine", "sprites");
    });
  }
}

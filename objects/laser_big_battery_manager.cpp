/*
 * Takes a big battery through its cycle of charge, shot and cooling down, and builds the beam when
 * it fires. LaserBigBatteryCalc sets the phase from count, makes the charge effect if it is due,
 * picks the battery's image and then steps the effect, which therefore sees the phase of the same
 * frame. Battery and effect hold handles to each other. In the shot the effect plays out its
 * images, puts the beam together from its parts, enters it with the game manager and removes
 * itself. Bonus batteries skip all of this and go through BonusCalc.
 */
#include "objects/laser_big_battery_manager.hpp"

#include <string>

#include "engine/services.hpp"
#include "objects/break_machine_effect_manager.hpp"
#include "objects/laser_big_bullet_manager.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/kinds/laser_big_bullet_laser_main_manager.hpp"

namespace {

using CHARGE_STATE = LaserBigBatteryManager::CHARGE_STATE;
using MOVE_STATE = ManagerBase::MOVE_STATE;
using SUB_TYPE = ManagerBase::SUB_TYPE;

// The charge effect appears on the first frame of charge stage one that is a multiple of this.
constexpr int32_t CHARGE_EFFECT_PACE = 10;
// Frames per image of the charge effect in the two charge stages.
constexpr int32_t CHARGE_EFFECT_SPEED_1 = 10;
constexpr int32_t CHARGE_EFFECT_SPEED_2 = 5;
// The bonus battery's path: up to this height, then left to this column, then down and out.
constexpr float BONUS_TURN_LEFT_Y = -240.0f;
constexpr float BONUS_TURN_DOWN_X = 80.0f;

// The phase changes just on the frames where count equals one of the marks and holds in between,
// so count must go up by one a frame or a mark would be missed. After the shot the phases run
// backwards: CHARGE_TWO, CHARGE_ONE, NONE. If two marks are equal, the one tested first wins.
void PhaseCalc(LaserBigBatteryManager& b) {
  const int32_t c = b.count;
  if (c == b.chargeOneStart) {
    b.chargeState = CHARGE_STATE::CHARGE_ONE;
  } else if (c == b.chargeTwoStart) {
    b.chargeState = CHARGE_STATE::CHARGE_TWO;
  } else if (c == b.shotStart) {
    b.chargeState = CHARGE_STATE::SHOT;
    // The lift speed changes for the shot alone; shotEnd puts the normal one back.
    b.liftSpeed = b.shotLiftSpeed;
  } else if (c == b.shotEnd) {
    b.chargeState = CHARGE_STATE::CHARGE_TWO;
    b.liftSpeed = b.normalLiftSpeed;
  } else if (c == b.chargeTwoEnd) {
    b.chargeState = CHARGE_STATE::CHARGE_ONE;
  } else if (c == b.chargeOneEnd) {
    b.chargeState = CHARGE_STATE::NONE;
  } else if (c == b.chargeEnd) {
    // The next frame is frame 0 of a new cycle.
    b.count = -1;
    // Allows the next cycle its own charge effect.
    b.chargeEffectFlag = false;
  }
}

void MakeChargeEffect(LaserBigBatteryManager& b) {
  // The flag stays set after the effect is gone, until the cycle ends. Without it the second
  // CHARGE_ONE, while cooling down, would start another effect. With chargeOneStart at 25 the
  // effect appears on frame 30.
  if (b.chargeEffectFlag || b.chargeState != CHARGE_STATE::CHARGE_ONE || b.count % CHARGE_EFFECT_PACE != 0) return;
  GameManager* gm = b.gm;
  // The flag is still clear here, so a missing template is looked for again at the next multiple
  // of ten.
  if (gm == nullptr || gm->laserBigChargeEffectTemplate == nullptr) return;
  eng::GameObject& obj = b.gameObject().world()->Instantiate(*gm->laserBigChargeEffectTemplate);
  const eng::Transform& own = b.gameObject().transform;
  obj.transform.x = own.x;
  obj.transform.y = own.y;
  obj.transform.rotation = own.rotation;
  obj.transform.scaleX = own.scaleX;
  obj.transform.scaleY = own.scaleY;
  LaserBigChargeEffectManager* effect = obj.GetComponent<LaserBigChargeEffectManager>();
  if (effect == nullptr) return;
  effect->gm = gm;
  // Handles go both ways: the effect follows the battery's place and phase, and the battery steps
  // the effect and takes it along when it breaks.
  effect->laserBigBatteryManagerRoot = eng::Handle<LaserBigBatteryManager>(&b);
  b.laserBigChargeEffectManager = eng::Handle<LaserBigChargeEffectManager>(effect);
  b.chargeEffectFlag = true;
}

void AdvanceImage(LaserBigBatteryManager& b) {
  const int32_t n = b.sprites.size();
  // An empty set would make the remainder below divide by zero.
  if (n == 0) return;
  if (b.sprite != nullptr) b.sprite->sprite = b.sprites[b.spriteNum % n];
  // spriteNum names the image to show next. After the wind-down stops on image 0 it already points
  // to image 1, where the next charge goes on.
  b.spriteNum++;
}

void ImageCalc(LaserBigBatteryManager& b) {
  switch (b.chargeState) {
    case CHARGE_STATE::NONE:
      // Winds down to rest on its first image.
      if (b.sprite != nullptr && b.sprite->sprite != b.sprites[0] && b.count % LaserBigBatteryManager::CHARGE_SPEED_1 == 0)
        AdvanceImage(b);
      break;
    case CHARGE_STATE::CHARGE_ONE:
      if (b.count % LaserBigBatteryManager::CHARGE_SPEED_1 == 0) AdvanceImage(b);
      break;
    case CHARGE_STATE::CHARGE_TWO:
      if (b.count % LaserBigBatteryManager::CHARGE_SPEED_2 == 0) AdvanceImage(b);
      break;
    case CHARGE_STATE::SHOT:
      if (b.count % LaserBigBatteryManager::SHOT_SPEED == 0) AdvanceImage(b);
      break;
  }
}

void BonusCalc(LaserBigBatteryManager& b, int32_t listIndex) {
  // This steers and does not move the battery. The tests use >= and <= so that a step past the
  // turning point still turns it, and moveState lets each turn happen once, in order.
  if (b.moveState == MOVE_STATE::UP && b.posY() >= BONUS_TURN_LEFT_Y) {
    b.moveState = MOVE_STATE::LEFT;
    b.liftDir = -1.0f;
  } else if (b.moveState == MOVE_STATE::LEFT && b.posX() <= BONUS_TURN_DOWN_X) {
    b.moveState = MOVE_STATE::DOWN;
    b.liftDir = 0.0f;
  }
  GameManager* gm = b.gm;
  if (gm != nullptr && gm->dynamiteNum == 0 && gm->laserBigBatteryNum == 1) {
    // The last one left once the dynamite is gone.
    if (gm->dynamiteDirectionSimplifiedDisplay) {
      // The simplified display removes the battery without the break effect made in the other
      // branch.
      Common::DestroyProcess(&b, listIndex, true);
    } else {
      MakeBreakMachineEffect(gm, b.posX(), b.posY());
      b.BreakObj(false);
    }
    // The battery is on its way out, so OutFrameCalc must not handle it again under the same
    // listIndex.
    return;
  }
  Common::OutFrameCalc(&b, listIndex);
}

// How a beam lies for one firing direction: the turn of its pictures in degrees, its moveState and
// dir, and its first hit spaces.
struct BeamWay {
  float turn;
  MOVE_STATE way;
  float dir;
  float up, down, left, right;
};

// dir is a code, so exact comparison works: 1 right, 0 down, 2 up, and anything else counts as
// left. The pictures point left when unturned. The beam reaches 3 units to either side of its
// line, and the 1 along it stands until the first trace sets the real length.
BeamWay WayOf(float batteryDir) {
  if (batteryDir == 1.0f) return {180.0f, MOVE_STATE::RIGHT, 1.0f, 3, 3, 0, 1};
  if (batteryDir == 0.0f) return {90.0f, MOVE_STATE::DOWN, 0.0f, 0, 1, 3, 3};
  if (batteryDir == 2.0f) return {-90.0f, MOVE_STATE::UP, 2.0f, 1, 0, 3, 3};
  return {0.0f, MOVE_STATE::LEFT, -1.0f, 3, 3, 1, 0};
}

// Gives the lowest empty slot, or -1 when all are taken.
int32_t FirstFreeBeamSlot(const GameManager& gm) {
  for (size_t i = 0; i < gm.laserBigBulletManager.size(); ++i)
    if (gm.laserBigBulletManager[i] == nullptr) return static_cast<int32_t>(i);
  return -1;
}

// Makes an object at the given place and turn and returns its component. Null means nothing was
// left in the world, since an object without the component is destroyed again. Scale and z are not
// taken from `at`.
template <class T>
T* Make(eng::World& world, eng::GameObject* templ, const eng::Transform& at) {
  if (templ == nullptr) return nullptr;
  eng::GameObject& obj = world.Instantiate(*templ);
  obj.transform.x = at.x;
  obj.transform.y = at.y;
  obj.transform.rotation = at.rotation;
  T* t = obj.GetComponent<T>();
  if (t == nullptr) world.Destroy(obj);
  return t;
}

eng::SpriteSet Set(const std::string& owner, const std::string& field) {
  return eng::services().assets.Sprites(owner + "." + field);
}

}  // namespace

void LaserBigBatteryCalc(LaserBigBatteryManager& battery, int32_t listIndex) {
  if (battery.subType == SUB_TYPE::LASER_BIG_BATTERY_BONUS) {
    BonusCalc(battery, listIndex);
    return;
  }
  PhaseCalc(battery);
  MakeChargeEffect(battery);
  ImageCalc(battery);
  // Comes after MakeChargeEffect, so a new effect shows its first image on the frame it is made.
  // The effect may remove itself in this call and must not be used after it.
  if (LaserBigChargeEffectManager* effect = battery.laserBigChargeEffectManager.get()) effect->LaserBigChargeEffectCalc();
  battery.count++;
}

// Takes any kind of object: null and objects that are not big batteries are passed over, and so is
// a battery with no effect at the moment.
void DestroyLaserBigChargeEffect(ManagerBase* battery) {
  if (battery == nullptr) return;
  auto* big = battery->gameObject().GetComponent<LaserBigBatteryManager>();
  if (big == nullptr) return;
  if (LaserBigChargeEffectManager* effect = big->laserBigChargeEffectManager.get())
    effect->gameObject().world()->Destroy(effect->gameObject());
  big->laserBigChargeEffectManager.reset();
}

void LaserBigChargeEffectManager::Awake() { sprite = gameObject().GetComponent<eng::SpriteRenderer>(); }

void LaserBigChargeEffectManager::LaserBigChargeEffectCalc() {
  LaserBigBatteryManager* battery = laserBigBatteryManagerRoot.get();
  if (battery == nullptr) return;
  // Follows the battery each frame, since it may be riding as a lift.
  gameObject().transform.x = battery->posX();
  gameObject().transform.y = battery->posY();
  auto show = [this] {
    if (sprite != nullptr) sprite->sprite = sprites[spriteNum];
    spriteNum++;
  };
  switch (battery->chargeState) {
    // One image a frame, going on from wherever the loop stood. With 8 images and spriteNum at 3,
    // five frames show images 3 to 7 and the sixth makes the beam.
    case CHARGE_STATE::SHOT:
      // A short set would never reach its end by equality.
      if (spriteNum >= sprites.size()) {
        // Must come before the effect is destroyed, because the beam is built from the effect's
        // own handle to the battery.
        MakeLaserBigBullet();
        if (sprite != nullptr) sprite->sprite = eng::NO_IMAGE;
        battery->laserBigChargeEffectManager.reset();
        gameObject().world()->Destroy(gameObject());
        return;
      }
      show();
      break;
    case CHARGE_STATE::CHARGE_TWO:
      // Twice the pace of CHARGE_ONE. After image 4 spriteNum becomes 5, which is past
      // CHARGE_LOOP_LAST, so the loop starts again at 0.
      if (count % CHARGE_EFFECT_SPEED_2 == 0) {
        show();
        if (spriteNum > CHARGE_LOOP_LAST) spriteNum = 0;
      }
      break;
    case CHARGE_STATE::CHARGE_ONE:
      if (count % CHARGE_EFFECT_SPEED_1 == 0) {
        show();
        if (spriteNum > CHARGE_LOOP_LAST) spriteNum = 0;
      }
      break;
    case CHARGE_STATE::NONE: break;
  }
  count++;
}

void LaserBigChargeEffectManager::MakeLaserBigBullet() {
  LaserBigBatteryManager* battery = laserBigBatteryManagerRoot.get();
  GameManager* g = gm;
  if (battery == nullptr || g == nullptr || g->laserBigBulletTemplate == nullptr) return;
  // Both the number of beams and the free slot are checked before anything is made, so a refusal
  // leaves no parts behind. The effect is used up all the same, and that shot passes without a
  // beam.
  if (g->laserBigBulletNum >= GameManager::LASER_BIG_BULLET_MAX) return;
  const int32_t slot = FirstFreeBeamSlot(*g);
  if (slot < 0) return;
  eng::World& world = *gameObject().world();
  const BeamWay w = WayOf(battery->dir);
  eng::Transform at = battery->gameObject().transform;
  at.rotation = w.turn;

  // The beam is the one part that must exist. Body, base, tip and mask may each be missing, so
  // every use of them is tested.
  auto* beam = Make<LaserBigBulletManager>(world, g->laserBigBulletTemplate, at);
  if (beam == nullptr) return;
  auto* body = Make<LaserBigBulletLaserMainManager>(world, g->laserBigBulletLaserMainTemplate, at);
  auto* base = Make<LaserBigBulletRootManager>(world, g->laserBigBulletRootTemplate, at);
  // Each beam's body sorts apart from every other, so that its tip's mask cuts only itself.
  if (body != nullptr && body->sprite != nullptr) body->sprite->sortingOrder += g->maskNum;
  if (base != nullptr && base->sprite != nullptr && body != nullptr && body->sprite != nullptr)
    base->sprite->sortingOrder = body->sprite->sortingOrder;

  beam->moveState = w.way;
  beam->dir = w.dir;
  beam->HITSPACE_UP = w.up;
  beam->HITSPACE_DOWN = w.down;
  beam->HITSPACE_LEFT = w.left;
  beam->HITSPACE_RIGHT = w.right;
  beam->gm = g;
  beam->type = ManagerBase::TYPE::ENEMY_ATTACK;
  beam->subType = SUB_TYPE::ENEMY_ATTACK_LASER_BIG_BULLET;
  beam->index = slot;
  // The beam starts from this battery's mouth each frame and ends early if the battery is gone.
  beam->laserBigBatteryManagerRoot = eng::Handle<LaserBigBatteryManager>(battery);
  beam->pushSpeed = LASER_BIG_PUSH_SPEED;
  beam->pushPower = 999.0f;
  beam->weight = 0.0f;
  if (body != nullptr) beam->laserBigBulletLaserMainManager = eng::Handle<LaserBigBulletLaserMainManager>(body);
  if (base != nullptr) beam->laserBigBulletRootManager = eng::Handle<LaserBigBulletRootManager>(base);
  auto* tip = Make<LaserBigHitEffectManager>(world, g->laserBigHitEffectTemplate, at);
  if (tip != nullptr) {
    // The tip keeps its picture upright whichever way the beam points.
    tip->gameObject().transform.rotation = 0.0f;
    tip->laserBigBulletManagerRoot = eng::Handle<LaserBigBulletManager>(beam);
    beam->laserBigHitEffectManager = eng::Handle<LaserBigHitEffectManager>(tip);
  }
  // Slot, list and number all record the same beam and have to change together.
  g->laserBigBulletManager[static_cast<size_t>(slot)] = beam;
  g->laserBigBulletManagerList.push_back(beam);
  g->laserBigBulletNum++;
  if (body != nullptr) {
    // The mask is made for the body but handed to the tip, which animates it and carries it along
    // at the beam's end.
    MaskManager* mask = Common::SetMask(body, -1);
    if (tip != nullptr && mask != nullptr) tip->maskManager = eng::Handle<MaskManager>(mask);
  }
}

void DefineLaserBigTemplates(eng::Templates& templates) {
  if (templates.Find("laserBigChargeEffectTemplate") == nullptr)
    templates.Define("laserBigChargeEffectTemplate", [](eng::GameObject& o) {
      o.AddComponent<eng::SpriteRenderer>().SetLayer("Effect");
      o.AddComponent<LaserBigChargeEffectManager>().sprites = Set("laserBigChargeEffect", "sprites");
    });
  if (templates.Find("laserBigBulletRootTemplate") == nullptr)
    templates.Define("laserBigBulletRootTemplate", [](eng::GameObject& o) {
      eng::SpriteRenderer& s = o.AddComponent<eng::SpriteRenderer>();
      s.SetLayer("Object");
      LaserBigBulletRootManager& root = o.AddComponent<LaserBigBulletRootManager>();
      root.sprites = Set("laserBigBulletRoot", "sprites");
      root.spritesStartEnd = Set("laserBigBulletRoot", "spritesStartEnd");
      // Starts on the same image that the beam's first frame sets.
      s.sprite = root.spritesStartEnd[0];
    });
  if (templates.Find("laserBigHitEffectTemplate") == nullptr)
    templates.Define("laserBigHitEffectTemplate", [](eng::GameObject& o) {
      o.AddComponent<eng::SpriteRenderer>().SetLayer("Effect");
      o.AddComponent<LaserBigHitEffectManager>().sprites = Set("laserBigHitEffect", "sprites");
    });
}

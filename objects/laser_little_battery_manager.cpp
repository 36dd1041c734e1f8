/*
 * Counts a battery up to its firing frame, makes its beam there, and carries the battery off
 * screen once it is punched loose. The step runs MainCalc and then BreakCalc; breakFlag shuts the
 * first and the break state opens the second, and both use the same count. Fire sets up a beam
 * from the mounting and links battery, beam and tip glow by handles, so the beam can see for
 * itself when its battery has let go. The template function has to run before beams can have their
 * glow.
 */
#include "objects/laser_little_battery_manager.hpp"

#include <string>

#include "engine/services.hpp"
#include "engine/sprite.hpp"
#include "objects/break_machine_effect_manager.hpp"
#include "objects/laser_little_bullet_manager.hpp"
#include "services/sound_manager.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/util.hpp"

namespace {

using MOVE_STATE = ManagerBase::MOVE_STATE;
using POSITION_TYPE = ManagerBase::POSITION_TYPE;
using SUB_TYPE = ManagerBase::SUB_TYPE;

// Compared before count is raised: counting from 0, fifty steps pass and the next one fires.
constexpr int32_t FIRE_COUNT = 50;
// Knocked off, the battery flies this many units up and sideways a frame, for this long.
constexpr float KNOCK_SPEED = 10.0f;
// At 10 units a frame this carries the battery 1200 units up and 1200 sideways before it is
// destroyed.
constexpr int32_t KNOCK_FRAMES = 120;
constexpr int32_t KNOCKED_SORTING_ORDER = 30;
// The second version's beam is drawn in front of the battery.
constexpr int32_t VER_TWO_BEAM_SORTING_ORDER = 11;

// How a battery's beam leaves it: turn of the drawing, way, hit spaces, offset from the battery.
struct BeamMount {
  // Degrees. The drawing points left at 0, so 90 turns it down, 180 right and -90 up.
  float turn;
  MOVE_STATE way;
  // The side towards the battery is 0 and the others are 1: a beam going LEFT has right 0.
  float up, down, left, right;
  float dx, dy;
  // When false, the beam keeps the sorting order its template gave it.
  bool ownSortingOrder;
};

BeamMount MountOf(const LaserLittleBatteryManager& battery) {
  // The second version ignores positionType and goes by turn alone: at x 100 with turn set, the
  // beam starts at x 84 and runs left.
  if (battery.subType == SUB_TYPE::LASER_LITTLE_BATTERY_VER_TWO) {
    if (battery.turn) return {0.0f, MOVE_STATE::LEFT, 1, 1, 1, 0, -16.0f, -1.0f, true};
    return {180.0f, MOVE_STATE::RIGHT, 1, 1, 0, 1, 16.0f, 0.0f, true};
  }
  switch (battery.positionType) {
    case POSITION_TYPE::TOP: return {90.0f, MOVE_STATE::DOWN, 0, 1, 1, 1, 1.0f, -3.0f, false};
    case POSITION_TYPE::LEFT: return {180.0f, MOVE_STATE::RIGHT, 1, 1, 0, 1, 3.0f, 0.0f, false};
    case POSITION_TYPE::RIGHT: return {0.0f, MOVE_STATE::LEFT, 1, 1, 1, 0, -3.0f, -1.0f, false};
    default: return {-90.0f, MOVE_STATE::UP, 1, 0, 1, 1, 0.0f, 3.0f, false};  // a floor mounting
  }
}

// A null entry marks a free slot; -1 means there is none.
int32_t FirstFreeBeamSlot(const GameManager& gm) {
  for (size_t i = 0; i < gm.laserLittleBulletManager.size(); ++i)
    if (gm.laserLittleBulletManager[i] == nullptr) return static_cast<int32_t>(i);
  return -1;
}

void Fire(LaserLittleBatteryManager& battery) {
  GameManager* gm = battery.gm;
  if (gm == nullptr || gm->laserLittleBulletTemplate == nullptr) return;
  // Both the number and the slots are checked before anything is instantiated, so giving up here
  // leaves nothing to undo.
  if (gm->laserLittleBulletNum >= GameManager::LASER_LITTLE_BULLET_MAX) return;
  const int32_t slot = FirstFreeBeamSlot(*gm);
  if (slot < 0) return;
  eng::World& world = *battery.gameObject().world();
  eng::GameObject& obj = world.Instantiate(*gm->laserLittleBulletTemplate);
  LaserLittleBulletManager* beam = obj.GetComponent<LaserLittleBulletManager>();
  // A template without the beam component would leave a stray object in the world, so the new
  // object is destroyed again.
  if (beam == nullptr) {
    world.Destroy(obj);
    return;
  }
  const BeamMount m = MountOf(battery);
  obj.transform.rotation = m.turn;
  beam->moveState = m.way;
  beam->HITSPACE_UP = m.up;
  beam->HITSPACE_DOWN = m.down;
  beam->HITSPACE_LEFT = m.left;
  beam->HITSPACE_RIGHT = m.right;
  // A floor battery at (100, 50) puts its beam at (100, 53), going up.
  beam->SetPosition(battery.posX() + m.dx, battery.posY() + m.dy, 0.0f);
  beam->gm = gm;
  beam->type = ManagerBase::TYPE::ENEMY_ATTACK;
  beam->subType = SUB_TYPE::ENEMY_ATTACK_LASER_LITTLE_BULLET;
  if (beam->sprite != nullptr) {
    beam->sprite->sprite = beam->sprites[0];
    if (m.ownSortingOrder) beam->sprite->sortingOrder = VER_TWO_BEAM_SORTING_ORDER;
  }
  beam->index = slot;
  // The beam looks at the battery through this handle every step and ends when the battery is gone
  // or has breakFlag set.
  beam->laserLittleBatteryManagerRoot = eng::Handle<LaserLittleBatteryManager>(&battery);
  beam->weight = 0.0f;
  // The glow is optional: without it the beam still traces and kills, and only the placing of the
  // tip is skipped.
  if (gm->laserLittleHitEffectTemplate != nullptr) {
    eng::GameObject& tip = world.Instantiate(*gm->laserLittleHitEffectTemplate);
    tip.transform.x = beam->posX();
    tip.transform.y = beam->posY();
    if (auto* effect = tip.GetComponent<LaserLittleHitEffectManager>()) {
      effect->laserLittleBulletManagerRoot = eng::Handle<LaserLittleBulletManager>(beam);
      beam->laserLittleHitEffectManager = eng::Handle<LaserLittleHitEffectManager>(effect);
    }
  }
  // The array, the list and the number must change together: the slot search reads the array, the
  // limit reads the number.
  gm->laserLittleBulletManager[static_cast<size_t>(slot)] = beam;
  gm->laserLittleBulletManagerList.push_back(beam);
  gm->laserLittleBulletNum++;
}

void MainCalc(LaserLittleBatteryManager& battery) {
  // After a knock, count belongs to BreakCalc. Without this return it would rise twice a frame and
  // fire a new beam on passing 50 again.
  if (battery.breakFlag) return;
  // Once in its life: a battery that finds no room for its beam at frame 50 stays dark.
  if (battery.count == FIRE_COUNT) Fire(battery);
  battery.count++;
}

void BreakCalc(LaserLittleBatteryManager& battery, int32_t listIndex) {
  if (battery.state != ManagerBase::STATE::LASER_LITTLE_BATTERY_BREAK) return;
  // breakTurn holds the player's facing, so a player facing left sends the battery left.
  const float side = battery.breakTurn ? -KNOCK_SPEED : KNOCK_SPEED;
  battery.SetPosition(battery.posX() + side, battery.posY() + KNOCK_SPEED, battery.posZ());
  battery.count++;
  // Its box left the grid when it was knocked off.
  if (battery.count >= KNOCK_FRAMES) Common::DestroyProcess(&battery, listIndex, false);
}

// Picks the image and, for ceiling and floor mountings, also mirrors the object, since those have
// one image for both directions. Wall mountings have two: 1 when the player faces the way the beam
// runs, 2 when he faces against it. The second version does the same with images 0 and 1.
eng::ImageId BrokenImage(LaserLittleBatteryManager& battery, bool playerTurn) {
  eng::Transform& t = battery.gameObject().transform;
  if (battery.subType == SUB_TYPE::LASER_LITTLE_BATTERY_VER_TWO)
    return battery.spritesBreak2[battery.turn == playerTurn ? 0 : 1];
  switch (battery.positionType) {
    case POSITION_TYPE::TOP:
      t.scaleX = playerTurn ? -1.0f : 1.0f;
      return battery.spritesBreak[0];
    case POSITION_TYPE::LEFT: return battery.spritesBreak[playerTurn ? 2 : 1];
    case POSITION_TYPE::RIGHT: return battery.spritesBreak[playerTurn ? 1 : 2];
    default:
      if (!playerTurn) t.scaleX = -1.0f;
      return battery.spritesBreak[0];
  }
}

eng::SpriteSet Set(const std::string& owner, const std::string& field) {
  return eng::services().assets.Sprites(owner + "." + field);
}

}  // namespace

// BreakCalc comes last because it may destroy the battery, which must not be touched afterwards.
void laserLittleBatteryCalc(LaserLittleBatteryManager& battery, int32_t listIndex) {
  MainCalc(battery);
  BreakCalc(battery, listIndex);
}

// Setting breakFlag puts out the beam at its own next step, while the battery itself flies on
// until BreakCalc removes it.
void BreakLaserLittleBattery(LaserLittleBatteryManager& battery, bool playerTurn) {
  battery.breakFlag = true;
  SoundManager::Play(battery.breakSE);
  MakeBreakMachineEffect(battery.gm, battery.posX(), battery.posY());
  battery.breakTurn = playerTurn;
  battery.state = ManagerBase::STATE::LASER_LITTLE_BATTERY_BREAK;
  // Called even when there is no sprite, because it may also set the object's scaleX.
  const eng::ImageId broken = BrokenImage(battery, playerTurn);
  if (battery.sprite != nullptr) battery.sprite->sprite = broken;
  // Not solid from this moment on.
  Util::UpdateMapPassMBclear_Fix(&battery);
  if (battery.sprite != nullptr) battery.sprite->sortingOrder = KNOCKED_SORTING_ORDER;
  // BreakCalc measures the flight from here. A battery punched at count 300 would otherwise be
  // destroyed on its first flight step, as 300 is already past 120.
  battery.count = 0;
}

// Takes any object: null, or one without the small battery component, is ignored.
void KnockLaserLittleBattery(ManagerBase* battery, bool turn) {
  if (battery == nullptr) return;
  if (auto* small = battery->gameObject().GetComponent<LaserLittleBatteryManager>()) BreakLaserLittleBattery(*small, turn);
}

void DefineLaserLittleTemplates(eng::Templates& templates) {
  // A template already defined under the name is kept, so calling this again changes nothing.
  if (templates.Find("laserLittleHitEffectTemplate") == nullptr)
    templates.Define("laserLittleHitEffectTemplate", [](eng::GameObject& o) {
      // The renderer is added first so that it is there when the manager's Awake looks for it.
      o.AddComponent<eng::SpriteRenderer>().SetLayer("Effect");
      o.AddComponent<LaserLittleHitEffectManager>().sprites = Set("laserLittleHitEffect", "sprites");
    });
  if (templates.Find("breakMachineEffectTemplate") == nullptr)
    templates.Define("breakMachineEffectTemplate", [](eng::GameObject& o) {
      o.AddComponent<eng::SpriteRenderer>().SetLayer("Effect");
      o.AddComponent<BreakMachineEffectManager>().sprites = Set("breakMachineEffect", "sprites");
    });
}

/*
 * Counts unpaused frames and, on each multiple of SPAWN_EVERY, tries to add one battery to the
 * stage. Update checks the counts and the spawn square, then MakeBattery clones the template, sets
 * the clone up and records it in the shared GameManager. The slot array, the list and the two
 * counters there describe the same battery, so a change to one of them needs the others to follow.
 */
#include "scene/all_stage_clear_manager.hpp"

#include "services/sound_manager.hpp"
#include "world/game_manager.hpp"
#include "world/util.hpp"

namespace {
using TYPE = ManagerBase::TYPE;
using SUB_TYPE = ManagerBase::SUB_TYPE;
using MOVE_STATE = ManagerBase::MOVE_STATE;

// The spawn square, just below the screen's bottom right, and the battery's place in it.
constexpr float SQUARE_LEFT = 544.0f;
constexpr float SQUARE_TOP = -434.0f;
constexpr float SQUARE_RIGHT = 575.0f;
constexpr float SQUARE_BOTTOM = -465.0f;
constexpr float SPAWN_X = 560.0f;
constexpr float SPAWN_Y = -450.0f;
constexpr float UP = 2.0f;
constexpr float PUSH_POWER = 999.0f;
// How far the battery may ride from where it starts, in units.
constexpr float LIMIT_VERTICAL = 360.0f;
constexpr float LIMIT_HORIZONTAL = 640.0f;

int32_t FirstFreeSlot(const GameManager& gm) {
  for (size_t i = 0; i < gm.laserBigBatteryManager.size(); ++i)
    if (gm.laserBigBatteryManager[i] == nullptr) return static_cast<int32_t>(i);
  return -1;
}
}  // namespace

void AllStageClearManager::Update() {
  if (GameManager::pause || gm == nullptr) return;
  // The count starts at 0, so the first running frame can already spawn. A refused attempt is not
  // retried on the next frame: the count still moves on, and the next chance comes at 96, then
  // 192.
  if (count % SPAWN_EVERY == 0 && gm->dynamiteNum >= 1 && gm->laserBigBatteryNum < GameManager::LASER_BIG_BATTERY_MAX &&
      !Util::CheckHitRange_FixObjectPlayer(SQUARE_LEFT, SQUARE_TOP, SQUARE_RIGHT, SQUARE_BOTTOM, -1))
    MakeBattery();
  count++;
}

void AllStageClearManager::MakeBattery() {
  const int32_t slot = FirstFreeSlot(*gm);
  // Both checks come before Instantiate, so a full slot array or a missing template leaves no
  // object behind.
  if (slot < 0 || gm->laserBigBatteryTemplate == nullptr) return;
  eng::GameObject& obj = gameObject().world()->Instantiate(*gm->laserBigBatteryTemplate);
  auto* battery = obj.GetComponent<LaserBigBatteryManager>();
  if (battery == nullptr) {
    gameObject().world()->Destroy(obj);
    return;
  }
  battery->SetPosition(SPAWN_X, SPAWN_Y, 0.0f);
  if (battery->sprite != nullptr) {
    battery->sprite->flipX = true;
    battery->sprite->sprite = battery->sprites[0];
  }
  battery->gm = gm;
  battery->gravity = gm->gravity;
  battery->type = TYPE::LASER_BIG_BATTERY;
  battery->subType = SUB_TYPE::LASER_BIG_BATTERY_BONUS;
  battery->moveState = MOVE_STATE::UP;
  // The slot fixes the identity: slot 3 gets the base ID plus 3 and index 3, so batteries in
  // different slots never share an ID.
  battery->ID = GameManager::LASER_BIG_BATTERY_ID_BASE + slot;
  battery->index = slot;
  battery->turn = true;
  battery->dir = 1.0f;
  battery->liftFlag = true;
  battery->liftDir = UP;
  battery->pushPower = PUSH_POWER;
  battery->neutralX = SPAWN_X;
  battery->neutralY = SPAWN_Y;
  battery->limitUp = LIMIT_VERTICAL;
  battery->limitDown = LIMIT_VERTICAL;
  battery->limitLeft = LIMIT_HORIZONTAL;
  battery->limitRight = LIMIT_HORIZONTAL;
  battery->spritesDebrisSet = battery->spritesDebris;
  battery->breakSE = SoundManager::sounds.breakIronSE;
  battery->SetChargeStart();
  gm->laserBigBatteryManager[static_cast<size_t>(slot)] = battery;
  gm->laserBigBatteryManagerList.push_back(battery);
  Util::UpdateMapPassMB_Fix(battery, -1);
  gm->laserBigBatteryNum++;
  gm->liftNum++;
}

void MakeBonusBatterySpawner(eng::World& world, GameManager& gm) {
  world.Create("AllStageClearManager").AddComponent<AllStageClearManager>().gm = &gm;
}

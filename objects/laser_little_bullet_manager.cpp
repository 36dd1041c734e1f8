/*
 * Measures a thin beam afresh each step and fits its box, drawing and tip glow to the result.
 * While the battery holds, MainCalc probes outwards one unit at a time, tests the player at the
 * stopping point and then sets the length. Once the battery is broken or gone, BreakCalc destroys
 * the beam instead, and the glow notices through its handle and removes itself.
 */
#include "objects/laser_little_bullet_manager.hpp"

#include "engine/world.hpp"
#include "objects/laser_beam_trace.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/stage_scene_link.hpp"
#include "world/util.hpp"

namespace {

using MOVE_STATE = ManagerBase::MOVE_STATE;

// A broken battery still exists during its flight, so breakFlag is tested as well as the handle.
bool BatteryHolds(const LaserLittleBulletManager& bullet) {
  const LaserLittleBatteryManager* battery = bullet.laserLittleBatteryManagerRoot.get();
  return battery != nullptr && !battery->breakFlag;
}

// Distance of the first unit line with an edge point on something, or one past the limit.
float Trace(const LaserLittleBulletManager& bullet) {
  float length = 0.0f;
  while (true) {
    length += 1.0f;
    // With nothing in the way the result is the limit plus one, which MainCalc's subtraction
    // brings back to exactly the limit.
    if (length > static_cast<float>(LaserLittleBulletManager::LASER_DISTANCE_LIMIT)) break;
    const laser::EdgePoints p = laser::BeamEdgePoints(bullet, length);
    if (Util::CheckHitPoint_FixObjectPlayer(p.x1, p.y1, -1) || Util::CheckHitPoint_FixObjectPlayer(p.x2, p.y2, -1))
      break;
  }
  return length;
}

// Only a tip that meets the player and nothing solid kills.
void CheckPlayerAtTip(const LaserLittleBulletManager& bullet, float tip) {
  const laser::EdgePoints p = laser::BeamEdgePoints(bullet, tip);
  const bool solid = Util::CheckHitPoint_FixObject(p.x1, p.y1, -1) || Util::CheckHitPoint_FixObject(p.x2, p.y2, -1);
  const bool player = Util::CheckHitPoint_Player(p.x1, p.y1, -1) || Util::CheckHitPoint_Player(p.x2, p.y2, -1);
  // A wall at one edge point shields a player at the other.
  if (solid || !player) return;
  GameManager* gm = bullet.gm;
  if (gm == nullptr || gm->playerManager == nullptr || gm->sceneLink == nullptr) return;
  // The beam may rest on the player for many frames; a miss already under way is not started
  // again.
  if (gm->playerManager->state == ManagerBase::STATE::PLAYER_MISS) return;
  gm->sceneLink->PlayerMiss();
}

// For a beam at (100, 50) of length 30 the glow goes to (130, 49) right, (69, 50) left, (100, 80)
// up and (99, 19) down.
void PlaceTip(const LaserLittleBulletManager& bullet, float length) {
  LaserLittleHitEffectManager* tip = bullet.laserLittleHitEffectManager.get();
  if (tip == nullptr) return;
  const float x = bullet.posX();
  const float y = bullet.posY();
  float tx = x + length;
  float ty = y - 1.0f;
  switch (bullet.moveState) {
    case MOVE_STATE::UP: tx = x; ty = y + length; break;
    case MOVE_STATE::DOWN: tx = x - 1.0f; ty = y - length - 1.0f; break;
    case MOVE_STATE::LEFT: tx = x - length - 1.0f; ty = y; break;
    default: break;
  }
  eng::Transform& t = tip->gameObject().transform;
  t.x = tx;
  t.y = ty;
  t.z = 0.0f;
}

void MainCalc(LaserLittleBulletManager& bullet) {
  if (!BatteryHolds(bullet)) return;
  // The length stays 0 through both the trace and the player test, which needs the unshortened tip
  // distance.
  laser::SetBeamLength(bullet, 0.0f);
  const float tip = Trace(bullet);
  CheckPlayerAtTip(bullet, tip);
  // Just short of what stopped it.
  const float length = tip - 1.0f;
  laser::SetBeamLength(bullet, length);
  // The object is rotated to its way, so scaleX stretches it along the beam in all four
  // directions. A tip at 31 gives 30; one at 1 gives 0.
  bullet.gameObject().transform.scaleX = length;
  PlaceTip(bullet, length);
  bullet.count++;
}

void BreakCalc(LaserLittleBulletManager& bullet, int32_t listIndex) {
  if (BatteryHolds(bullet)) return;
  Common::DestroyProcess(&bullet, listIndex, false);
}

}  // namespace

void laserLittleBulletCalc(LaserLittleBulletManager& bullet, int32_t listIndex) {
  MainCalc(bullet);
  BreakCalc(bullet, listIndex);
}

void LaserLittleHitEffectManager::Awake() { sprite = gameObject().GetComponent<eng::SpriteRenderer>(); }

void LaserLittleHitEffectManager::Update() {
  // A pause also delays the removal below.
  if (GameManager::pause) return;
  Common::BasicAnimationRepeatShowProcess(count, animSpeed, spriteNum, sprites, sprite);
  count++;
  if (!laserLittleBulletManagerRoot.alive()) gameObject().world()->Destroy(gameObject());
}

/*
 * Runs a big beam from its first frame to its removal. MainCalc puts the beam at its battery's
 * mouth, traces how far it reaches and stores that length as a hit space; the push, the picture,
 * the parts and the test against the player all build on it, so the trace must come first. Once
 * the battery leaves the SHOT phase, countLaserEnd counts the closing frames until BreakCalc
 * removes beam, body and base. The tip runs in its own Update and goes when its beam is gone.
 */
#include "objects/laser_big_bullet_manager.hpp"

#include <algorithm>

#include "engine/world.hpp"
#include "objects/laser_beam_trace.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/stage_scene_link.hpp"
#include "world/util.hpp"

namespace {

using CHARGE_STATE = LaserBigBatteryManager::CHARGE_STATE;
using TYPE = ManagerBase::TYPE;
using SUB_TYPE = ManagerBase::SUB_TYPE;

// From the battery's centre to its mouth, where the beam starts.
constexpr float MOUTH = 16.0f;
// After the shot the tip shrinks by this much a frame, and the beam lingers this long.
constexpr float TIP_SHRINK = 0.15f;
constexpr int32_t LINGER_FRAMES = 7;
// Frames of the shot's first two images on body and base before they loop.
constexpr int32_t START_IMAGE_TWO = 2;
constexpr int32_t LOOP_FROM = 4;
constexpr int32_t END_IMAGE_TWO = 3;

// Turns the dir code into a unit step: -1 left, 1 right, 0 down, 2 up. For these four codes one of
// StepX and StepY is zero.
float StepX(float dir) { return dir == -1.0f ? -1.0f : dir == 1.0f ? 1.0f : 0.0f; }
float StepY(float dir) { return dir == 0.0f ? -1.0f : dir == 2.0f ? 1.0f : 0.0f; }

void ShowStartEnd(LaserBigBulletManager& bullet, int32_t image) {
  if (LaserBigBulletLaserMainManager* body = bullet.laserBigBulletLaserMainManager.get())
    if (body->sprite != nullptr) body->sprite->sprite = body->spritesStartEnd[image];
  if (LaserBigBulletRootManager* base = bullet.laserBigBulletRootManager.get())
    if (base->sprite != nullptr) base->sprite->sprite = base->spritesStartEnd[image];
}

void ShotImages(LaserBigBulletManager& bullet, const LaserBigBatteryManager& battery) {
  if (battery.chargeState == CHARGE_STATE::SHOT) {
    // Opening shows image 0 on frame 0 and image 1 on frame 2, then loops from frame 4. Closing
    // goes back the same way: image 1 at once, image 0 at countLaserEnd 3.
    if (bullet.count == 0) {
      ShowStartEnd(bullet, 0);
    } else if (bullet.count == START_IMAGE_TWO) {
      ShowStartEnd(bullet, 1);
    } else if (bullet.count >= LOOP_FROM) {
      if (LaserBigBulletLaserMainManager* body = bullet.laserBigBulletLaserMainManager.get())
        body->ShotAnimation(bullet.animSpeed);
      if (LaserBigBulletRootManager* base = bullet.laserBigBulletRootManager.get()) base->ShotAnimation(bullet.animSpeed);
    }
    return;
  }
  // The shot is over: the beam closes and its tip shrinks away.
  if (bullet.countLaserEnd == 0) ShowStartEnd(bullet, 1);
  else if (bullet.countLaserEnd == END_IMAGE_TWO) ShowStartEnd(bullet, 0);
  if (LaserBigHitEffectManager* tip = bullet.laserBigHitEffectManager.get()) {
    eng::Transform& t = tip->gameObject().transform;
    // From a scale of 1, six frames leave 0.1. The mask takes the same scale so that its cut stays
    // as large as the tip.
    t.scaleX -= TIP_SHRINK;
    t.scaleY -= TIP_SHRINK;
    if (MaskManager* mask = tip->maskManager.get()) {
      mask->gameObject().transform.scaleX = t.scaleX;
      mask->gameObject().transform.scaleY = t.scaleY;
    }
  }
  bullet.countLaserEnd++;
}

// A plain vase in the way shatters and lets the beam through.
void CheckHitVase(float x, float y, bool& hit) {
  ManagerBase* mb = Util::GetHitPointObject_Object(x, y, -1);
  if (mb == nullptr || mb->type != TYPE::BOX || mb->subType != SUB_TYPE::BOX_VASE) return;
  mb->BreakObj(true);
  // Clearing the hit lets the trace go on past the vase in the same frame.
  hit = false;
}

// Both edges are tested even if the first is blocked, so a vase at one edge shatters while a wall
// stops the other.
void CheckLaserHit(bool& hit1, bool& hit2, float x1, float y1, float x2, float y2) {
  hit1 = Util::CheckHitPoint_FixObject(x1, y1, -1);
  if (hit1) CheckHitVase(x1, y1, hit1);
  hit2 = Util::CheckHitPoint_FixObject(x2, y2, -1);
  if (hit2) CheckHitVase(x2, y2, hit2);
}

float Trace(LaserBigBulletManager& bullet) {
  // The edge points depend on the hit spaces across the beam, not on the one along it, so clearing
  // the length doesn't shift them.
  laser::SetBeamLength(bullet, 0.0f);
  float length = 0.0f;
  while (true) {
    length += 1.0f;
    if (length > static_cast<float>(LaserBigBulletManager::LASER_DISTANCE_LIMIT)) break;
    const laser::EdgePoints p = laser::BeamEdgePoints(bullet, length);
    bool hit1 = false;
    bool hit2 = false;
    CheckLaserHit(hit1, hit2, p.x1, p.y1, p.x2, p.y2);
    if (hit1 || hit2) break;
  }
  // The last free unit: a hit at 10 gives 9, a hit at 1 gives 0, and no hit at all gives
  // LASER_DISTANCE_LIMIT.
  return length - 1.0f;
}

void AddPush(ManagerBase* mb, float dir, float speed) {
  float* side = dir == -1.0f ? &mb->laserPushSpeedLeft
              : dir == 1.0f  ? &mb->laserPushSpeedRight
              : dir == 0.0f  ? &mb->laserPushSpeedDown
              : dir == 2.0f  ? &mb->laserPushSpeedUp
                             : nullptr;
  // The push adds up from frame to frame to a fixed maximum. A dir outside the four codes pushes
  // nothing.
  if (side != nullptr) *side = std::min(*side + speed, LASER_BIG_PUSH_SPEED_MAX);
}

// What touches the tip is pushed on, harder the longer it is held there.
void LaserPushCalc(LaserBigBulletManager& bullet) {
  // Looks from the beam's end, so the hit space must already hold this frame's length.
  const Util::ObjectList touching = Util::GetHitMBdirObjectList_Object(&bullet, bullet.dir, -1);
  for (ManagerBase* mb : touching) {
    ManagerBase* partner = PunchingPartner(mb);
    AddPush(mb, bullet.dir, bullet.pushSpeed);
    // A partner gets the same push as the object that touches the tip.
    if (partner != nullptr) AddPush(partner, bullet.dir, bullet.pushSpeed);
    mb->laserPushPutOnFlag = false;
    if (partner != nullptr) partner->laserPushPutOnFlag = false;
  }
}

void DisplayLaserBig(LaserBigBulletManager& bullet, float hitSpace) {
  // A beam shorter than laserBigStartPosition would give the body a negative scaleX, so body and
  // base are made invisible instead.
  const uint8_t alpha = hitSpace >= bullet.laserBigStartPosition ? 255 : 0;
  const eng::Color color{255, 255, 255, alpha};
  if (LaserBigBulletLaserMainManager* body = bullet.laserBigBulletLaserMainManager.get())
    if (body->sprite != nullptr) body->sprite->color = color;
  if (LaserBigBulletRootManager* base = bullet.laserBigBulletRootManager.get())
    if (base->sprite != nullptr) base->sprite->color = color;
}

// The body's start is measured from the battery, the tip from the beam's own origin at the mouth.
// With laserBigStartPosition 4 and length 50 the body starts 20 units out with scaleX 46, and the
// tip stands at 16 + 50 = 66. Length is scaleX in every direction because the body itself is
// turned.
void PlaceParts(LaserBigBulletManager& bullet, const LaserBigBatteryManager& battery, float length) {
  const float sx = StepX(bullet.dir);
  const float sy = StepY(bullet.dir);
  const float start = MOUTH + bullet.laserBigStartPosition;
  const float bodyX = battery.posX() + sx * start;
  const float bodyY = battery.posY() + sy * start;
  if (LaserBigBulletLaserMainManager* body = bullet.laserBigBulletLaserMainManager.get()) {
    body->gameObject().transform.x = bodyX;
    body->gameObject().transform.y = bodyY;
    body->gameObject().transform.scaleX = length - bullet.laserBigStartPosition;
  }
  if (LaserBigBulletRootManager* base = bullet.laserBigBulletRootManager.get()) {
    base->gameObject().transform.x = bodyX;
    base->gameObject().transform.y = bodyY;
  }
  if (LaserBigHitEffectManager* tip = bullet.laserBigHitEffectManager.get()) {
    eng::Transform& t = tip->gameObject().transform;
    t.x = bullet.posX() + sx * length;
    t.y = bullet.posY() + sy * length;
    t.z = 0.0f;
    if (MaskManager* mask = tip->maskManager.get()) {
      mask->gameObject().transform.x = t.x;
      mask->gameObject().transform.y = t.y;
    }
  }
}

void MainCalc(LaserBigBulletManager& bullet) {
  const LaserBigBatteryManager* battery = bullet.laserBigBatteryManagerRoot.get();
  // With the battery gone nothing is updated, and BreakCalc removes the beam in the same frame.
  if (battery == nullptr) return;
  ShotImages(bullet, *battery);
  bullet.SetPosition(battery->posX() + StepX(bullet.dir) * MOUTH, battery->posY() + StepY(bullet.dir) * MOUTH,
                     bullet.posZ());
  const float length = Trace(bullet);
  laser::SetBeamLength(bullet, length);
  LaserPushCalc(bullet);
  DisplayLaserBig(bullet, length);
  PlaceParts(bullet, *battery, length);
  // The whole beam kills, however short.
  GameManager* gm = bullet.gm;
  // A player who has already missed is not reported again.
  if (gm != nullptr && gm->playerManager != nullptr && gm->sceneLink != nullptr &&
      gm->playerManager->state != ManagerBase::STATE::PLAYER_MISS && Util::CheckHitCol_MBtoPlayer(&bullet, nullptr))
    gm->sceneLink->PlayerMiss();
  bullet.count++;
}

void BreakCalc(LaserBigBulletManager& bullet, int32_t listIndex) {
  // Seven frames after the shot, or at once if the battery is gone. MainCalc has run before this,
  // so the beam still pushes and kills on its last frame.
  if (bullet.countLaserEnd != LINGER_FRAMES && bullet.laserBigBatteryManagerRoot.alive()) return;
  if (LaserBigBulletLaserMainManager* body = bullet.laserBigBulletLaserMainManager.get()) {
    // Blanked first, so that nothing shows should the object outlast this call.
    if (body->sprite != nullptr) body->sprite->sprite = eng::NO_IMAGE;
    body->gameObject().world()->Destroy(body->gameObject());
  }
  if (LaserBigBulletRootManager* base = bullet.laserBigBulletRootManager.get()) {
    if (base->sprite != nullptr) base->sprite->sprite = eng::NO_IMAGE;
    base->gameObject().world()->Destroy(base->gameObject());
  }
  // Comes last because the handles to body and base are read from the beam.
  Common::DestroyProcess(&bullet, listIndex, false);
}

}  // namespace

void LaserBigBulletCalc(LaserBigBulletManager& bullet, int32_t listIndex) {
  MainCalc(bullet);
  BreakCalc(bullet, listIndex);
}

void LaserBigBulletRootManager::Awake() { sprite = gameObject().GetComponent<eng::SpriteRenderer>(); }

void LaserBigBulletRootManager::ShotAnimation(int32_t animSpeed) {
  Common::BasicAnimationRepeatShowProcess(count, animSpeed, spriteNum, sprites, sprite);
  // Counts just the looping frames, apart from the beam's own count.
  count++;
}

void LaserBigHitEffectManager::Awake() { sprite = gameObject().GetComponent<eng::SpriteRenderer>(); }

void LaserBigHitEffectManager::Update() {
  if (GameManager::pause) return;
  // The first test keeps a zero animSpeed from dividing by zero.
  if (animSpeed > 0 && count % animSpeed == 0) {
    if (sprites.size() > 0) {
      if (sprite != nullptr) sprite->sprite = sprites[spriteNum % sprites.size()];
      spriteNum++;
    }
    MaskManager* mask = maskManager.get();
    if (mask != nullptr && mask->spritesLaserBigHitEffectMask.size() > 0) {
      if (mask->spriteMask != nullptr)
        mask->spriteMask->sprite = mask->spritesLaserBigHitEffectMask[spriteNumMask % mask->spritesLaserBigHitEffectMask.size()];
      // The mask has its own image number, so its set may differ in length from the tip's.
      spriteNumMask++;
    }
  }
  count++;
  if (!laserBigBulletManagerRoot.alive()) gameObject().world()->Destroy(gameObject());
}

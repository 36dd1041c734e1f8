/*
 * Runs a blast over a diamond of chips and plays the explosion effect that sets off the normal
 * one. BlastAt looks up the objects in each chip and passes them to Blast::Hit, which picks the
 * treatment by type; most end in End, where the normal and simplified blasts part. The effect's
 * Update drives images, camera shake and blast from one counter. Objects made of several parts are
 * handled through the scene link, so that a hit on one part reaches the rest.
 */
#include "objects/explosion_effect_manager.hpp"

#include <cstdlib>

#include "engine/services.hpp"
#include "objects/break_machine_effect_manager.hpp"
#include "objects/dynamite_manager.hpp"
#include "objects/laser_big_battery_manager.hpp"
#include "objects/punching_box_manager.hpp"
#include "objects/transform_box_manager.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/stage_scene_link.hpp"
#include "world/util.hpp"

namespace {
using TYPE = ManagerBase::TYPE;
using SUB_TYPE = ManagerBase::SUB_TYPE;

// The diamond's reach, in chips, and the chip's half-size in units.
constexpr int32_t BLAST_REACH = 4;
constexpr float CHIP = 32.0f;
constexpr float HALF_CHIP = 16.0f;

// What a blast does to one object. `simplified` removes where the normal blast breaks.
class Blast {
 public:
  Blast(GameManager* gm, bool simplified, const eng::SpriteRenderer* explosion)
      : gm_(gm), link_(gm != nullptr ? gm->sceneLink : nullptr), simplified_(simplified), explosion_(explosion) {}

  void Cell(float left, float top, float right, float bottom, int32_t ownID) {
    // The list is taken before anything is hit, so it can still hold objects that an earlier hit
    // has removed.
    const Util::ObjectList found =
        Util::GetHitRangeObjectList_FixObjectTrapBObjBFloorPlayer(left, top, right, bottom, ownID);
    for (ManagerBase* mb : found) {
      // Broken already by an earlier object of the list (a transform box through its arm).
      if (mb->gameObject().destroyPending()) continue;
      if (Duplicate(mb, found)) continue;
      Hit(mb);
    }
    // gm_ is used unchecked, which relies on BlastAt returning early for null. A single item
    // touched takes all the stage's items with it.
    if (gm_->stageBonus && gm_->stageItemNum >= 1 &&
        Util::CheckHitCol_RangeToStageItem(left, top, right, bottom, nullptr))
      RemoveStageItems();
  }

 private:
  bool Duplicate(ManagerBase* mb, const Util::ObjectList& list) const {
    // Without a scene link nothing counts as a duplicate, and each part found is hit by itself.
    if (link_ != nullptr)
      return link_->CheckPunchingBoxDuplicateHit(mb, list) || link_->CheckTransformDuplicateHit(mb, list);
    return false;
  }

  // The shared break without a sound, or the quiet removal.
  void End(ManagerBase* mb) const {
    if (simplified_) {
      Common::DestroyProcess(mb, -1, true);
    } else {
      mb->BreakObj(false);
    }
  }

  void Hit(ManagerBase* mb) {
    switch (mb->type) {
      case TYPE::BOX:
        if (mb->subType == SUB_TYPE::BOX_MAKE && !simplified_ && link_ != nullptr) {
          link_->BreakBoxMake(mb);
        } else {
          End(mb);
        }
        break;
      case TYPE::FLOAT_FLOOR:
        // The edge check has to see the floor before End takes it away.
        if (link_ != nullptr) link_->CheckFloatFloorEdge(mb);
        End(mb);
        break;
      case TYPE::LASER_BIG_BATTERY:
        if (!simplified_) MakeBreakMachineEffect(gm_, mb->posX(), mb->posY());
        DestroyLaserBigChargeEffect(mb);
        End(mb);
        break;
      case TYPE::PUNCHING_BOX: {
        auto* box = static_cast<PunchingBoxManager*>(mb);
        // The arm is a separate object, so it is ended along with its box. The debris set is
        // swapped before End so that the break finds it.
        if (PunchingBoxManager* arm = box->punchingBoxManager.get()) End(arm);
        if (!simplified_ && box->breakPunchingBoxManager) box->spritesDebrisSet = box->spritesDebrisRoot;
        End(box);
        break;
      }
      case TYPE::PUNCHING_BOX_PUNCH: {
        auto* arm = static_cast<PunchingBoxManager*>(mb);
        // Here the box survives its arm. It is marked and its handle cleared first, so that it no
        // longer refers to the arm being ended.
        if (PunchingBoxManager* box = arm->punchingBoxManager.get()) {
          MarkArmBroken(box);
          box->punchingBoxManager.reset();
        }
        End(arm);
        break;
      }
      case TYPE::TRANSFORM_BOX:
      case TYPE::TRANSFORM_BOX_MOVE:
        // Whichever part was hit, the whole transform box is broken from its root; without a root
        // or link only the part found goes.
        if (ManagerBase* root = TransformRootOf(mb); root != nullptr && link_ != nullptr) {
          link_->TransformBoxBreakProcess(root, simplified_, simplified_);
        } else {
          End(mb);
        }
        break;
      case TYPE::DYNAMITE: InduceExplosion(mb); break;
      case TYPE::PLAYER:
        // The player caught is shown over the explosion.
        if (!simplified_ && explosion_ != nullptr && mb->sprite != nullptr) {
          mb->sprite->sortingLayer = explosion_->sortingLayer;
          mb->sprite->sortingOrder = explosion_->sortingOrder + 1;
        }
        if (link_ != nullptr) link_->PlayerMiss();
        break;
      default: End(mb); break;
    }
  }

  void RemoveStageItems() {
    std::vector<StageItemManager*>& items = gm_->stageItemManagerList;
    // Walks from the end because a removal can shorten the list: with three items the indices are
    // 2, 1, 0. The size is tested again in case one removal took out more than one item.
    for (int32_t i = static_cast<int32_t>(items.size()) - 1; i >= 0; --i) {
      if (static_cast<size_t>(i) >= items.size()) continue;
      Common::DestroyProcess(items[static_cast<size_t>(i)], i, true);
    }
  }

  GameManager* gm_;
  StageSceneLink* link_;
  bool simplified_;
  const eng::SpriteRenderer* explosion_;
};
}  // namespace

void BlastAt(GameManager* gm, float x, float y, int32_t ownID, bool simplified, const eng::SpriteRenderer* explosion) {
  if (gm == nullptr) return;
  Blast blast(gm, simplified, explosion);
  for (int32_t r = -BLAST_REACH; r <= BLAST_REACH; ++r) {
    // The reach shrinks by one chip for each row away from the middle: one chip at r = -4, nine at
    // r = 0, one again at r = 4.
    const int32_t reach = BLAST_REACH - std::abs(r);
    for (int32_t c = -reach; c <= reach; ++c) {
      const float dx = CHIP * static_cast<float>(c);
      const float dy = CHIP * static_cast<float>(r);
      // Top is the larger y. Right and bottom stop one unit short so that neighbouring chips share
      // no edge: with x = 100, the chip at c = 1 covers 116 to 147 and the next starts at 148.
      blast.Cell(x - HALF_CHIP + dx, y + HALF_CHIP + dy, x + HALF_CHIP - 1.0f + dx, y - HALF_CHIP + 1.0f + dy, ownID);
    }
  }
}

void ExplosionEffectManager::Update() {
  if (GameManager::pause) return;
  if (count == 0) mainCamera = &gameObject().world()->camera();
  if (animSpeed > 0 && count % animSpeed == 0) {
    // Reached one image interval after the last image: ten images at animSpeed 2 end the effect at
    // count 20, still within the shake. The camera test includes count 30 itself, because this
    // return skips the reset further down.
    if (spriteNum >= sprites.size()) {
      if (sprite != nullptr) sprite->sprite = eng::NO_IMAGE;
      // However few its images, the effect does not leave the camera shaken.
      if (count <= SHAKE_END_COUNT) PutCameraBack();
      gameObject().world()->Destroy(gameObject());
      return;
    }
    if (sprite != nullptr) sprite->sprite = sprites[spriteNum];
    spriteNum++;
  }
  // The effect must live this long for the blast to happen, which at animSpeed 2 takes at least
  // five images.
  if (count == BLAST_COUNT) AttackHitSpaceProcess();
  if (count < SHAKE_END_COUNT) {
    if (mainCamera != nullptr) {
      eng::Random& random = eng::services().random;
      const float a = random.Range(-explosionRange, explosionRange);
      const float b = random.Range(-explosionRange, explosionRange);
      // Offsets are taken from the fixed camera position, not the current one, so the shake stays
      // within explosionRange and does not drift.
      mainCamera->x = GameManager::CAMERA_X + a;
      mainCamera->y = GameManager::CAMERA_Y + b;
    }
  } else if (count == SHAKE_END_COUNT) {
    PutCameraBack();
  }
  count++;
}

void ExplosionEffectManager::AttackHitSpaceProcess() {
  const eng::Transform& t = gameObject().transform;
  // Passes -1 instead of a dynamite's ID, and its own sprite so that a caught player can be drawn
  // above it.
  BlastAt(gm, t.x, t.y, -1, false, sprite);
}

void ExplosionEffectManager::PutCameraBack() {
  if (mainCamera == nullptr) return;
  mainCamera->x = GameManager::CAMERA_X;
  mainCamera->y = GameManager::CAMERA_Y;
}

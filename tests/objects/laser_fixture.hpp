#pragma once
// A tiny stage for lasers: the world fixture's registry with the game's own laser templates,
// a stand-in scene that records misses, and the laser part of the stage's ordered step.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "objects/laser_big_battery_manager.hpp"
#include "objects/laser_big_bullet_manager.hpp"
#include "objects/laser_little_battery_manager.hpp"
#include "objects/laser_little_bullet_manager.hpp"
#include "world/object_templates.hpp"
#include "world/stage_scene_link.hpp"
#include "world/world_fixture.hpp"

namespace lasertest {

using worldtest::MOVE_STATE;
using worldtest::STATE;
using worldtest::SUB_TYPE;
using worldtest::TYPE;
using CHARGE_STATE = LaserBigBatteryManager::CHARGE_STATE;
using POSITION_TYPE = ManagerBase::POSITION_TYPE;

// Counts the misses it is asked for and puts the player in its miss state, as the scene does.
class MissRecorder final : public StageSceneLink {
 public:
  explicit MissRecorder(GameManager*& gm) : gm_(gm) {}
  void PlayerMiss() override {
    ++misses;
    if (gm_->playerManager != nullptr) gm_->playerManager->state = ManagerBase::STATE::PLAYER_MISS;
  }
  void BreakBoxMake(ManagerBase*) override {}
  void CheckFloatFloorEdge(ManagerBase*) override {}
  void TransformBoxBreakProcess(ManagerBase*, bool, bool) override {}
  bool CheckPunchingBoxDuplicateHit(ManagerBase*, const std::vector<ManagerBase*>&) override { return false; }
  bool CheckTransformDuplicateHit(ManagerBase*, const std::vector<ManagerBase*>&) override { return false; }
  void MakeAddJackHammerEffect(float, float) override {}
  void OpenWindow(Window) override {}

  int misses = 0;

 private:
  GameManager*& gm_;
};

class LaserFixture : public worldtest::SoundFixture {
 protected:
  LaserFixture() : scene(gm) {
    for (const char* name : {"breakLaserLittleBatterySE", "breakIronSE"})
      services.assets.AddClip(eng::ClipInfo{name, "", 0.1f});
    // Eight charge images: five that loop while charging, three more as the shot starts.
    AddSet("laserBigChargeEffect.sprites", 8);
    AddSet("breakMachineEffect.sprites", 4);
    AddSet("laserLittleBattery.spritesBreak", 3);
    AddSet("laserLittleBattery.spritesBreak2", 2);
    DefineLaserLittleTemplates(world.templates());
    DefineLaserBigTemplates(world.templates());
    DefineObjectTemplates(world.templates());
    AssignObjectTemplates(*gm, world.templates());
    gm->sceneLink = &scene;
  }
  ~LaserFixture() override { gm->sceneLink = nullptr; }

  void AddSet(const std::string& name, int count) {
    std::vector<eng::ImageId> images;
    for (int i = 0; i < count; ++i)
      images.push_back(services.assets.AddImage({name + "/" + std::to_string(i), "", 8, 8, true}));
    services.assets.AddSet(name, images);
  }
  eng::ImageId Image(const std::string& set, int i) { return services.assets.Sprites(set)[i]; }

  LaserLittleBatteryManager& Little(float x, float y, POSITION_TYPE mount,
                                    SUB_TYPE sub = SUB_TYPE::LASER_LITTLE_BATTERY_VER_NORMAL, bool turn = false) {
    auto& b = Place<LaserLittleBatteryManager>("laserLittleBatteryTemplate", TYPE::LASER_LITTLE_BATTERY, x, y, sub);
    b.positionType = mount;
    b.turn = turn;
    // The mounted battery's box, as the builder gives it.
    struct Box {
      float up, down, left, right;
    } box{3, 16, 5, 6};
    if (sub == SUB_TYPE::LASER_LITTLE_BATTERY_VER_TWO) box = turn ? Box{3, 16, 16, 11} : Box{3, 16, 11, 16};
    else if (mount == POSITION_TYPE::TOP) box = {16, 3, 5, 6};
    else if (mount == POSITION_TYPE::RIGHT) box = {5, 6, 3, 16};
    else if (mount == POSITION_TYPE::LEFT) box = {5, 6, 16, 3};
    Util::UpdateMapPassMBclear_Fix(&b);
    b.HITSPACE_UP = box.up;
    b.HITSPACE_DOWN = box.down;
    b.HITSPACE_LEFT = box.left;
    b.HITSPACE_RIGHT = box.right;
    Util::UpdateMapPassMB_Fix(&b, -1);
    b.breakSE = services.assets.Clip("breakLaserLittleBatterySE");
    return b;
  }

  // A big battery with the template's timings, or those given; its marks derived.
  LaserBigBatteryManager& Big(float x, float y, float dir, SUB_TYPE sub = SUB_TYPE::LASER_BIG_BATTERY_LASER_H) {
    auto& b = Place<LaserBigBatteryManager>("laserBigBatteryTemplate", TYPE::LASER_BIG_BATTERY, x, y, sub);
    b.dir = dir;
    b.breakSE = services.assets.Clip("breakIronSE");
    b.SetChargeStart();
    return b;
  }

  PlayerManager& StandingPlayer(float x, float y) {
    PlayerManager& p = Player(x, y);
    Util::UpdateMapPassMBclear_Player(&p);
    p.HITSPACE_UP = 11.0f;
    p.HITSPACE_DOWN = 16.0f;
    p.HITSPACE_LEFT = 7.0f;
    p.HITSPACE_RIGHT = 7.0f;
    Util::UpdateMapPassMB_Player(&p, -1);
    return p;
  }

  template <class List, class Step>
  static void WalkBack(List& list, Step step) {
    for (int32_t i = static_cast<int32_t>(list.size()) - 1; i >= 0; --i)
      if (i < static_cast<int32_t>(list.size())) step(*list[static_cast<size_t>(i)], i);
  }
  // The small lasers' part of the ordered step.
  void StepLittle() {
    WalkBack(gm->laserLittleBatteryManagerList, laserLittleBatteryCalc);
    WalkBack(gm->laserLittleBulletManagerList, laserLittleBulletCalc);
  }
  // The big lasers' part of the ordered step.
  void StepBig() {
    WalkBack(gm->laserBigBatteryManagerList, LaserBigBatteryCalc);
    WalkBack(gm->laserBigBulletManagerList, LaserBigBulletCalc);
  }
  // The end of a frame: effects step, the removed objects go.
  void EndFrame() { world.Step(); }

  LaserLittleBulletManager* LittleBeam() const {
    return gm->laserLittleBulletManagerList.empty() ? nullptr : gm->laserLittleBulletManagerList.front();
  }
  LaserBigBulletManager* BigBeam() const {
    return gm->laserBigBulletManagerList.empty() ? nullptr : gm->laserBigBulletManagerList.front();
  }

  MissRecorder scene;
};

}  // namespace lasertest

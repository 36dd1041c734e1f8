#pragma once
// A floor of blocks whose top face is y = -256, with switches, doors and floors placed on it
// by hand as the stage builder places them, and a frame that runs their part of the stage's
// ordered step (the move pass of boxes, collapse floors, switches, doors) and then the frame
// loop's own steps (effects).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "objects/collapse_floor_manager.hpp"
#include "objects/multi_switch_door_light_effect_manager.hpp"
#include "objects/multi_switch_door_manager.hpp"
#include "objects/multi_switch_manager.hpp"
#include "services/sound_manager.hpp"
#include "world/world_fixture.hpp"

namespace objectstest {

using worldtest::STATE;
using worldtest::SUB_TYPE;
using worldtest::TYPE;

// The top face of the floor, and the centre of the cells resting on it.
constexpr float FLOOR_TOP = -256.0f;
constexpr float CELL_Y = -240.0f;

class SwitchFloorFixture : public worldtest::WorldFixture {
 protected:
  SwitchFloorFixture() {
    services.errorLog.SetQuiet(true);
    for (const char* name : {"buttonMultiSwitchSE", "openMultiSwitchDoorSE", "collapseSE", "breakObjSE"})
      services.assets.AddClip(eng::ClipInfo{name, "", 0.1f});
    world.Create("SoundManager").AddComponent<SoundManager>();
    DefineKind<MultiSwitchDoorManager>("multiSwitchDoor");
    DefineKind<DirRightFloorManager>("dirRightFloor");
    DefineKind<CollapseFloorManager>("collapseFloor");
    DefineKind<LaserBigBulletManager>("laserBigBullet");
    services.assets.AddSet("multiSwitchDoorLightEffect.sprites", {LIGHT_IMAGE, LIGHT_IMAGE + 1, LIGHT_IMAGE + 2});
    DefineMultiSwitchDoorTemplates(world.templates());
    gm->multiSwitchDoorLightEffectTemplate = world.templates().Find("multiSwitchDoorLightEffectTemplate");
    for (int col = 0; col < 20; ++col) Block(static_cast<float>(col * 32 + 16), FLOOR_TOP - 16.0f);
  }

  // A switch on the floor as the builder leaves it: 12 wide, the bottom 6 units of its cell.
  MultiSwitchManager& Switch(float x, SUB_TYPE colour, float y = CELL_Y) {
    MultiSwitchManager& s = Place<MultiSwitchManager>("multiSwitch", TYPE::MULTI_SWITCH, x, y, colour);
    Util::UpdateMapPassMBclear_BObj(&s);
    s.HITSPACE_UP = -10.0f;
    s.HITSPACE_DOWN = 16.0f;
    s.HITSPACE_LEFT = 6.0f;
    s.HITSPACE_RIGHT = 6.0f;
    s.weight = 0.0f;
    s.breakSE = services.assets.Clip("breakObjSE");
    Util::UpdateMapPassMB_BObj(&s, -1);
    return s;
  }

  // A shut door on the floor, its fourteen images told apart by their ids.
  MultiSwitchDoorManager& Door(float x, SUB_TYPE kind) {
    MultiSwitchDoorManager& d = Place<MultiSwitchDoorManager>("multiSwitchDoor", TYPE::MULTI_SWITCH_DOOR, x, CELL_Y, kind);
    std::vector<eng::ImageId> images;
    for (int i = 0; i < 14; ++i) images.push_back(DOOR_IMAGE + i);
    d.sprites = eng::SpriteSet("door", images);
    return d;
  }

  int DoorImage(const MultiSwitchDoorManager& d) const { return d.sprite->sprite - DOOR_IMAGE; }

  void Remove(ManagerBase& mb) { Common::DestroyProcess(&mb, -1, true); }

  // The ordered step's part for these kinds, then the effects.
  void Frame(int n = 1) {
    for (int k = 0; k < n; ++k) {
      for (int32_t i = static_cast<int32_t>(gm->boxManagerList.size()) - 1; i >= 0; --i)
        gm->boxManagerList[static_cast<size_t>(i)]->MoveCalc(i);
      for (int32_t i = static_cast<int32_t>(gm->collapseFloorManagerList.size()) - 1; i >= 0; --i)
        CollapseFloorCalc(*gm->collapseFloorManagerList[static_cast<size_t>(i)], i);
      for (int32_t i = static_cast<int32_t>(gm->multiSwitchManagerList.size()) - 1; i >= 0; --i)
        MultiSwitchCalc(*gm->multiSwitchManagerList[static_cast<size_t>(i)]);
      for (MultiSwitchDoorManager* d : gm->multiSwitchDoorManagerList) MultiSwitchDoorCalc(*d);
      world.Step();
    }
  }

  int Plays(const std::string& clip) const {
    int n = 0;
    if (auto* audio = dynamic_cast<eng::RecordingAudio*>(services.audio.get()))
      for (const eng::AudioEvent& e : audio->events())
        n += e.what == "effect" && services.assets.ClipInfoOf(e.clip).name == clip ? 1 : 0;
    return n;
  }

  // Cells of `grid` holding `id` in the one-unit column at x, from y0 up to y1.
  static int CellsOf(const MapPassGrid* grid, float x, float y0, float y1, int32_t id) {
    int n = 0;
    for (float y = y0 + 0.5f; y < y1; y += 1.0f) n += Cell(grid, x, y) == id ? 1 : 0;
    return n;
  }

  static constexpr eng::ImageId DOOR_IMAGE = 100;
  static constexpr eng::ImageId LIGHT_IMAGE = 200;
};

}  // namespace objectstest

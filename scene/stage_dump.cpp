#include "scene/stage_dump.hpp"

#include <string>
#include <vector>

#include "scene/enum_names.hpp"
#include "world/game_manager.hpp"

namespace scene {

namespace {

void WriteRecord(eng::JsonWriter& j, const ManagerBase& mb) {
  j.Field("ID", mb.ID);
  j.Field("index", mb.index);
  j.Field("type", NameOf(mb.type));
  j.Field("subType", NameOf(mb.subType));
  j.Field("state", NameOf(mb.state));
  j.Field("x", mb.posX());
  j.Field("y", mb.posY());
  j.Field("HITSPACE_UP", mb.HITSPACE_UP);
  j.Field("HITSPACE_DOWN", mb.HITSPACE_DOWN);
  j.Field("HITSPACE_LEFT", mb.HITSPACE_LEFT);
  j.Field("HITSPACE_RIGHT", mb.HITSPACE_RIGHT);
  j.Field("durabilityNow", mb.durabilityNow);
  j.Field("dir", mb.dir);
}

template <class T>
void WriteList(eng::JsonWriter& j, const char* name, const std::vector<T*>& list) {
  j.Key(name).BeginArray();
  for (const T* mb : list) {
    if (mb == nullptr || mb->gameObject().destroyPending()) continue;
    j.BeginObject();
    WriteRecord(j, *mb);
    j.EndObject();
  }
  j.EndArray();
}

void WriteObjects(eng::JsonWriter& j, const GameManager& gm) {
  j.Key("objects").BeginObject();
  WriteList(j, "blockManagerList", gm.blockManagerList);
  WriteList(j, "boxManagerList", gm.boxManagerList);
  WriteList(j, "trapManagerList", gm.trapManagerList);
  WriteList(j, "floatFloorManagerList", gm.floatFloorManagerList);
  WriteList(j, "multiSwitchManagerList", gm.multiSwitchManagerList);
  WriteList(j, "multiSwitchDoorManagerList", gm.multiSwitchDoorManagerList);
  WriteList(j, "dirLeftFloorManagerList", gm.dirLeftFloorManagerList);
  WriteList(j, "dirRightFloorManagerList", gm.dirRightFloorManagerList);
  WriteList(j, "laserLittleBatteryManagerList", gm.laserLittleBatteryManagerList);
  WriteList(j, "laserLittleBulletManagerList", gm.laserLittleBulletManagerList);
  WriteList(j, "laserBigBatteryManagerList", gm.laserBigBatteryManagerList);
  WriteList(j, "laserBigBulletManagerList", gm.laserBigBulletManagerList);
  WriteList(j, "stageItemManagerList", gm.stageItemManagerList);
  WriteList(j, "punchingBoxManagerList", gm.punchingBoxManagerList);
  WriteList(j, "collapseFloorManagerList", gm.collapseFloorManagerList);
  WriteList(j, "landingFloorManagerList", gm.landingFloorManagerList);
  WriteList(j, "keyBoxManagerList", gm.keyBoxManagerList);
  WriteList(j, "transformBoxManagerList", gm.transformBoxManagerList);
  WriteList(j, "dynamiteSwitchManagerList", gm.dynamiteSwitchManagerList);
  WriteList(j, "dynamiteManagerList", gm.dynamiteManagerList);
  WriteList(j, "attentionVmoveManagerList", gm.attentionVmoveManagerList);
  WriteList(j, "holySwordManagerList", gm.holySwordManagerList);
  WriteList(j, "holySwordPedestalManagerList", gm.holySwordPedestalManagerList);
  WriteList(j, "treasureBoxManagerList", gm.treasureBoxManagerList);
  j.Key("goal");
  if (gm.goalManager != nullptr) {
    j.BeginObject();
    WriteRecord(j, *gm.goalManager);
    j.EndObject();
  } else {
    j.Null();
  }
  j.EndObject();
}

void WritePlayer(eng::JsonWriter& j, const GameManager& gm) {
  j.Key("player");
  const PlayerManager* p = gm.playerManager;
  if (p == nullptr) {
    j.Null();
    return;
  }
  j.BeginObject();
  WriteRecord(j, *p);
  j.Field("moveState", NameOf(p->moveState));
  j.Field("onGround", p->onGround);
  j.Field("addPower", p->addPower);
  j.Field("moveX", p->moveX);
  j.EndObject();
}

}  // namespace

void DumpStage(eng::JsonWriter& j, eng::World& world) {
  j.Field("stageNo", GameManager::stageNo);
  j.Field("retryCount", GameManager::retryCount);
  j.Field("pause", GameManager::pause);
  const GameManager* gm = world.FindComponent<GameManager>();
  if (gm == nullptr || gm->gameObject().destroyPending()) {
    j.Key("objects").BeginObject().EndObject();
    j.Key("player").Null();
    return;
  }
  WriteObjects(j, *gm);
  WritePlayer(j, *gm);
}

void DumpStage(eng::JsonWriter& j, eng::Engine& engine) { DumpStage(j, engine.world()); }

}  // namespace scene

/*
 * Writes the state of a running stage as JSON fields, reading the world without changing it.
 * DumpStage starts with the static stage values, finds the GameManager and then calls one writer
 * per section. Objects, player, goal and treasure items share WriteRecord for their common fields,
 * and all but the player add their own through DumpState. Listed objects, masks, treasure items
 * and effects are left out once their destruction is pending. The writers put their keys into an
 * object that the caller has already opened.
 */
#include "scene/stage_dump.hpp"

#include <map>
#include <string>
#include <vector>

#include "scene/enum_names.hpp"
#include "world/debris_manager.hpp"
#include "world/durability_bar_manager.hpp"
#include "world/durability_gauge_manager.hpp"
#include "world/game_manager.hpp"
#include "world/kinds/treasure_item_manager.hpp"
#include "world/mask_manager.hpp"

namespace scene {

namespace {

// Neither opens nor closes an object, so callers can append further fields to the same one.
void WriteRecord(eng::JsonWriter& j, const ManagerBase& mb) {
  j.Field("ID", mb.ID);
  j.Field("index", mb.index);
  j.Field("type", NameOf(mb.type));
  j.Field("subType", NameOf(mb.subType));
  j.Field("state", NameOf(mb.state));
  j.Field("moveState", NameOf(mb.moveState));
  j.Field("x", mb.posX());
  j.Field("y", mb.posY());
  j.Field("HITSPACE_UP", mb.HITSPACE_UP);
  j.Field("HITSPACE_DOWN", mb.HITSPACE_DOWN);
  j.Field("HITSPACE_LEFT", mb.HITSPACE_LEFT);
  j.Field("HITSPACE_RIGHT", mb.HITSPACE_RIGHT);
  j.Field("durabilityNow", mb.durabilityNow);
  j.Field("dir", mb.dir);
  j.Field("onGround", mb.onGround);
  j.Field("count", mb.count);
  j.Field("fallBreakVaseFlag", mb.fallBreakVaseFlag);
  // The lift fields appear only for objects on a lift or laser lift, so a reader must accept
  // records without them.
  if (mb.liftFlag || mb.laserLiftFlag) {
    j.Field("liftDir", mb.liftDir);
    j.Field("liftSpeed", mb.liftSpeed);
  }
}

// An object marked for destruction can still be found in the lists and the world, so each walk
// over them has to filter it.
bool Live(const eng::GameObject& o) { return !o.destroyPending(); }

// Works for any kind with the ManagerBase fields and a DumpState. An empty list still writes its
// key with an empty array.
template <class T>
void WriteList(eng::JsonWriter& j, const char* name, const std::vector<T*>& list) {
  j.Key(name).BeginArray();
  for (const T* mb : list) {
    if (mb == nullptr || !Live(mb->gameObject())) continue;
    j.BeginObject();
    WriteRecord(j, *mb);
    mb->DumpState(j);
    j.EndObject();
  }
  j.EndArray();
}

void WriteObjects(eng::JsonWriter& j, const GameManager& gm) {
  j.Key("objects").BeginObject();
  // ForEachKind supplies each list with its name, which becomes the JSON key. A kind added there
  // appears here without a change.
  gm.ForEachKind([&](const char* name, const auto&, const auto& list, int32_t, int32_t) { WriteList(j, name, list); });
  j.Key("goal");
  if (gm.goalManager != nullptr) {
    j.BeginObject();
    WriteRecord(j, *gm.goalManager);
    gm.goalManager->DumpState(j);
    j.EndObject();
  } else {
    // Without a goal the key is still written, as null, and WritePlayer does the same for a
    // missing player.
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
  // These fields are written directly, as the player's DumpState is not called here.
  j.Field("addPower", p->addPower);
  j.Field("moveX", p->moveX);
  j.Field("getHolySwordCount", p->getHolySwordCount);
  j.Field("adjustGetHolySwordPosition", p->adjustGetHolySwordPosition);
  j.EndObject();
}

void WriteRegistry(eng::JsonWriter& j, const GameManager& gm) {
  j.Key("registry").BeginObject();
  gm.ForEachKind([&](const char* name, const auto&, const auto&, int32_t num, int32_t) {
    std::string counter(name);
    // Turns a name such as "landingFloorManagerList" into "landingFloorNum". Each name must
    // contain "ManagerList": otherwise find returns npos and replace throws std::out_of_range.
    counter.replace(counter.find("ManagerList"), std::string("ManagerList").size(), "Num");
    j.Field(counter, num);
  });
  j.Field("maskNum", gm.maskNum);
  j.Field("liftNum", gm.liftNum);
  j.Field("makeBoxNum", gm.makeBoxNum);
  j.Field("makeBoxMax", gm.makeBoxMax);
  j.Field("roopCount", gm.roopCount);
  j.Field("stageEndClear", gm.stageEndClear);
  j.Field("finishPreload", gm.finishPreload);
  j.EndObject();
}

void WriteMasks(eng::JsonWriter& j, const GameManager& gm) {
  j.Key("masks").BeginArray();
  for (const eng::Handle<MaskManager>& h : gm.maskManagerList) {
    // The list holds handles, so a null result is skipped before the mask is touched.
    const MaskManager* mask = h.get();
    if (mask == nullptr || !Live(mask->gameObject())) continue;
    j.BeginObject();
    ManagerBase::DumpID(j, "maskedID", mask->maskedObject.get());
    j.Field("x", mask->gameObject().transform.x);
    j.Field("y", mask->gameObject().transform.y);
    j.EndObject();
  }
  j.EndArray();
}

// The treasure item belongs to no list: it is found among the world's objects.
void WriteTreasureItems(eng::JsonWriter& j, eng::World& world) {
  j.Key("treasureItems").BeginArray();
  for (const auto& o : world.objects()) {
    const TreasureItemManager* item = o->GetComponent<TreasureItemManager>();
    if (item == nullptr || !Live(*o)) continue;
    j.BeginObject();
    WriteRecord(j, *item);
    item->DumpState(j);
    j.EndObject();
  }
  j.EndArray();
}

// The gauge's length is its horizontal scale, and a bar without that gauge reports 0.
float GaugeLength(const DurabilityGaugeManager* gauge) {
  return gauge != nullptr ? gauge->gameObject().transform.scaleX : 0.0f;
}

// Everything made from a template that is not a stage object: effects, debris, bars, masks.
void WriteEffects(eng::JsonWriter& j, eng::World& world) {
  static const std::string SUFFIX = "Template";
  // Counts are collected during the walk that writes the bars and come out only after that array
  // is closed. The map sorts by name, so the order does not depend on when the effects were made.
  std::map<std::string, int> alive;
  j.Key("durabilityBars").BeginArray();
  for (const auto& o : world.objects()) {
    // Debris is let through even when it carries a ManagerBase, so it is counted with the effects.
    const bool stageObject = o->GetComponent<ManagerBase>() != nullptr && o->GetComponent<DebrisManager>() == nullptr;
    if (!Live(*o) || stageObject) continue;
    const std::string& n = o->name;
    // Compares only the last eight characters: "jumpSmokeEffectTemplate" has 23, so the comparison
    // starts at 15. A name that is just "Template" is not counted.
    if (n.size() > SUFFIX.size() && n.compare(n.size() - SUFFIX.size(), SUFFIX.size(), SUFFIX) == 0) ++alive[n];
    if (const auto* bar = o->GetComponent<DurabilityBarManager>()) {
      j.BeginObject();
      ManagerBase::DumpID(j, "targetID", bar->target.get());
      j.Field("count", bar->count);
      j.Field("yellow", GaugeLength(bar->durabilityGaugeManagerYellow));
      j.Field("red", GaugeLength(bar->durabilityGaugeManagerRed));
      j.EndObject();
    }
  }
  j.EndArray();
  j.Key("effects").BeginObject();
  for (const auto& [name, n] : alive) j.Field(name, n);
  j.EndObject();
}

}  // namespace

void DumpStage(eng::JsonWriter& j, eng::World& world) {
  j.Field("stageNo", GameManager::stageNo);
  j.Field("retryCount", GameManager::retryCount);
  j.Field("pause", GameManager::pause);
  const GameManager* gm = world.FindComponent<GameManager>();
  // With no usable GameManager, readers still find an empty "objects" and a null "player". The
  // other sections are absent.
  if (gm == nullptr || gm->gameObject().destroyPending()) {
    j.Key("objects").BeginObject().EndObject();
    j.Key("player").Null();
    return;
  }
  WriteRegistry(j, *gm);
  WriteObjects(j, *gm);
  WritePlayer(j, *gm);
  WriteMasks(j, *gm);
  WriteTreasureItems(j, world);
  WriteEffects(j, world);
}

// Dumps whichever world the engine holds at the time of the call.
void DumpStage(eng::JsonWriter& j, eng::Engine& engine) { DumpStage(j, engine.world()); }

}  // namespace scene

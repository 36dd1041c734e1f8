/*
 * Builds a fresh GameManager in its own world for each test, points the static gm of Util and
 * Common at it and defines the templates that tests instantiate by name. Place then creates an
 * object, enters it in the registry and finally writes it on the grid, an order that matters
 * because the cells need its position and ID. SoundFixture adds clips and a sound player on top,
 * and LiveComponents finds objects that a rule under test has spawned.
 */
#pragma once
// A tiny stage for world tests: services, a world and a GameManager, with helpers that
// place objects of any kind the way the stage builder does (slot, ID, list, counter, cells).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/services.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "services/sound_manager.hpp"
#include "world/common.hpp"
#include "world/debris_manager.hpp"
#include "world/durability_bar_manager.hpp"
#include "world/durability_gauge_manager.hpp"
#include "world/game_manager.hpp"
#include "world/landing_box_effect_manager.hpp"
#include "world/mask_manager.hpp"
#include "world/util.hpp"

namespace worldtest {

using TYPE = ManagerBase::TYPE;
using SUB_TYPE = ManagerBase::SUB_TYPE;
using STATE = ManagerBase::STATE;
using MOVE_STATE = ManagerBase::MOVE_STATE;

// Gives the first ID of a type's range; Place adds the slot index to it. Goal and player also fall
// to the default -1, but Place gives them their fixed IDs without asking here.
inline int32_t IdBaseOf(TYPE type) {
  switch (type) {
    case TYPE::BLOCK: return GameManager::BLOCK_ID_BASE;
    case TYPE::BOX: return GameManager::BOX_ID_BASE;
    case TYPE::TRAP: return GameManager::TRAP_ID_BASE;
    case TYPE::FLOAT_FLOOR: return GameManager::FLOAT_FLOOR_ID_BASE;
    case TYPE::MULTI_SWITCH: return GameManager::MULTI_SWITCH_ID_BASE;
    case TYPE::MULTI_SWITCH_DOOR: return GameManager::MULTI_SWITCH_DOOR_ID_BASE;
    case TYPE::DIR_LEFT_FLOOR: return GameManager::DIR_LEFT_FLOOR_ID_BASE;
    case TYPE::DIR_RIGHT_FLOOR: return GameManager::DIR_RIGHT_FLOOR_ID_BASE;
    case TYPE::LASER_LITTLE_BATTERY: return GameManager::LASER_LITTLE_BATTERY_ID_BASE;
    case TYPE::LASER_BIG_BATTERY: return GameManager::LASER_BIG_BATTERY_ID_BASE;
    case TYPE::STAGE_ITEM: return GameManager::STAGE_ITEM_ID_BASE;
    // These five types share one base, so the ID depends on the slot and not on which of the types
    // the object has.
    case TYPE::PUNCHING_BOX: case TYPE::PUNCHING_BOX_PUNCH: case TYPE::PUNCHING_BOX_SUB:
    case TYPE::PUNCHING_BOX_GO: case TYPE::PUNCHING_BOX_BACK: return GameManager::PUNCHING_BOX_ID_BASE;
    case TYPE::COLLAPSE_FLOOR: return GameManager::COLLAPSE_FLOOR_ID_BASE;
    case TYPE::LANDING_FLOOR: return GameManager::LANDING_FLOOR_ID_BASE;
    case TYPE::KEY_BOX: return GameManager::KEY_BOX_ID_BASE;
    case TYPE::TRANSFORM_BOX: case TYPE::TRANSFORM_BOX_MOVE: return GameManager::TRANSFORM_BOX_ID_BASE;
    case TYPE::DYNAMITE_SWITCH: return GameManager::DYNAMITE_SWITCH_ID_BASE;
    case TYPE::DYNAMITE: return GameManager::DYNAMITE_ID_BASE;
    case TYPE::ATTENTION_V_MOVE: return GameManager::ATTENTION_V_MOVE_ID_BASE;
    case TYPE::HOLY_SWORD: return GameManager::HOLY_SWORD_ID_BASE;
    case TYPE::HOLY_SWORD_PEDESTAL: return GameManager::HOLY_SWORD_PEDESTAL_ID_BASE;
    case TYPE::TREASURE_BOX: return GameManager::TREASURE_BOX_ID_BASE;
    default: return -1;
  }
}

// Writes an object's box on the layer of its type.
inline void Register(ManagerBase* mb) {
  // The layer follows from the type alone, so the type must be set before this call. A type
  // without a layer, such as a stage item, writes no cells.
  switch (Util::LayerOfType(mb->type)) {
    case Util::LAYER_FIX: Util::UpdateMapPassMB_Fix(mb, -1); break;
    case Util::LAYER_OBJECT: Util::UpdateMapPassMB_Object(mb, -1); break;
    case Util::LAYER_TRAP: Util::UpdateMapPassMB_Trap(mb, -1); break;
    case Util::LAYER_BOBJ: Util::UpdateMapPassMB_BObj(mb, -1); break;
    case Util::LAYER_BFLOOR: Util::UpdateMapPassMB_BFloor(mb, -1); break;
    case Util::LAYER_PLAYER: Util::UpdateMapPassMB_Player(mb, -1); break;
    default: break;
  }
}

class WorldFixture : public ::testing::Test {
 protected:
  WorldFixture() {
    // Static, so a test that paused the game would otherwise leave the next one paused.
    GameManager::pause = false;
    gmObject = &world.Create("GameManager");
    gm = &gmObject->AddComponent<GameManager>();
    // World code reaches the stage through these two statics, so they must be set before a test
    // calls into Util or Common.
    Util::gm = gm;
    Common::gm = gm;
    // The names are the ones passed to Place and Instantiate; a test can only create kinds defined
    // here or by itself.
    DefineKind<BlockManager>("block");
    DefineKind<BoxManager>("box");
    DefineKind<TrapManager>("trap");
    DefineKind<FloatFloorManager>("floatFloor");
    DefineKind<MultiSwitchManager>("multiSwitch");
    DefineKind<DirLeftFloorManager>("dirLeftFloor");
    DefineKind<LaserBigBatteryManager>("laserBigBattery");
    DefineKind<LaserLittleBulletManager>("laserLittleBullet");
    DefineKind<StageItemManager>("stageItem");
    DefineKind<PunchingBoxManager>("punchingBox");
    DefineKind<LandingFloorManager>("landingFloor");
    DefineKind<KeyBoxManager>("keyBox");
    DefineKind<TransformBoxManager>("transformBox");
    DefineKind<DynamiteManager>("dynamite");
    DefineKind<HolySwordManager>("holySword");
    DefineKind<TreasureBoxManager>("treasureBox");
    DefineKind<GoalManager>("goal");
    DefineKind<PlayerManager>("player");
    // For spawned effects GameManager holds a pointer to the template itself, so the reference
    // that the definition returns is kept.
    gm->debrisTemplate = &DefineKind<DebrisManager>("debris");
    gm->landingBoxEffectTemplate = &world.templates().Define("landingBoxEffect", [](eng::GameObject& o) {
      o.AddComponent<eng::SpriteRenderer>();
      // The sprite numbers do not overlap between these templates (10 to 17, 40 and 41, 50, 60 and
      // 61), so a number read back tells which set it came from.
      o.AddComponent<LandingBoxEffectManager>().sprites = eng::SpriteSet("dust", {10, 11, 12, 13, 14, 15, 16, 17});
    });
    gm->maskTemplate = &world.templates().Define("mask", [](eng::GameObject& o) {
      o.AddComponent<eng::SpriteMask>();
      o.AddComponent<MaskManager>().sprites = eng::SpriteSet("mask", {40, 41});
    });
    gm->durabilityBarTemplate = &world.templates().Define("durabilityBar", [](eng::GameObject& o) {
      o.AddComponent<eng::SpriteRenderer>();
      o.AddComponent<DurabilityBarManager>().sprites = eng::SpriteSet("bar", {50});
    });
    gm->durabilityGaugeTemplate = &world.templates().Define("durabilityGauge", [](eng::GameObject& o) {
      o.AddComponent<eng::SpriteRenderer>();
      o.AddComponent<DurabilityGaugeManager>().sprites = eng::SpriteSet("gauge", {60, 61});
    });
  }

  // The GameManager dies with the world right after this body, and the statics would be left
  // dangling.
  ~WorldFixture() override {
    Util::gm = nullptr;
    Common::gm = nullptr;
  }

  template <class K>
  eng::GameObject& DefineKind(const std::string& name) {
    // The renderer is added before K, so K can find it on the object from the moment it is added.
    return world.templates().Define(name, [](eng::GameObject& o) {
      o.AddComponent<eng::SpriteRenderer>();
      o.AddComponent<K>();
    });
  }

  // Places an object of a kind at (x, y) in the first free slot of its array, registered
  // on the grid of its type. Goal and player become the registry's single references.
  template <class K>
  K& Place(const std::string& templateName, TYPE type, float x, float y, SUB_TYPE sub = SUB_TYPE::NONE) {
    // The component is dereferenced unchecked, so the named template must be one that carries a K.
    eng::GameObject& obj = world.Instantiate(templateName);
    K& k = *obj.GetComponent<K>();
    k.gm = gm;
    k.type = type;
    k.subType = sub;
    k.gravity = gm->gravity;
    k.SetPosition(x, y, 0.0f);
    if (type == TYPE::GOAL) {
      k.ID = GameManager::GOAL_ID_BASE;
      // This branch is compiled for every K, so the cast goes through ManagerBase and is checked
      // at run time; it gives null if K is not a GoalManager. Placing a second goal replaces the
      // reference.
      gm->goalManager = dynamic_cast<GoalManager*>(static_cast<ManagerBase*>(&k));
    } else if (type == TYPE::PLAYER) {
      k.ID = GameManager::PLAYER_ID_BASE;
      gm->playerManager = dynamic_cast<PlayerManager*>(static_cast<ManagerBase*>(&k));
    } else {
      // Hands the lambda the slot array, list and counter that belong to this type and subtype, so
      // one body serves every kind.
      gm->VisitKindOf(type, sub, [&](auto& array, auto& list, int32_t& num) {
        using Kind = std::remove_pointer_t<typename std::remove_reference_t<decltype(array)>::value_type>;
        for (size_t i = 0; i < array.size(); ++i) {
          // A slot freed by a removal is reused before later ones: with slot 1 of five empty, the
          // next box gets index 1.
          if (array[i] != nullptr) continue;
          auto* typed = dynamic_cast<Kind*>(static_cast<ManagerBase*>(&k));
          array[i] = typed;
          // The list keeps placing order, not slot order, so an object in a reused slot still
          // comes last.
          list.push_back(typed);
          num++;
          k.index = static_cast<int32_t>(i);
          const int32_t base = IdBaseOf(type);
          // In an empty array the 51st treasure box gets index 50 and, with its base of 2400, ID
          // 2450. A type without a base keeps -1 instead of base plus index.
          k.ID = base < 0 ? -1 : base + k.index;
          break;
        }
      });
    }
    // Comes last, since the cells take the ID and the box around the position set above.
    Register(&k);
    return k;
  }

  BoxManager& Box(float x, float y, SUB_TYPE sub = SUB_TYPE::NONE) { return Place<BoxManager>("box", TYPE::BOX, x, y, sub); }
  BlockManager& Block(float x, float y) { return Place<BlockManager>("block", TYPE::BLOCK, x, y); }
  PlayerManager& Player(float x, float y) { return Place<PlayerManager>("player", TYPE::PLAYER, x, y); }

  // Cell of a normal stage's grid at world point (x, y).
  static int32_t Cell(const MapPassGrid* grid, float x, float y) {
    // Rows grow downwards from y = 270 and columns rightwards from x = -320. Point (48, -16) is
    // row 286, column 368; (48.7, -16.5) falls in the same cell, as x rounds down and y rounds up.
    return grid->Get(-static_cast<int32_t>(std::ceil(y)) + 270, static_cast<int32_t>(std::floor(x)) + 320);
  }

  // Declared before the world, so it is built first and outlives every object in it.
  eng::Services services;
  eng::World world;
  eng::GameObject* gmObject = nullptr;
  GameManager* gm = nullptr;
};

}  // namespace worldtest

namespace worldtest {

// Adds the clips the landing and breaking rules play and a sound player that records them.
class SoundFixture : public WorldFixture {
 protected:
  // The base constructor has already built the world, which the sound player is added to.
  SoundFixture() {
    for (const char* name : {"landingBoxSE", "landingVaseSE", "landingIronVaseSE", "landingKeyBoxSE", "breakVaseSE"})
      services.assets.AddClip(eng::ClipInfo{name, "", 0.1f});
    world.Create("SoundManager").AddComponent<SoundManager>();
  }
  // Names of the effects played so far.
  std::vector<std::string> Played() const {
    // Stays empty when the audio service is missing or is not the recording one, so an empty
    // result alone does not prove silence. Otherwise names come in playing order, repeats
    // included, and events other than effects are skipped.
    std::vector<std::string> names;
    auto* audio = dynamic_cast<eng::RecordingAudio*>(services.audio.get());
    if (audio == nullptr) return names;
    for (const eng::AudioEvent& e : audio->events())
      if (e.what == "effect") names.push_back(services.assets.ClipInfoOf(e.clip).name);
    return names;
  }
  // Drops events of every sort, so a later Played() reports only what followed this call.
  void ClearPlayed() {
    if (auto* audio = dynamic_cast<eng::RecordingAudio*>(services.audio.get())) audio->Clear();
  }
};

// Live objects carrying component T (destruction asked counts as gone).
template <class T>
std::vector<T*> LiveComponents(const eng::World& world) {
  // Follows the world's object order. Skipping marked objects lets a test check a removal without
  // stepping the world first; the pointers are borrowed and last only as long as their objects.
  std::vector<T*> out;
  for (const auto& o : world.objects())
    if (!o->destroyPending())
      if (T* t = o->GetComponent<T>()) out.push_back(t);
  return out;
}

}  // namespace worldtest

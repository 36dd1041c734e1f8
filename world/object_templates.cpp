#include "world/object_templates.hpp"

#include <functional>
#include <string>
#include <utility>

#include "engine/services.hpp"
#include "engine/sprite.hpp"
#include "world/debris_manager.hpp"
#include "world/durability_bar_manager.hpp"
#include "world/durability_gauge_manager.hpp"
#include "world/landing_box_effect_manager.hpp"
#include "world/mask_manager.hpp"
#include "world/kinds/treasure_item_manager.hpp"
#include "world/game_manager.hpp"
#include "world/kinds/goal_manager.hpp"
#include "world/kinds/player_manager.hpp"

namespace {

using TemplateBuilder = std::function<void(eng::GameObject&)>;

eng::SpriteSet Set(const std::string& kind, const std::string& field) {
  return eng::services().assets.Sprites(kind + "." + field);
}

eng::SpriteRenderer& AddSprite(eng::GameObject& o, const char* layer) {
  eng::SpriteRenderer& s = o.AddComponent<eng::SpriteRenderer>();
  s.SetLayer(layer);
  return s;
}

// The generic sets some kinds do without (blocks draw from their shape sets, vases break into
// their own debris): absent art is no fault there.
eng::SpriteSet OptionalSet(const std::string& kind, const std::string& field) {
  const std::string name = kind + "." + field;
  return eng::services().assets.HasSet(name) ? eng::services().assets.Sprites(name) : eng::SpriteSet();
}

// The record's own sets; the image drawn at first is the set's first.
template <class Kind>
Kind& AddRecord(eng::GameObject& o, const std::string& kind, const char* layer) {
  eng::SpriteRenderer& sprite = AddSprite(o, layer);
  Kind& mb = o.AddComponent<Kind>();
  mb.sprites = OptionalSet(kind, "sprites");
  mb.spritesDebris = OptionalSet(kind, "spritesDebris");
  sprite.sprite = mb.sprites[0];
  return mb;
}

void DefineBlock(eng::GameObject& o) {
  BlockManager& s = AddRecord<BlockManager>(o, "block", "Object");
  s.spritesBasic = Set("block", "spritesBasic");
  s.spritesPillar = Set("block", "spritesPillar");
  s.spritesEnd = Set("block", "spritesEnd");
  s.spritesDebrisBasicFull = Set("block", "spritesDebrisBasicFull");
  s.spritesDebrisBasicHalf = Set("block", "spritesDebrisBasicHalf");
  s.spritesDebrisBasicHalfHalf = Set("block", "spritesDebrisBasicHalfHalf");
  s.spritesDebrisBasicOneThird = Set("block", "spritesDebrisBasicOneThird");
  s.spritesDebrisBasicTwoThird = Set("block", "spritesDebrisBasicTwoThird");
  s.spritesDebrisBasicOneSixth = Set("block", "spritesDebrisBasicOneSixth");
  s.spritesDebrisBasicMini = Set("block", "spritesDebrisBasicMini");
  s.spritesDebrisBasicThin = Set("block", "spritesDebrisBasicThin");
  s.spritesDebrisBasicMultiSwitchFull = Set("block", "spritesDebrisBasicMultiSwitchFull");
  s.spritesDebrisBasicMultiSwitchHalf = Set("block", "spritesDebrisBasicMultiSwitchHalf");
  s.spritesDebrisEnd = Set("block", "spritesDebrisEnd");
}

void DefineBox(eng::GameObject& o) {
  BoxManager& s = AddRecord<BoxManager>(o, "box", "Object");
  s.spritesDebrisVase = Set("box", "spritesDebrisVase");
  s.spritesDebrisIronVase = Set("box", "spritesDebrisIronVase");
}

void DefineFloatFloor(eng::GameObject& o) {
  FloatFloorManager& s = AddRecord<FloatFloorManager>(o, "floatFloor", "Object");
  s.spritesDebrisMini = Set("floatFloor", "spritesDebrisMini");
  s.spritesEdge = Set("floatFloor", "spritesEdge");
}

void DefineGoal(eng::GameObject& o) {
  GoalManager& goal = AddRecord<GoalManager>(o, "goal", "BehindObject");
  // The bonus stage's goal keeps this; a normal goal takes the stage colour.
  goal.subType = ManagerBase::SUB_TYPE::GOAL_NORMAL;
  GoalManager& s = goal;
  s.spritesNextSecondStage = Set("goal", "spritesNextSecondStage");
  s.spritesNextEndStage = Set("goal", "spritesNextEndStage");
}


// A kind's template: its record and sprite, its images from "<stem>.sprites".
template <class Kind>
TemplateBuilder Record(const std::string& stem, const char* layer = "Object") {
  return [stem, layer](eng::GameObject& o) { AddRecord<Kind>(o, stem, layer); };
}

// An effect whose behaviour comes with its kind: a sprite on the effect layer for now.
TemplateBuilder EffectSprite() {
  return [](eng::GameObject& o) { AddSprite(o, "Effect"); };
}

void DefineMask(eng::GameObject& o) {
  o.AddComponent<eng::SpriteMask>();
  MaskManager& m = o.AddComponent<MaskManager>();
  m.sprites = OptionalSet("mask", "sprites");
  m.spritesLaserBigHitEffectMask = OptionalSet("mask", "spritesLaserBigHitEffectMask");
}

void DefineLandingBoxEffect(eng::GameObject& o) {
  AddSprite(o, "Effect");
  o.AddComponent<LandingBoxEffectManager>().sprites = Set("landingBoxEffect", "sprites");
}

void DefineDurabilityBar(eng::GameObject& o) {
  AddSprite(o, "Effect");
  o.AddComponent<DurabilityBarManager>().sprites = Set("durabilityBar", "sprites");
}

void DefineDurabilityGauge(eng::GameObject& o) {
  // Drawn from its left end, so that its horizontal scale is its length in units.
  AddSprite(o, "Effect").pivotX = 0.0f;
  o.AddComponent<DurabilityGaugeManager>().sprites = Set("durabilityGauge", "sprites");
}

}  // namespace

void DefineObjectTemplates(eng::Templates& templates) {
  const std::pair<const char*, TemplateBuilder> table[] = {
      {"blockTemplate", DefineBlock},
      {"boxTemplate", DefineBox},
      {"trapTemplate", Record<TrapManager>("trap")},
      {"floatFloorTemplate", DefineFloatFloor},
      {"multiSwitchTemplate", Record<MultiSwitchManager>("multiSwitch")},
      {"multiSwitchDoorTemplate", Record<MultiSwitchDoorManager>("multiSwitchDoor")},
      {"dirLeftFloorTemplate", Record<DirLeftFloorManager>("dirLeftFloor")},
      {"dirRightFloorTemplate", Record<DirRightFloorManager>("dirRightFloor")},
      {"collapseFloorTemplate", Record<CollapseFloorManager>("collapseFloor")},
      {"landingFloorTemplate", Record<LandingFloorManager>("landingFloor")},
      {"laserLittleBatteryTemplate", Record<LaserLittleBatteryManager>("laserLittleBattery")},
      {"laserBigBatteryTemplate", Record<LaserBigBatteryManager>("laserBigBattery")},
      {"laserLittleBulletTemplate", Record<LaserLittleBulletManager>("laserLittleBullet")},
      {"laserLittleHitEffectTemplate", EffectSprite()},
      {"laserBigChargeEffectTemplate", EffectSprite()},
      {"laserBigBulletTemplate", Record<LaserBigBulletManager>("laserBigBullet")},
      {"laserBigBulletLaserMainTemplate", EffectSprite()},
      {"laserBigBulletRootTemplate", EffectSprite()},
      {"laserBigHitEffectTemplate", EffectSprite()},
      {"stageItemTemplate", Record<StageItemManager>("stageItem")},
      {"keyBoxTemplate", Record<KeyBoxManager>("keyBox")},
      {"punchingBoxTemplate", Record<PunchingBoxManager>("punchingBox")},
      {"transformBoxTemplate", Record<TransformBoxManager>("transformBox")},
      {"dynamiteSwitchTemplate", Record<DynamiteSwitchManager>("dynamiteSwitch")},
      {"dynamiteTemplate", Record<DynamiteManager>("dynamite")},
      {"attentionVmoveTemplate", Record<AttentionVmoveManager>("attentionVmove")},
      {"holySwordTemplate", Record<HolySwordManager>("holySword")},
      {"holySwordPedestalTemplate", Record<HolySwordPedestalManager>("holySwordPedestal")},
      {"treasureBoxTemplate", Record<TreasureBoxManager>("treasureBox")},
      {"treasureItemTemplate", Record<TreasureItemManager>("treasureItem")},
      {"treasureShineTemplate", EffectSprite()},
      {"goalTemplate", DefineGoal},
      {"goalNextStageLightEffectTemplate",
       [](eng::GameObject& o) { AddSprite(o, "Effect").sprite = Set("goalNextStageLightEffect", "sprites")[0]; }},
      {"playerTemplate", Record<PlayerManager>("player")},
      {"breakMachineEffectTemplate", EffectSprite()},
      {"landingBoxEffectTemplate", DefineLandingBoxEffect},
      {"debrisTemplate",
       [](eng::GameObject& o) {
         AddSprite(o, "Effect");
         o.AddComponent<DebrisManager>();
       }},
      {"durabilityBarTemplate", DefineDurabilityBar},
      {"durabilityGaugeTemplate", DefineDurabilityGauge},
      {"maskTemplate", DefineMask},
      {"multiSwitchDoorLightEffectTemplate", EffectSprite()},
      {"getItemEffectTemplate", EffectSprite()},
      {"keyBoxUnLockEffectTemplate", EffectSprite()},
      {"keyBoxUnLockSlashEffectTemplate", EffectSprite()},
      {"transformBoxSmokeEffectTemplate", EffectSprite()},
      {"dynamiteRangeEffectTemplate", EffectSprite()},
      {"dynamiteLightEffectTemplate", EffectSprite()},
      {"dynamiteExplosionEffectTemplate", EffectSprite()},
      {"dynamiteSimpleCountNumTemplate", EffectSprite()},
  };
  for (const auto& [name, build] : table)
    if (templates.Find(name) == nullptr) templates.Define(name, build);
}

void AssignObjectTemplates(GameManager& gm, const eng::Templates& templates) {
  gm.ForEachTemplateField([&](const char* name, eng::GameObject*& field) { field = templates.Find(name); });
}

/*
 * Builds the prototype objects the game instantiates and hands them to the game manager. Each
 * builder receives an empty object, adds its components, loads image sets named "<kind>.<field>"
 * and overrides the defaults that differ for that kind. DefineObjectTemplates registers the
 * builders by name; AssignObjectTemplates then looks up the same names to fill the manager's
 * pointer fields, so it has to run second. Values that vary between instances, such as a debris
 * piece's image or a mask's object, are left for the code that instantiates the template.
 */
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
#include "world/game_manager.hpp"
#include "world/kinds/goal_manager.hpp"
#include "world/kinds/player_manager.hpp"

namespace {

using TemplateBuilder = std::function<void(eng::GameObject&)>;

// Joins the two parts into the asset name, so "box" and "spritesDebrisVase" ask for
// "box.spritesDebrisVase". There is no check that the set exists; OptionalSet is the one for art
// that may be absent.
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
  // The sprite is added here for all record kinds, which is why MaskedSprite, BeamSprite and the
  // battery builders can fetch it without a null check after AddRecord.
  eng::SpriteRenderer& sprite = AddSprite(o, layer);
  Kind& mb = o.AddComponent<Kind>();
  mb.sprites = OptionalSet(kind, "sprites");
  mb.spritesDebris = OptionalSet(kind, "spritesDebris");
  sprite.sprite = mb.sprites[0];
  return mb;
}

// The generic sets come in through AddRecord and may be empty; the shape sets here are requested
// outright. FlyDebris reads only spritesDebrisSet, so one of these debris sets has to be copied
// there before a block can throw pieces.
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

// Vase and iron vase have debris of their own; the generic spritesDebris comes from AddRecord.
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

// Switches and doors draw only inside their masks: a switch sinks into its block, a door
// slides up into its own top edge.
eng::SpriteRenderer& MaskedSprite(eng::GameObject& o) {
  // Needs the sprite to exist already, so call it after AddRecord. With this setting the sprite
  // shows nothing where no mask covers it.
  eng::SpriteRenderer& s = *o.GetComponent<eng::SpriteRenderer>();
  s.maskInteraction = eng::MaskInteraction::VisibleInsideMask;
  return s;
}

// Falls back to NO_CLIP, which BreakObj tests for, so a missing sound leaves the break silent.
eng::ClipId ClipIfAny(const char* name) {
  return eng::services().assets.HasClip(name) ? eng::services().assets.Clip(name) : eng::NO_CLIP;
}

// Three debris sets, one per colour. spritesDebrisSet is not filled here because the template does
// not know which colour an instance will have.
void DefineMultiSwitch(eng::GameObject& o) {
  MultiSwitchManager& s = AddRecord<MultiSwitchManager>(o, "multiSwitch", "Object");
  MaskedSprite(o);
  s.spritesDebrisRed = Set("multiSwitch", "spritesDebrisRed");
  s.spritesDebrisBlue = Set("multiSwitch", "spritesDebrisBlue");
  s.spritesDebrisGreen = Set("multiSwitch", "spritesDebrisGreen");
  s.breakSE = ClipIfAny("breakObjSE");
}

void DefineMultiSwitchDoor(eng::GameObject& o) {
  MultiSwitchDoorManager& s = AddRecord<MultiSwitchDoorManager>(o, "multiSwitchDoor", "Object");
  MaskedSprite(o);
  // Shut: the top edge 16 above its position, the travel 32 units.
  s.HITSPACE_UP = 16.0f;
  // A door has a single debris set, so the choice can be made on the template and instances need
  // not make it.
  s.spritesDebrisSet = s.spritesDebris;
}

// The mini variant has its own images and debris, loaded beside the generic ones because both
// variants come from this template.
void DefineCollapseFloor(eng::GameObject& o) {
  CollapseFloorManager& s = AddRecord<CollapseFloorManager>(o, "collapseFloor", "Object");
  s.spritesMini = Set("collapseFloor", "spritesMini");
  s.spritesDebrisMini = Set("collapseFloor", "spritesDebrisMini");
}

void DefineKeyBox(eng::GameObject& o) {
  KeyBoxManager& s = AddRecord<KeyBoxManager>(o, "keyBox", "Object");
  s.spritesDebrisYellow = Set("keyBox", "spritesDebrisYellow");
  s.spritesDebrisRed = Set("keyBox", "spritesDebrisRed");
}

// Box and arms share the template; the arms take their images from `spritesTransform`.
void DefineTransformBox(eng::GameObject& o) {
  // Three debris sets are loaded because what breaks can differ between instances of this one
  // template; none is selected as spritesDebrisSet here.
  TransformBoxManager& s = AddRecord<TransformBoxManager>(o, "transformBox", "Object");
  s.spritesTransform = Set("transformBox", "spritesTransform");
  s.spritesDebrisRootOnly = Set("transformBox", "spritesDebrisRootOnly");
  s.spritesDebrisRootAndSubTwo = Set("transformBox", "spritesDebrisRootAndSubTwo");
  s.spritesDebrisSub = Set("transformBox", "spritesDebrisSub");
}

void DefineDynamite(eng::GameObject& o) {
  DynamiteManager& s = AddRecord<DynamiteManager>(o, "dynamite", "Object");
  s.spritesStart = Set("dynamite", "spritesStart");
  s.spritesCountDown = Set("dynamite", "spritesCountDown");
  s.spritesLight = Set("dynamite", "spritesLight");
  // Smaller than the default 16 on each side. HITSPACE_DOWN keeps its 16, so the object is 12 + 16
  // = 28 high and 8 + 8 = 16 wide, and its debris is spread over those 16 units.
  s.HITSPACE_UP = 12.0f;
  s.HITSPACE_LEFT = 8.0f;
  s.HITSPACE_RIGHT = 8.0f;
  s.spritesDebrisSet = s.spritesDebris;
}

// The root and the punch parts share this template, so images and debris for both are loaded and
// the choice is left to the instance.
void DefinePunchingBox(eng::GameObject& o) {
  PunchingBoxManager& s = AddRecord<PunchingBoxManager>(o, "punchingBox", "Object");
  s.spritesPunch = Set("punchingBox", "spritesPunch");
  s.spritesPunchSub = Set("punchingBox", "spritesPunchSub");
  s.spritesDebrisRoot = Set("punchingBox", "spritesDebrisRoot");
  s.spritesDebrisPunch = Set("punchingBox", "spritesDebrisPunch");
}

// Laser batteries and beams. A beam's picture is one unit long and lies along its local
// negative x axis from its origin, so that turning and stretching the object lays it out.
void DefineLaserLittleBattery(eng::GameObject& o) {
  LaserLittleBatteryManager& s = AddRecord<LaserLittleBatteryManager>(o, "laserLittleBattery", "Object");
  // The sorting orders of the laser kinds are meant to be read together: little bullets use 9,
  // batteries 10 and the big laser's body 20. Changing one can alter which of them covers another.
  o.GetComponent<eng::SpriteRenderer>()->sortingOrder = 10;
  s.sprites2 = Set("laserLittleBattery", "sprites2");
  s.spritesBreak = Set("laserLittleBattery", "spritesBreak");
  s.spritesBreak2 = Set("laserLittleBattery", "spritesBreak2");
  s.spritesDebris2 = Set("laserLittleBattery", "spritesDebris2");
}

void DefineLaserBigBattery(eng::GameObject& o) {
  LaserBigBatteryManager& s = AddRecord<LaserBigBatteryManager>(o, "laserBigBattery", "Object");
  o.GetComponent<eng::SpriteRenderer>()->sortingOrder = 10;
  s.spritesCharge = Set("laserBigBattery", "spritesCharge");
  // Far above the record's default weight of 10.
  s.weight = 999.0f;
}

eng::SpriteRenderer& BeamSprite(eng::GameObject& o) {
  eng::SpriteRenderer& s = *o.GetComponent<eng::SpriteRenderer>();
  // Puts the origin at the picture's right end, so a one-unit picture covers -1 to 0. Scaled by 50
  // along x it covers -50 to 0, with the origin staying put.
  s.pivotX = 1.0f;
  return s;
}

void DefineLaserLittleBullet(eng::GameObject& o) {
  AddRecord<LaserLittleBulletManager>(o, "laserLittleBullet", "Object");
  BeamSprite(o).sortingOrder = 9;
}

// The beam itself shows nothing; its body, base and tip do.
void DefineLaserBigBullet(eng::GameObject& o) {
  AddRecord<LaserBigBulletManager>(o, "laserBigBullet", "Object");
  // Zero width hides the picture that AddRecord assigned while keeping the sprite component on the
  // object.
  o.transform.scaleX = 0.0f;
}

void DefineLaserBigBulletLaserMain(eng::GameObject& o) {
  LaserBigBulletLaserMainManager& s = AddRecord<LaserBigBulletLaserMainManager>(o, "laserBigBulletLaserMain", "Object");
  eng::SpriteRenderer& sprite = BeamSprite(o);
  sprite.sortingOrder = 20;
  // The reverse of the switches and doors: the beam disappears where a mask covers it and is drawn
  // elsewhere.
  sprite.maskInteraction = eng::MaskInteraction::VisibleOutsideMask;
  s.spritesStartEnd = Set("laserBigBulletLaserMain", "spritesStartEnd");
  // Replaces the first image AddRecord chose, so it has to come after that call.
  sprite.sprite = s.spritesStartEnd[0];
}



// A kind's template: its record and sprite, its images from "<stem>.sprites".
template <class Kind>
TemplateBuilder Record(const std::string& stem, const char* layer = "Object") {
  // The stem is captured by value because the builder outlives this call. The layer is captured as
  // a bare pointer, so pass a string literal or something that lives as long.
  return [stem, layer](eng::GameObject& o) { AddRecord<Kind>(o, stem, layer); };
}

// The SpriteMask is what MaskManager::Awake looks for on the same object. The masked object is not
// set here: whoever instantiates the template has to supply it, since Update destroys a mask whose
// object is not alive.
void DefineMask(eng::GameObject& o) {
  o.AddComponent<eng::SpriteMask>();
  MaskManager& m = o.AddComponent<MaskManager>();
  m.sprites = OptionalSet("mask", "sprites");
  m.spritesLaserBigHitEffectMask = OptionalSet("mask", "spritesLaserBigHitEffectMask");
}

// Effects, bars and gauges skip AddRecord: they get a plain sprite on the "Effect" layer and carry
// only their own component.
void DefineLandingBoxEffect(eng::GameObject& o) {
  AddSprite(o, "Effect");
  o.AddComponent<LandingBoxEffectManager>().sprites = Set("landingBoxEffect", "sprites");
}

// Only the images are set here; SetDurabilityBar gives each bar its size, sorting order and
// target.
void DefineDurabilityBar(eng::GameObject& o) {
  AddSprite(o, "Effect");
  o.AddComponent<DurabilityBarManager>().sprites = Set("durabilityBar", "sprites");
}

void DefineDurabilityGauge(eng::GameObject& o) {
  // Drawn from its left end, so that its horizontal scale is its length in units.
  AddSprite(o, "Effect").pivotX = 0.0f;
  // MakeGauge takes image 0 for the yellow gauge and image 1 for the red, so this set needs both,
  // in that order.
  o.AddComponent<DurabilityGaugeManager>().sprites = Set("durabilityGauge", "sprites");
}

}  // namespace

// The names on the left are the link to GameManager: they have to match those ForEachTemplateField
// reports, or the field stays null. Kinds that need nothing beyond the record use Record; the rest
// have a builder of their own.
void DefineObjectTemplates(eng::Templates& templates) {
  const std::pair<const char*, TemplateBuilder> table[] = {
      {"blockTemplate", DefineBlock},
      {"boxTemplate", DefineBox},
      {"trapTemplate", Record<TrapManager>("trap")},
      {"floatFloorTemplate", DefineFloatFloor},
      {"multiSwitchTemplate", DefineMultiSwitch},
      {"multiSwitchDoorTemplate", DefineMultiSwitchDoor},
      {"dirLeftFloorTemplate", Record<DirLeftFloorManager>("dirLeftFloor", "BehindObject")},
      {"dirRightFloorTemplate", Record<DirRightFloorManager>("dirRightFloor", "BehindObject")},
      {"collapseFloorTemplate", DefineCollapseFloor},
      {"landingFloorTemplate", Record<LandingFloorManager>("landingFloor")},
      {"laserLittleBatteryTemplate", DefineLaserLittleBattery},
      {"laserBigBatteryTemplate", DefineLaserBigBattery},
      {"laserLittleBulletTemplate", DefineLaserLittleBullet},
      {"laserBigBulletTemplate", DefineLaserBigBullet},
      {"laserBigBulletLaserMainTemplate", DefineLaserBigBulletLaserMain},
      {"stageItemTemplate", Record<StageItemManager>("stageItem")},
      {"keyBoxTemplate", DefineKeyBox},
      {"punchingBoxTemplate", DefinePunchingBox},
      {"transformBoxTemplate", DefineTransformBox},
      {"dynamiteSwitchTemplate", Record<DynamiteSwitchManager>("dynamiteSwitch")},
      {"dynamiteTemplate", DefineDynamite},
      {"holySwordPedestalTemplate", Record<HolySwordPedestalManager>("holySwordPedestal")},
      {"playerTemplate", Record<PlayerManager>("player")},
      {"landingBoxEffectTemplate", DefineLandingBoxEffect},
      {"debrisTemplate",
       [](eng::GameObject& o) {
         // No image is set: FlyDebrisPieces gives each piece one from the breaking object's debris
         // set.
         AddSprite(o, "Effect");
         o.AddComponent<DebrisManager>();
       }},
      {"durabilityBarTemplate", DefineDurabilityBar},
      {"durabilityGaugeTemplate", DefineDurabilityGauge},
      {"maskTemplate", DefineMask},
  };
  // A name that is already defined is left alone, so an earlier definition wins and a second call
  // adds nothing.
  for (const auto& [name, build] : table)
    if (templates.Find(name) == nullptr) templates.Define(name, build);
}

// Overwrites each template field with the lookup result, null included when the name is unknown.
// The debris and durability bar code checks for null templates and then makes nothing.
void AssignObjectTemplates(GameManager& gm, const eng::Templates& templates) {
  gm.ForEachTemplateField([&](const char* name, eng::GameObject*& field) { field = templates.Find(name); });
}

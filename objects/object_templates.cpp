/*
 * Describes how the stage's basic objects are built and hands the finished templates to the game
 * manager. DefineObjectTemplates registers a builder under each name, and most builders go through
 * AddRecord, which adds a renderer and the kind's own component and fills the generic image sets.
 * AssignObjectTemplates then looks the same names up, so it must run after the definitions.
 */
#include "objects/object_templates.hpp"

#include <string>

#include "engine/services.hpp"
#include "engine/sprite.hpp"
#include "world/debris_manager.hpp"
#include "world/game_manager.hpp"
#include "world/kinds/goal_manager.hpp"
#include "world/kinds/player_manager.hpp"

namespace {

// For art a kind cannot do without: the name, such as "block.spritesEnd", is asked for without
// first checking that it exists.
eng::SpriteSet Set(const std::string& kind, const std::string& field) {
  return eng::services().assets.Sprites(kind + "." + field);
}

// Returns the renderer so that the caller can go on to set its first image.
eng::SpriteRenderer& AddSprite(eng::GameObject& o, const char* layer) {
  eng::SpriteRenderer& s = o.AddComponent<eng::SpriteRenderer>();
  s.SetLayer(layer);
  return s;
}

// The generic sets some kinds do without (blocks draw from their shape sets, vases break into
// their own debris): absent art is no fault there.
eng::SpriteSet OptionalSet(const std::string& kind, const std::string& field) {
  const std::string name = kind + "." + field;
  // A missing set becomes an empty one instead of being requested from the assets.
  return eng::services().assets.HasSet(name) ? eng::services().assets.Sprites(name) : eng::SpriteSet();
}

// The record's own sets; the image drawn at first is the set's first.
template <class Kind>
Kind& AddRecord(eng::GameObject& o, const std::string& kind, const char* layer) {
  eng::SpriteRenderer& sprite = AddSprite(o, layer);
  Kind& mb = o.AddComponent<Kind>();
  mb.sprites = OptionalSet(kind, "sprites");
  mb.spritesDebris = OptionalSet(kind, "spritesDebris");
  // Also runs for a kind whose generic set is absent, so SpriteSet has to accept index 0 when
  // empty.
  sprite.sprite = mb.sprites[0];
  return mb;
}

// AddRecord looks for the generic sets and tolerates their absence; the shape and debris sets
// below are required. A new shape needs its set loaded here as well as a field in the record.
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

// The vase debris sets are separate from the generic spritesDebris, which AddRecord has already
// tried to load.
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
  // The layer differs from the other records here, which use "Object".
  GoalManager& goal = AddRecord<GoalManager>(o, "goal", "BehindObject");
  // The bonus stage's goal keeps this; a normal goal takes the stage colour.
  goal.subType = ManagerBase::SUB_TYPE::GOAL_NORMAL;
  GoalManager& s = goal;
  s.spritesNextSecondStage = Set("goal", "spritesNextSecondStage");
  s.spritesNextEndStage = Set("goal", "spritesNextEndStage");
}

}  // namespace

void DefineObjectTemplates(eng::Templates& templates) {
  templates.Define("blockTemplate", DefineBlock);
  templates.Define("boxTemplate", DefineBox);
  templates.Define("trapTemplate", [](eng::GameObject& o) { AddRecord<TrapManager>(o, "trap", "Object"); });
  templates.Define("floatFloorTemplate", DefineFloatFloor);
  templates.Define("goalTemplate", DefineGoal);
  templates.Define("goalNextStageLightEffectTemplate", [](eng::GameObject& o) {
    // This effect has a renderer and no component of its own, so its image is fixed here and
    // nothing in the template animates or removes it.
    AddSprite(o, "Effect").sprite = Set("goalNextStageLightEffect", "sprites")[0];
  });
  templates.Define("playerTemplate", [](eng::GameObject& o) { AddRecord<PlayerManager>(o, "player", "Object"); });
  templates.Define("debrisTemplate", [](eng::GameObject& o) {
    // No image is set, unlike the records above: whoever makes a piece of debris has to supply it.
    AddSprite(o, "Effect");
    o.AddComponent<DebrisManager>();
  });
}

// The names must match those in DefineObjectTemplates letter for letter, since Find gives null for
// an unknown one and the mistake shows only when the template is used. The manager keeps pointers,
// not copies, so the templates must outlive their use. A new kind needs a line in both functions.
void AssignObjectTemplates(GameManager& gm, const eng::Templates& templates) {
  gm.blockTemplate = templates.Find("blockTemplate");
  gm.boxTemplate = templates.Find("boxTemplate");
  gm.trapTemplate = templates.Find("trapTemplate");
  gm.floatFloorTemplate = templates.Find("floatFloorTemplate");
  gm.goalTemplate = templates.Find("goalTemplate");
  gm.goalNextStageLightEffectTemplate = templates.Find("goalNextStageLightEffectTemplate");
  gm.playerTemplate = templates.Find("playerTemplate");
  gm.debrisTemplate = templates.Find("debrisTemplate");
}

/*
 * Fills the player template with its image sets and registers a template for each effect the
 * player makes. Both follow one naming scheme: an effect's stem plus "Template" names the
 * template, and the stem plus a field name is the key of its images. DefineEffect holds the shared
 * recipe, and effects with further sets pass a function that fills them. SetUpPlayer is the entry
 * for a world and hands its template registry to DefinePlayerTemplates. Templates that are already
 * there are left alone, so the setup can run again.
 */
#include "scene/player_setup.hpp"

#include <string>

#include "engine/services.hpp"
#include "engine/sprite.hpp"
#include "scene/effects/add_jack_hammer_effect_manager.hpp"
#include "scene/effects/break_make_box_effect_manager.hpp"
#include "scene/effects/coffee_steam_manager.hpp"
#include "scene/effects/get_holy_sword_effect_manager.hpp"
#include "scene/effects/jack_hammer_dig_effect_manager.hpp"
#include "scene/effects/jack_hammer_hit_effect_manager.hpp"
#include "scene/effects/jump_smoke_effect_manager.hpp"
#include "scene/effects/make_box_ripple_effect_manager.hpp"
#include "scene/effects/make_box_show_effect_manager.hpp"
#include "scene/effects/punch_blast_one_effect_manager.hpp"
#include "scene/effects/punch_blast_three_effect_manager.hpp"
#include "scene/effects/punch_blast_three_smoke_effect_manager.hpp"
#include "scene/effects/punch_blast_two_effect_manager.hpp"
#include "scene/effects/punch_hit_effect_manager.hpp"
#include "scene/effects/punch_smoke_effect_manager.hpp"
#include "world/game_manager.hpp"
#include "world/kinds/player_manager.hpp"

namespace scene {

namespace {

constexpr const char* PLAYER_TEMPLATE = "playerTemplate";
constexpr const char* EFFECT_LAYER = "Effect";

// Joins owner and field with a dot, so "player" and "spriteWalk" ask the asset service for
// "player.spriteWalk".
eng::SpriteSet Set(const std::string& owner, const std::string& field) {
  return eng::services().assets.Sprites(owner + "." + field);
}

// Each key repeats the member's name, so a new set needs a member, a line here and an asset under
// the same name. DefinePlayerTemplates takes a filled spriteStand as the sign that all of these
// were loaded.
void LoadPlayerSets(PlayerManager& p) {
  p.spriteStand = Set("player", "spriteStand");
  p.spriteWalk = Set("player", "spriteWalk");
  p.spriteJump = Set("player", "spriteJump");
  p.spriteFall = Set("player", "spriteFall");
  p.spritePushTop = Set("player", "spritePushTop");
  p.spritePushMiddle = Set("player", "spritePushMiddle");
  p.spritePushBottom = Set("player", "spritePushBottom");
  p.spritePunchOne = Set("player", "spritePunchOne");
  p.spritePunchTwo = Set("player", "spritePunchTwo");
  p.spritePunchThree = Set("player", "spritePunchThree");
  p.spriteMakeBox = Set("player", "spriteMakeBox");
  p.spriteJackHammer = Set("player", "spriteJackHammer");
  p.spriteMiss = Set("player", "spriteMiss");
  p.spriteClear = Set("player", "spriteClear");
  p.spriteRelax = Set("player", "spriteRelax");
  p.spriteFallEnd = Set("player", "spriteFallEnd");
  p.spriteEndGetHolySword = Set("player", "spriteEndGetHolySword");
  p.spriteEndClear = Set("player", "spriteEndClear");
}

// An effect template: a sprite on the effect layer and the effect's record with its images
// from "<stem>.sprites" (unless `ownSetsOnly`: it draws only from the sets `extra` fills).
template <class Effect, class Extra>
void DefineEffect(eng::Templates& templates, const std::string& stem, Extra extra, bool ownSetsOnly = false) {
  // The stem "jumpSmokeEffect" gives the template "jumpSmokeEffectTemplate" and the image key
  // "jumpSmokeEffect.sprites". The "Template" ending is also what WriteEffects in the stage dump
  // looks for when it counts effects, so changing it here would empty those counts.
  const std::string name = stem + "Template";
  // An existing definition wins as it stands: neither the images nor `extra` are applied to it.
  if (templates.Find(name) != nullptr) return;
  // The stem, the function and the flag are captured by value, so the builder does not depend on
  // this call's arguments still being alive.
  templates.Define(name, [stem, extra, ownSetsOnly](eng::GameObject& o) {
    o.AddComponent<eng::SpriteRenderer>().SetLayer(EFFECT_LAYER);
    Effect& e = o.AddComponent<Effect>();
    if (!ownSetsOnly) e.sprites = Set(stem, "sprites");
    // Runs last, so it finds `sprites` already filled and can add to the record or replace what is
    // there.
    extra(e, stem);
  });
}

// The short form for effects that need no more than `sprites`: it passes an `extra` that does
// nothing.
template <class Effect>
void DefineEffect(eng::Templates& templates, const std::string& stem) {
  DefineEffect<Effect>(templates, stem, [](Effect&, const std::string&) {});
}

}  // namespace

void DefinePlayerTemplates(eng::Templates& templates) {
  // Without a player template, or without a PlayerManager on it, this step is skipped and the
  // effects are still defined. The test on spriteStand prevents a second load of all the sets.
  if (eng::GameObject* player = templates.Find(PLAYER_TEMPLATE))
    if (auto* p = player->GetComponent<PlayerManager>(); p != nullptr && p->spriteStand.empty()) LoadPlayerSets(*p);

  DefineEffect<PunchSmokeEffectManager>(templates, "punchSmokeEffect");
  DefineEffect<PunchBlastOneEffectManager>(templates, "punchBlastOneEffect");
  DefineEffect<PunchBlastTwoEffectManager>(templates, "punchBlastTwoEffect");
  DefineEffect<PunchBlastThreeEffectManager>(templates, "punchBlastThreeEffect");
  DefineEffect<PunchBlastThreeSmokeEffectManager>(templates, "punchBlastThreeSmokeEffect");
  DefineEffect<PunchHitEffectManager>(templates, "punchHitEffect");
  DefineEffect<JackHammerDigEffectManager>(templates, "jackHammerDigEffect");
  DefineEffect<JackHammerHitEffectManager>(templates, "jackHammerHitEffect");
  DefineEffect<JumpSmokeEffectManager>(templates, "jumpSmokeEffect");
  DefineEffect<CoffeeSteamManager>(templates, "coffeeSteam");
  DefineEffect<MakeBoxShowEffectManager>(templates, "makeBoxShowEffect");
  // The ripple has a second set, "makeBoxRippleEffect.spritesEnd", besides its common one.
  DefineEffect<MakeBoxRippleEffectManager>(templates, "makeBoxRippleEffect",
                                           [](MakeBoxRippleEffectManager& e, const std::string& stem) {
                                             e.spritesEnd = Set(stem, "spritesEnd");
                                           });
  // The final `true` leaves `sprites` unfilled, so "breakMakeBoxEffect.sprites" is never asked
  // for. The three colour sets are the only images this recipe loads.
  DefineEffect<BreakMakeBoxEffectManager>(templates, "breakMakeBoxEffect",
                                          [](BreakMakeBoxEffectManager& e, const std::string& stem) {
                                            e.spritesBlue = Set(stem, "spritesBlue");
                                            e.spritesGreen = Set(stem, "spritesGreen");
                                            e.spritesYellow = Set(stem, "spritesYellow");
                                          },
                                          true);
  // The icon is a single image, the first of its set, and not a whole set. The common `sprites`
  // are loaded as well.
  DefineEffect<AddJackHammerEffectManager>(templates, "addJackHammerEffect",
                                           [](AddJackHammerEffectManager& e, const std::string& stem) {
                                             e.spriteJackHammerIcon = Set(stem, "spriteJackHammerIcon")[0];
                                           });
  DefineEffect<GetHolySwordEffectManager>(templates, "getHolySwordEffect");
}

// Calling it again for the same world leaves the effect templates unchanged, because DefineEffect
// looks each name up first.
void SetUpPlayer(eng::World& world) { DefinePlayerTemplates(world.templates()); }

}  // namespace scene

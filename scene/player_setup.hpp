#pragma once
// Brings the player into a stage scene: the player template's image sets, the templates of
// the player's effects, and the player's row of the ordered step.
#include "engine/world.hpp"

class GameManager;

namespace scene {

// Gives the player template (defined with the other object templates) its eighteen image
// sets and defines the effect templates the player makes. Defines nothing twice.
void DefinePlayerTemplates(eng::Templates& templates);
// Points the registry's player-effect template fields at those of `templates`.
void AssignPlayerTemplates(GameManager& gm, const eng::Templates& templates);
// Fills the ordered step's player row with PlayerManager::PlayerCalc.
void InstallPlayerStep();
// All of the above, for a stage scene built but not yet started.
void SetUpPlayer(eng::World& world, GameManager& gm);

}  // namespace scene

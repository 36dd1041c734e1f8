#pragma once
// Brings the player into a stage scene: the player template's image sets and the templates of
// the player's effects.
#include "engine/world.hpp"

class GameManager;

namespace scene {

// Gives the player template (defined with the other object templates) its eighteen image
// sets and defines the templates of the effects the player makes. Defines nothing twice.
void DefinePlayerTemplates(eng::Templates& templates);
// The same, for a stage scene being built.
void SetUpPlayer(eng::World& world);

}  // namespace scene

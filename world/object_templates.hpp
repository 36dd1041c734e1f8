#pragma once
// The templates the stage's objects are made from, defined in code. Sprite sets come from the
// assets by name ("block.spritesBasic", "box.sprites", ...); a set the assets lack is empty,
// and its images draw as nothing.
#include "engine/world.hpp"

class GameManager;

// Defines the templates of the stage's kinds, their effects and the shared pieces (debris,
// durability bars, masks, landing dust); the player's effects are the scene's. Defines
// nothing twice.
void DefineObjectTemplates(eng::Templates& templates);
// Points every template field of the registry at the template of that name.
void AssignObjectTemplates(GameManager& gm, const eng::Templates& templates);

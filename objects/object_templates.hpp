#pragma once
// The templates the stage builder makes its objects from, defined in code. Sprite sets come
// from the assets by name ("block.spritesBasic", "box.sprites", ...); a set the assets lack is
// empty, and its images draw as nothing.
#include "engine/world.hpp"

class GameManager;

// Defines blockTemplate, boxTemplate, trapTemplate, floatFloorTemplate, goalTemplate,
// goalNextStageLightEffectTemplate, playerTemplate and debrisTemplate.
void DefineObjectTemplates(eng::Templates& templates);
// Points the registry's template fields at those of `templates` that exist.
void AssignObjectTemplates(GameManager& gm, const eng::Templates& templates);

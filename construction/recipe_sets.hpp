#pragma once
// What the names of a cell recipe stand for on a made record: its image and debris sets, its
// break sound, and the sets some codes swap in for the record's own.
#include "construction/cell_table.hpp"
#include "engine/assets.hpp"
#include "world/manager_base.hpp"

namespace construction {

// Null when the record has no such set.
const eng::SpriteSet* ImageSetOf(const ManagerBase& mb, ImageSet set);
const eng::SpriteSet* DebrisSetOf(const ManagerBase& mb, DebrisSet set);
eng::ClipId ClipOf(BreakSound sound);
void SwapSets(ManagerBase& mb, SetSwap swap);

}  // namespace construction

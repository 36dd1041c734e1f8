#pragma once
// Vases that break by themselves: a vase of sub type BOX_VASE that lands more than a chip below
// where its fall began is flagged by the shared landing rule and broken by the stage step.
#include <cstdint>

#include "world/kinds/box_manager.hpp"

// The fall-break check of the box at `listIndex` of the registry's box list. The stage step
// walks the list from last to first, so a vase removing itself disturbs no box still to come.
void VaseCalc(BoxManager& box, int32_t listIndex);
// Plays fallBreakVaseSE, throws fresh debris (never the preloaded pieces) and removes the vase.
void FallBreakVase(BoxManager& box, int32_t listIndex);

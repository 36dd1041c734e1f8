#pragma once
// The debug overlay's layout: a canvas above everything with the main, information and log
// panels. It is made hidden; the title shows it when its hidden taps ask for it.
#include "engine/world.hpp"

inline constexpr const char* DEBUG_OVERLAY_NAME = "CanvasDebugManager";
inline constexpr int DEBUG_OVERLAY_SORT_ORDER = 1000;

// The canvas object, inactive, carrying the DebugManager.
eng::GameObject& MakeDebugOverlay(eng::World& world);

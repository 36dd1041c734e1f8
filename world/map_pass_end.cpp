/*
 * Keeps the final stage's grids in one shared static object and hands out pointers into it. Four
 * of the accessors empty their grid on each call, so calling one again wipes what was written
 * since; fetch the pointer once per entry and hold on to it. The other two return their grid with
 * its contents untouched.
 */
#include "world/map_pass_end.hpp"

#include "world/game_manager.hpp"

struct MapPassEnd::Grids {
  MapPassGrid mapPassPlayerEnd{GameManager::MAP_HIT_HEIGHT_END, GameManager::MAP_HIT_WIDTH_END};
  MapPassGrid mapPassFixEnd{GameManager::MAP_HIT_HEIGHT_END, GameManager::MAP_HIT_WIDTH_END};
  MapPassGrid mapPassObjectEnd{GameManager::MAP_HIT_HEIGHT_END, GameManager::MAP_HIT_WIDTH_END};
  MapPassGrid mapPassTrapEnd{GameManager::MAP_HIT_HEIGHT_END, GameManager::MAP_HIT_WIDTH_END};
  MapPassGrid mapPassBObjEnd{GameManager::MAP_HIT_HEIGHT_END, GameManager::MAP_HIT_WIDTH_END};
  MapPassGrid mapPassBFloorEnd{GameManager::MAP_HIT_HEIGHT_END, GameManager::MAP_HIT_WIDTH_END};
};

// The function-local static is built on the first call and not rebuilt, so pointers handed out
// earlier stay valid on later entries.
MapPassEnd::Grids& MapPassEnd::Get() {
  static Grids grids;
  return grids;
}

namespace {
MapPassGrid* Cleared(MapPassGrid& grid) {
  grid.Clear();
  return &grid;
}
}  // namespace

MapPassGrid* MapPassEnd::SetMapPassPlayerEnd() { return Cleared(Get().mapPassPlayerEnd); }
MapPassGrid* MapPassEnd::SetMapPassFixEnd() { return Cleared(Get().mapPassFixEnd); }
MapPassGrid* MapPassEnd::SetMapPassObjectEnd() { return Cleared(Get().mapPassObjectEnd); }
MapPassGrid* MapPassEnd::SetMapPassBObjEnd() { return Cleared(Get().mapPassBObjEnd); }
MapPassGrid* MapPassEnd::SetMapPassTrapEnd() { return &Get().mapPassTrapEnd; }
MapPassGrid* MapPassEnd::SetMapPassBFloorEnd() { return &Get().mapPassBFloorEnd; }

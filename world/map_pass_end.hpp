#pragma once
// The final stage's six grids: made on the first entry and kept for the life of the process.
#include "world/map_pass_grid.hpp"

class MapPassEnd {
 public:
  MapPassEnd() = delete;
  // Cleared on every entry; they can hold objects.
  static MapPassGrid* SetMapPassPlayerEnd();
  static MapPassGrid* SetMapPassFixEnd();
  static MapPassGrid* SetMapPassObjectEnd();
  static MapPassGrid* SetMapPassBObjEnd();
  // Taken as they are: the final map has no needle trap and no floating floor.
  static MapPassGrid* SetMapPassTrapEnd();
  static MapPassGrid* SetMapPassBFloorEnd();

 private:
  struct Grids;
  static Grids& Get();
};

/*
 * Sets up the stage registry and copies it. The constructor creates the six grids, points the
 * layer fields at them, reserves the lists and loads both layouts from compiled-in tables. Clone
 * keeps a copy's layer fields off the original's grids.
 */
#include "world/game_manager.hpp"

#include <cstring>

#include "construction/stage_layouts.hpp"

GameManager::GameManager() {
  for (MapPassGrid& g : mapPassOwn_) g = MapPassGrid(MAP_HIT_HEIGHT, MAP_HIT_WIDTH);
  BindOwnGrids();
  // Full capacity up front: making objects while the stage runs never grows the registry.
  ForEachKind([](const char*, auto& array, auto& list, int32_t&, int32_t) { list.reserve(array.size()); });

  // A per-stage size that differs would make the memcpy below misplace rows, so it stops the
  // build.
  static_assert(sizeof(std::array<std::array<int32_t, MAP_WIDTH_CHIP_NUM>, MAP_HEIGHT_CHIP_NUM>) ==
                sizeof(int32_t) * construction::LAYOUT_ROWS * construction::LAYOUT_COLUMNS);
  stageMap.resize(STAGE_MAP_NUM);
  std::memcpy(stageMap.data(), construction::STAGE_MAP_TABLE, sizeof(construction::STAGE_MAP_TABLE));
  stageMapEnd.resize(MAP_HEIGHT_CHIP_NUM_END);
  std::memcpy(stageMapEnd.data(), construction::STAGE_MAP_END_TABLE, sizeof(construction::STAGE_MAP_END_TABLE));
}

std::array<MapPassGrid**, 6> GameManager::LayerFields() {
  return {&mapPassFix, &mapPassObject, &mapPassTrap, &mapPassBObj, &mapPassBFloor, &mapPassPlayer};
}

void GameManager::BindOwnGrids() {
  auto fields = LayerFields();
  for (size_t i = 0; i < fields.size(); ++i) *fields[i] = &mapPassOwn_[i];
}

std::unique_ptr<eng::Component> GameManager::Clone() const {
  // The copied pointers still aim at the original's grids; those are redirected by index, while a
  // field set to an outside grid stays as it is.
  auto copy = std::make_unique<GameManager>(*this);
  auto fields = copy->LayerFields();
  for (MapPassGrid** field : fields)
    for (size_t i = 0; i < mapPassOwn_.size(); ++i)
      if (*field == &mapPassOwn_[i]) *field = &copy->mapPassOwn_[i];
  return copy;
}

// Debris made ahead of time on stages with dynamite, so that a chain of explosions does not
// make hundreds of pieces in one frame: one object a call, the kinds in a fixed order, each
// list from its first element.
#include "services/debug_manager.hpp"
#include "world/game_manager.hpp"

namespace {

// True once an object of the list made its pieces in this call.
template <class T>
bool PreloadFirstOf(const std::vector<T*>& list) {
  for (T* mb : list)
    if (mb->PreloadDebris()) return true;
  return false;
}

}  // namespace

void GameManager::PreloadDebris() {
  const bool made = PreloadFirstOf(blockManagerList) || PreloadFirstOf(boxManagerList) ||
                    PreloadFirstOf(trapManagerList) || PreloadFirstOf(floatFloorManagerList) ||
                    PreloadFirstOf(multiSwitchManagerList) || PreloadFirstOf(dirLeftFloorManagerList) ||
                    PreloadFirstOf(dirRightFloorManagerList) || PreloadFirstOf(laserLittleBatteryManagerList) ||
                    PreloadFirstOf(laserBigBatteryManagerList) || PreloadFirstOf(collapseFloorManagerList) ||
                    PreloadFirstOf(landingFloorManagerList) || PreloadFirstOf(keyBoxManagerList) ||
                    PreloadFirstOf(dynamiteSwitchManagerList);
  if (made) return;
  finishPreload = true;
  DebugManager::Log("破片プリロード完了");
}

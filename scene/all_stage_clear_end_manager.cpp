/*
 * Eases the all-clear sign from START down to END, then switches its own updates off; a pause
 * holds it in place.
 */
#include "scene/all_stage_clear_end_manager.hpp"

#include "world/game_manager.hpp"

namespace {
constexpr AllStageClearEndManager::Point START = {2592.0f, -2900.0f, 0.0f};
constexpr AllStageClearEndManager::Point END = {2592.0f, -3400.0f, 0.0f};
}  // namespace

void AllStageClearEndManager::Update() {
  if (GameManager::pause) return;
  eng::Transform& t = gameObject().transform;
  if (!initFlag) {
    startPos = START;
    endPos = END;
    t.x = startPos.x;
    t.y = startPos.y;
    t.z = startPos.z;
    initFlag = true;
  }
  t.x += (endPos.x - t.x) * EASE;
  t.y += (endPos.y - t.y) * EASE;
  t.z += (endPos.z - t.z) * EASE;
  // Easing alone never quite arrives: of the 500 units about a third of one is left here, and this
  // closes it.
  if (count == SETTLE_COUNT) {
    t.x = endPos.x;
    t.y = endPos.y;
    t.z = endPos.z;
    // In place for good: the sign stays, its easing is done.
    enabled = false;
  }
  count++;
}

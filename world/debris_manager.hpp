#pragma once
// One piece thrown out of a broken object: flies with gravity and spin, then destroys itself.
#include "world/manager_base.hpp"

class DebrisManager final : public eng::ComponentOf<DebrisManager, ManagerBase> {
 public:
  static constexpr int32_t LIFE_FRAMES = 90;

  float debrisMoveX = 0.0f;
  float rotation = 0.0f;
  float startPosAdjustX = 0.0f;
  float startPosAdjustY = 0.0f;

  void Update() override;

 private:
  bool destroyFlag = false;
};

#pragma once
// The final stage's all-clear sign: shown once the treasure window closes, it sinks into place
// over six seconds and then stays where it is.
#include <cstdint>

#include "engine/object.hpp"

class AllStageClearEndManager final : public eng::ComponentOf<AllStageClearEndManager> {
 public:
  static constexpr int32_t SETTLE_COUNT = 360;  // frames until it stands exactly in place
  static constexpr float EASE = 0.02f;          // share of the remaining way a frame

  struct Point {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
  };

  Point startPos;
  Point endPos;
  bool initFlag = false;
  int32_t count = 0;

  void Update() override;
};

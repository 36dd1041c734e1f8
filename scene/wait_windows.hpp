#pragma once
// The two windows shown while an advert runs. They count frames during the pause they belong
// to, so their steps ignore it; each enables its button late.
#include <cstdint>

#include "engine/object.hpp"

class HintWaitManager final : public eng::ComponentOf<HintWaitManager> {
 public:
  static constexpr int32_t BUTTON_FRAMES = 100;
  // The rewarded advert has loaded.
  static inline bool adLoad = false;

  void Update() override;

  int32_t count = 0;
  eng::GameObject* button = nullptr;
};

class RetryWaitManager final : public eng::ComponentOf<RetryWaitManager> {
 public:
  static constexpr int32_t BUTTON_FRAMES = 100;

  void Update() override;

  int32_t count = 0;
  eng::GameObject* button = nullptr;
};

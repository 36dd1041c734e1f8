#pragma once
// One of the two smokes beside the third punch's blast; it keeps to the blast while there is one.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "scene/effects/effect_base.hpp"
#include "scene/effects/punch_blast_three_effect_manager.hpp"

class GameManager;

class PunchBlastThreeSmokeEffectManager final : public EffectBase<PunchBlastThreeSmokeEffectManager> {
 public:
  eng::Handle<PunchBlastThreeEffectManager> punchBlastThreeEffectManager;
  float adjustX = 0.0f;
  float adjustY = 0.0f;
  int32_t count = 0;

  void Update() override;
};

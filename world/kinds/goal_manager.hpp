#pragma once
// Record of goals; the kind's own behaviour comes with its own unit.
#include <algorithm>
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/json.hpp"
#include "world/manager_base.hpp"

class GoalManager final : public eng::ComponentOf<GoalManager, ManagerBase> {
 public:
  // Frames an image of the final goal's opening.
  static constexpr int32_t ANIM_SPEED = 4;

  // The goal leading on to the second half or to the final stage.
  eng::SpriteSet spritesNextSecondStage;
  eng::SpriteSet spritesNextEndStage;
  // The final stage's return beam: 0 to 3 opening, 6 fully open, 4 to 7 the open loop.
  eng::SpriteSet spritesReturnEndStage;
  int32_t spritesNextSecondStageNum = 0;
  int32_t spritesNextEndStageNum = 0;
  int32_t spritesReturnEndStageNum = 3;
  // The floor under the final goal was found broken and the beam lengthened.
  bool UnderBlockBreak = false;

  void DumpState(eng::JsonWriter& json) const {
    json.Field("UnderBlockBreak", UnderBlockBreak);
    json.Field("spritesReturnEndStageNum", spritesReturnEndStageNum);
    json.Field("returnImage", IndexIn(spritesReturnEndStage));
    json.Field("nextImage", spritesNextSecondStage.empty() ? IndexIn(spritesNextEndStage)
                                                           : std::max(IndexIn(spritesNextSecondStage), IndexIn(spritesNextEndStage)));
    const eng::Transform& t = gameObject().transform;
    json.Field("scaleX", t.scaleX);
    json.Field("scaleY", t.scaleY);
    json.Field("alpha", sprite != nullptr ? static_cast<int32_t>(sprite->color.a) : -1);
  }

 private:
  // Which image of the set the goal shows, or -1.
  int32_t IndexIn(const eng::SpriteSet& set) const {
    if (sprite == nullptr || sprite->sprite == eng::NO_IMAGE) return -1;
    for (int32_t i = 0; i < set.size(); ++i)
      if (set[i] == sprite->sprite) return i;
    return -1;
  }
};

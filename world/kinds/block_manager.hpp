#pragma once
// Record of blocks; the kind's own behaviour comes with its own unit.
#include "engine/assets.hpp"
#include "world/manager_base.hpp"

class BlockManager final : public eng::ComponentOf<BlockManager, ManagerBase> {
 public:
  // The sets the builder picks images and debris from, by shape.
  eng::SpriteSet spritesBasic;  // stone blocks, one image per shape
  eng::SpriteSet spritesPillar;
  eng::SpriteSet spritesEnd;  // the final stage's block
  eng::SpriteSet spritesDebrisBasicFull;
  eng::SpriteSet spritesDebrisBasicHalf;
  eng::SpriteSet spritesDebrisBasicHalfHalf;
  eng::SpriteSet spritesDebrisBasicOneThird;
  eng::SpriteSet spritesDebrisBasicTwoThird;
  eng::SpriteSet spritesDebrisBasicOneSixth;
  eng::SpriteSet spritesDebrisBasicMini;
  eng::SpriteSet spritesDebrisBasicThin;
  eng::SpriteSet spritesDebrisBasicMultiSwitchFull;
  eng::SpriteSet spritesDebrisBasicMultiSwitchHalf;
  eng::SpriteSet spritesDebrisEnd;
};

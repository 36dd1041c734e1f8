#pragma once
// The sprite sets a kind's template offers beyond the record's own `sprites` and
// `spritesDebris`. Each rides on the object beside its kind's record; the stage builder picks
// images and debris sets from them by fixed indexes.
#include "engine/assets.hpp"
#include "engine/object.hpp"

class BlockSprites final : public eng::ComponentOf<BlockSprites> {
 public:
  eng::SpriteSet spritesBasic;   // stone blocks, one image per shape
  eng::SpriteSet spritesPillar;
  eng::SpriteSet spritesEnd;     // the final stage's block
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

class BoxSprites final : public eng::ComponentOf<BoxSprites> {
 public:
  eng::SpriteSet spritesDebrisVase;
  eng::SpriteSet spritesDebrisIronVase;
};

class FloatFloorSprites final : public eng::ComponentOf<FloatFloorSprites> {
 public:
  eng::SpriteSet spritesDebrisMini;  // for floors half a chip wide
  eng::SpriteSet spritesEdge;        // broken-edge images, picked when a neighbour breaks
};

class GoalSprites final : public eng::ComponentOf<GoalSprites> {
 public:
  eng::SpriteSet spritesNextSecondStage;
  eng::SpriteSet spritesNextEndStage;
};

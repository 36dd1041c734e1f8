#pragma once
// Sprites and sprite masks are state the renderer reads; objects never draw themselves.
#include <cstdint>
#include <string>

#include "engine/assets.hpp"
#include "engine/color.hpp"
#include "engine/object.hpp"

namespace eng {

// Named sorting layers, back to front. UI canvases draw above all of them.
class SortingLayers {
 public:
  static int Id(const std::string& name);  // unknown names fall back to "Default" (logged)
  static const std::string& Name(int id);
  static int Count();
};

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer final : public ComponentOf<SpriteRenderer> {
 public:
  ImageId sprite = NO_IMAGE;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  // Drawn size in world units; 0 means the image's own size.
  float drawWidth = 0.0f;
  float drawHeight = 0.0f;
  // The point of the picture that sits at the object's position, as fractions of its drawn
  // size from the left and from the bottom: the centre unless a picture says otherwise.
  float pivotX = 0.5f;
  float pivotY = 0.5f;
  int sortingLayer = SortingLayers::Id("Default");
  int32_t sortingOrder = 0;
  MaskInteraction maskInteraction = MaskInteraction::None;

  void SetLayer(const std::string& layerName) { sortingLayer = SortingLayers::Id(layerName); }
};

// Acts on sprites whose (layer, order) lies after (backLayer, backOrder) and up to
// (frontLayer, frontOrder); those set to draw inside it show only within its image's box.
class SpriteMask final : public ComponentOf<SpriteMask> {
 public:
  ImageId sprite = NO_IMAGE;
  int frontLayer = SortingLayers::Id("Default");
  int32_t frontOrder = 0;
  int backLayer = SortingLayers::Id("Default");
  int32_t backOrder = 0;

  bool Covers(int layer, int32_t order) const;
};

}  // namespace eng

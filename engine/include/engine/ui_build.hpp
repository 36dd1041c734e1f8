#pragma once
// Shorthands for laying out screens in code: every element is an object under its canvas.
#include <string>

#include "engine/ui.hpp"
#include "engine/world.hpp"

namespace eng {

struct Rect {
  float x = 0.0f;  // centre, view units relative to the parent
  float y = 0.0f;
  float width = 100.0f;
  float height = 30.0f;
};

GameObject& MakeCanvas(World& world, const std::string& name, int32_t sortOrder);
GameObject& MakeElement(GameObject& parent, const std::string& name, const Rect& rect);
GameObject& MakeImage(GameObject& parent, const std::string& name, const Rect& rect, ImageId sprite,
                      Color color = Color::White());
GameObject& MakeText(GameObject& parent, const std::string& name, const Rect& rect, const std::string& text,
                     float fontSize, Color color = {40, 30, 30, 255});
// A button is an image that takes pointers; its label, if any, is a child text.
GameObject& MakeButton(GameObject& parent, const std::string& name, const Rect& rect, ImageId sprite,
                       Color color = Color::White());

}  // namespace eng

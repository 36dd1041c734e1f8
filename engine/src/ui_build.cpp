/*
 * Builds canvases and UI elements in code, each helper adding its components to what a simpler one
 * made: a button is an image, and an image is an element.
 */
#include "engine/ui_build.hpp"

namespace eng {

GameObject& MakeCanvas(World& world, const std::string& name, int32_t sortOrder) {
  GameObject& c = world.Create(name);
  c.AddComponent<Canvas>().sortOrder = sortOrder;
  return c;
}

GameObject& MakeElement(GameObject& parent, const std::string& name, const Rect& rect) {
  // The child is created through its parent's world, so the parent must belong to one.
  GameObject& e = parent.world()->Create(name, &parent);
  e.transform.x = rect.x;
  e.transform.y = rect.y;
  auto& el = e.AddComponent<UIElement>();
  el.width = rect.width;
  el.height = rect.height;
  return e;
}

GameObject& MakeImage(GameObject& parent, const std::string& name, const Rect& rect, ImageId sprite, Color color) {
  GameObject& e = MakeElement(parent, name, rect);
  auto& img = e.AddComponent<UIImage>();
  img.sprite = sprite;
  img.color = color;
  return e;
}

GameObject& MakeText(GameObject& parent, const std::string& name, const Rect& rect, const std::string& text,
                     float fontSize, Color color) {
  GameObject& e = MakeElement(parent, name, rect);
  // A label must not take the pointer, or it would block whatever lies under it in HitTest.
  e.GetComponent<UIElement>()->raycastTarget = false;
  auto& t = e.AddComponent<UIText>();
  t.text = text;
  t.fontSize = fontSize;
  t.color = color;
  return e;
}

GameObject& MakeButton(GameObject& parent, const std::string& name, const Rect& rect, ImageId sprite, Color color) {
  GameObject& e = MakeImage(parent, name, rect, sprite, color);
  // No callbacks are set here; the caller adds them to the returned object, and until then presses
  // are captured without effect.
  e.AddComponent<UIButton>();
  return e;
}

}  // namespace eng

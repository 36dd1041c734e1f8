#pragma once
// The user-interface layer. Element positions and sizes are in view units: one reference
// system of 640 x 360 with (0, 0) at the view centre, x right and y up. A canvas object is
// the root of its elements; hiding the canvas object hides them all.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/assets.hpp"
#include "engine/color.hpp"
#include "engine/object.hpp"

namespace eng {

class World;

class Canvas final : public ComponentOf<Canvas> {
 public:
  int32_t sortOrder = 0;  // higher draws above and is hit first
};

// Touch margins as (left, bottom, right, top): positive shrinks the hit area, negative
// extends it beyond the element's box.
struct Margins {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
};

// Size and hit area of an element; its position is the object's transform.
class UIElement final : public ComponentOf<UIElement> {
 public:
  float width = 100.0f;
  float height = 30.0f;
  Margins margins;
  bool raycastTarget = true;

  // Box in view units, margins applied or not.
  struct Box {
    float left, bottom, right, top;
    bool Contains(float px, float py) const { return px >= left && px <= right && py >= bottom && py <= top; }
  };
  Box DrawBox() const;
  Box HitBox() const;
};

class UIImage final : public ComponentOf<UIImage> {
 public:
  ImageId sprite = NO_IMAGE;  // none draws a plain rectangle in `color`
  Color color = Color::White();
  bool preserveAspect = false;
};

enum class TextAlign { Left, Center, Right };

class UIText final : public ComponentOf<UIText> {
 public:
  std::string text;  // UTF-8, "\n" breaks lines
  float fontSize = 16.0f;  // view units
  Color color = {40, 30, 30, 255};
  TextAlign align = TextAlign::Center;
  float lineSpacing = 1.0f;
};

class UIButton final : public ComponentOf<UIButton> {
 public:
  bool interactable = true;
  std::function<void()> onPointerDown;
  std::function<void()> onPointerUp;
  std::function<void()> onClick;
};

// A bar from 0 at its left end to 1 at its right end. Its fill and handle, elements among its
// children, are laid out from the value every frame and whenever it changes.
class UISlider final : public ComponentOf<UISlider> {
 public:
  bool interactable = true;
  // Stretched from the bar's left end: empty at 0, the whole bar at 1.
  Handle<GameObject> fillRect;
  // Centred on the value. The handle stays within the bar, so it travels the bar less half its
  // width at each end, and a press on that last half width is the end's value exactly.
  Handle<GameObject> handleRect;

  // Set through SetValue so that listeners hear of it.
  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // The value a pointer at view x gives, clamped to the ends.
  float ValueAt(float vx) const;
  std::function<void(float)> onValueChanged;
  std::function<void()> onPointerUp;

  void LateUpdate() override { Layout(); }
  void Layout();

 private:
  float HandleWidth() const;
  float value_ = 1.0f;
};

// Routes pointers (the mouse, each finger, scripted taps) to UI elements. Each pointer keeps
// the element it pressed until it is lifted, so two thumbs hold two buttons at once.
class UISystem {
 public:
  void PointerDown(World& world, int64_t pointerId, float vx, float vy);
  void PointerMove(World& world, int64_t pointerId, float vx, float vy);
  void PointerUp(World& world, int64_t pointerId, float vx, float vy);
  // Lifts every pointer (the window lost the mouse, a scene load).
  void Reset();

  // Topmost element that takes pointer input at a view point, or nullptr.
  GameObject* HitTest(World& world, float vx, float vy) const;
  // Shown: the object and every parent active.
  static bool Shown(const GameObject& element);
  // Presses and lifts an element by its name at its centre, as a tap does.
  bool Tap(World& world, const std::string& elementName);
  bool PressByName(World& world, int64_t pointerId, const std::string& elementName);
  bool ReleaseByName(World& world, int64_t pointerId);

  bool IsHeld(int64_t pointerId) const { return captured_.count(pointerId) != 0; }

 private:
  std::map<int64_t, Handle<GameObject>> captured_;
};

}  // namespace eng

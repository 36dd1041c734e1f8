/*
 * Lets scene code look up components and change objects through pointers that may be null. The
 * text and colour setters go through the lookups, so they skip both a missing object and a null
 * component. Nothing here keeps state or takes ownership of an object.
 */
#pragma once
// Null-safe access to the scene's screen elements: a test registry or a stage without some
// window simply has none of it.
#include <string>

#include "engine/object.hpp"
#include "engine/ui.hpp"

namespace scene {

inline void SetShown(eng::GameObject* element, bool shown) {
  if (element != nullptr) element->SetActive(shown);
}
// A missing object counts as hidden, so false does not prove that the object exists.
inline bool IsShown(const eng::GameObject* element) { return element != nullptr && element->activeSelf(); }

inline eng::UIText* TextOf(eng::GameObject* element) {
  return element != nullptr ? element->GetComponent<eng::UIText>() : nullptr;
}
inline eng::UIImage* ImageOf(eng::GameObject* element) {
  return element != nullptr ? element->GetComponent<eng::UIImage>() : nullptr;
}
inline eng::UIElement* ElementOf(eng::GameObject* element) {
  return element != nullptr ? element->GetComponent<eng::UIElement>() : nullptr;
}
inline eng::UISlider* SliderOf(eng::GameObject* element) {
  return element != nullptr ? element->GetComponent<eng::UISlider>() : nullptr;
}
inline eng::UIButton* ButtonOf(eng::GameObject* element) {
  return element != nullptr ? element->GetComponent<eng::UIButton>() : nullptr;
}

inline void SetText(eng::GameObject* element, const std::string& text) {
  if (eng::UIText* t = TextOf(element)) t->text = text;
}
inline void SetImageColor(eng::GameObject* element, eng::Color color) {
  if (eng::UIImage* i = ImageOf(element)) i->color = color;
}
// Adds to the current position, so repeated calls build up: from x 10, two calls with dx 5 end at
// 20. Depth is left as it was.
inline void MoveLocal(eng::GameObject* element, float dx, float dy) {
  if (element == nullptr) return;
  element->transform.x += dx;
  element->transform.y += dy;
}
// Sets the position outright, so repeating a call changes nothing; unlike MoveLocal it also resets
// z to 0.
inline void PlaceLocal(eng::GameObject* element, float x, float y) {
  if (element == nullptr) return;
  element->transform.x = x;
  element->transform.y = y;
  element->transform.z = 0.0f;
}

}  // namespace scene

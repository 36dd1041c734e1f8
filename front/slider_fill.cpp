/*
 * Keeps a fill image as wide as its slider's value asks.
 */
#include "front/slider_fill.hpp"

namespace front {

void SliderFill::Fit() {
  const eng::UISlider* s = slider.get();
  auto* element = gameObject().GetComponent<eng::UIElement>();
  if (s == nullptr || element == nullptr) return;
  element->width = fullWidth * s->value();
  // Half the lost width, leftwards: value 0.25 of 210 gives width 52.5, x -78.75.
  gameObject().transform.x = (element->width - fullWidth) * 0.5f;
}

}  // namespace front

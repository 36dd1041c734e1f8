#pragma once
// Sizes a slider's fill image to the slider's value, from the left end of the bar; the UI layer
// draws the fill as a plain image and does not know the value.
#include "engine/object.hpp"
#include "engine/ui.hpp"

namespace front {

class SliderFill final : public eng::ComponentOf<SliderFill> {
 public:
  eng::Handle<eng::UISlider> slider;
  float fullWidth = 0.0f;

  void Start() override { Fit(); }
  void LateUpdate() override { Fit(); }

 private:
  void Fit();
};

}  // namespace front

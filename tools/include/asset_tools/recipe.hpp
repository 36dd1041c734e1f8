#pragma once
// A sound-effect recipe (.sfx): a few layers mixed into one mono clip.
//   rate 22050            sample rate
//   peak -3               dBFS the clip's loudest sample is brought to
//   seed 1                varies the noise; the same recipe always renders the same clip
//   echo time=0.1 feedback=0.3 mix=0.4
//   layer WAVE key=value...   (see ParseLayer)
#include <string>
#include <vector>

#include "asset_tools/audio.hpp"
#include "asset_tools/synth.hpp"

namespace atools {

struct Recipe {
  int rate = 22050;
  double peakDb = -3.0;
  uint64_t seed = 1;
  Echo echo;
  std::vector<Layer> layers;
};

// Throws ParseError.
Recipe ParseRecipe(const std::string& text);
// Mono, as long as its longest layer and echo, normalised to the recipe's peak.
Audio RenderRecipe(const Recipe& recipe);

}  // namespace atools

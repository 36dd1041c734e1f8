/*
 * Turns recipe text into a mono sound effect. ParseRecipe gathers layers, output settings and an
 * echo, where a later echo line replaces an earlier one. RenderRecipe mixes the layers into one
 * buffer, adds the echo and normalizes last, so that the peak includes the echo.
 */
#include "asset_tools/recipe.hpp"

#include "asset_tools/text.hpp"

namespace atools {

namespace {
// Effects have no note; a layer without a pitch of its own plays this one.
constexpr double kEffectPitch = 440.0;
}  // namespace

Recipe ParseRecipe(const std::string& text) {
  Recipe r;
  for (const TextLine& line : SplitLines(text)) {
    AtLine(line, [&] {
      const auto& w = line.words;
      const std::string& key = w[0];
      if (key == "layer") {
        r.layers.push_back(ParseLayer(w, false));
        return;
      }
      if (key == "echo") {
        r.echo = ParseEcho(w);
        return;
      }
      if (!ParseOutputSetting(w, r.rate, r.peakDb, r.seed)) {
        throw std::invalid_argument("unknown recipe line '" + key + "'");
      }
    });
  }
  if (r.layers.empty()) throw ParseError(0, "a recipe needs at least one layer");
  return r;
}

Audio RenderRecipe(const Recipe& r) {
  Audio out{r.rate, 1, {}};
  for (size_t i = 0; i < r.layers.size(); ++i) {
    // The negative gate makes each layer last for its own duration. Adding i gives each layer a
    // different seed.
    RenderLayer(r.layers[i], kEffectPitch, -1.0, 1.0, 0.0, r.seed * 7919ull + i, out);
  }
  AddEcho(r.echo, out);
  NormalizePeak(out, r.peakDb);
  return out;
}

}  // namespace atools

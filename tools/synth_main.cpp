// kobushi_synth SOURCE OUTPUT.wav: renders a .sfx recipe or a .score into a 16-bit WAV.
#include <cstdio>
#include <filesystem>
#include <string>

#include "asset_tools/audio.hpp"
#include "asset_tools/recipe.hpp"
#include "asset_tools/score.hpp"
#include "asset_tools/text.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: kobushi_synth SOURCE.sfx|SOURCE.score OUTPUT.wav\n");
    return 2;
  }
  const std::string source = argv[1];
  const std::string output = argv[2];
  try {
    const std::string text = atools::ReadTextFile(source);
    atools::Audio audio;
    try {
      if (atools::EndsWith(source, ".sfx")) {
        audio = atools::RenderRecipe(atools::ParseRecipe(text));
      } else if (atools::EndsWith(source, ".score")) {
        audio = atools::RenderScore(atools::ParseScore(text));
      } else {
        std::fprintf(stderr, "%s: not a .sfx or .score file\n", source.c_str());
        return 2;
      }
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", source.c_str(), e.what());
      return 1;
    }
    // Through a temporary file: a failed run must not leave a fresh-looking output behind.
    const std::string temp = output + ".tmp";
    atools::WriteWav(temp, audio);
    std::filesystem::rename(temp, output);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kobushi_synth: %s\n", e.what());
    return 1;
  }
  return 0;
}

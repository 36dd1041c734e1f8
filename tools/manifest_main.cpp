// kobushi_manifest SPRITES CLIPS ASSET_DIR PIXELS_PER_UNIT: checks the rendered images and
// clips in ASSET_DIR against the two lists and writes ASSET_DIR/manifest.txt.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "asset_tools/audio.hpp"
#include "asset_tools/manifest.hpp"
#include "asset_tools/text.hpp"
#include "engine/packed_image.hpp"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: kobushi_manifest SPRITES CLIPS ASSET_DIR PIXELS_PER_UNIT\n");
    return 2;
  }
  const std::string spritesPath = argv[1];
  const std::string clipsPath = argv[2];
  const std::filesystem::path dir = argv[3];
  const int ppu = std::atoi(argv[4]);
  // Names the input being worked on, for the catch block to put before the message. It has to move
  // on before each stage, or an error is blamed on the previous input.
  std::string current = spritesPath;
  try {
    const atools::SpriteList sprites = atools::ParseSpriteList(atools::ReadTextFile(spritesPath));
    current = clipsPath;
    const std::vector<atools::ClipEntry> clips = atools::ParseClipList(atools::ReadTextFile(clipsPath));
    current = dir.string();
    // Wrong sizes are collected instead of thrown, so one run reports all of them. An image that
    // is not in the packed format still ends the run at once.
    bool ok = true;
    for (const atools::ImageEntry& image : sprites.images) {
      const std::string path = (dir / atools::ImagePath(image.name)).string();
      const std::vector<uint8_t> bytes = atools::ReadFileBytes(path);
      eng::PackedImageHeader header;
      if (!eng::ReadPackedImageHeader(bytes, header)) throw std::runtime_error(path + ": not a packed image");
      const uint32_t w = header.width, h = header.height;
      // ParseSpriteList stores 0 for an image without a density of its own, and the command line
      // value then applies. A 20x10 unit image at 4 a unit must be 80x40 pixels.
      const int own = image.pixelsPerUnit > 0 ? image.pixelsPerUnit : ppu;
      if (w != static_cast<uint32_t>(image.width * own) || h != static_cast<uint32_t>(image.height * own)) {
        std::fprintf(stderr, "%s: %ux%u pixels, want %dx%d (%d a unit)\n", path.c_str(), w, h, image.width * own,
                     image.height * own, own);
        ok = false;
      }
    }
    std::vector<double> seconds;
    for (const atools::ClipEntry& clip : clips) {
      // Kept in clip order, because FormatManifest pairs clips and durations by index.
      seconds.push_back(atools::ReadWavInfo((dir / clip.output).string()).seconds());
    }
    // Stops before anything is written, so a size mismatch leaves the previous manifest in place.
    if (!ok) return 1;
    const std::filesystem::path manifest = dir / "manifest.txt";
    const std::filesystem::path temp = dir / "manifest.txt.tmp";
    {
      // The enclosing block destroys the stream, which closes the temporary file before it is
      // renamed over the manifest.
      std::ofstream out(temp, std::ios::trunc);
      out << atools::FormatManifest(sprites, clips, seconds);
      if (!out) throw std::runtime_error(temp.string() + ": cannot write");
    }
    std::filesystem::rename(temp, manifest);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", current.c_str(), e.what());
    return 1;
  }
  return 0;
}

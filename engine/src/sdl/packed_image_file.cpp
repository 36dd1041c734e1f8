// The asset build's side of packed images: PNG in, packed image out.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <memory>

#include "engine/packed_image.hpp"

namespace eng {

bool PackImageFile(const std::string& pngPath, const std::string& outPath, std::string& error) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(pngPath.c_str()), SDL_FreeSurface);
  if (loaded == nullptr) {
    error = pngPath + ": " + IMG_GetError();
    return false;
  }
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
      SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (rgba == nullptr) {
    error = pngPath + ": " + SDL_GetError();
    return false;
  }
  const std::vector<uint8_t> bytes =
      EncodePackedImage(static_cast<uint32_t>(rgba->w), static_cast<uint32_t>(rgba->h),
                        static_cast<const uint8_t*>(rgba->pixels), static_cast<size_t>(rgba->pitch));
  if (bytes.empty()) {
    error = pngPath + ": " + std::to_string(rgba->w) + "x" + std::to_string(rgba->h) + " pixels cannot be packed";
    return false;
  }
  // Written whole or not at all: a half-written file would pass for an image to the next build.
  const std::string temp = outPath + ".tmp";
  FILE* out = std::fopen(temp.c_str(), "wb");
  if (out == nullptr) {
    error = temp + ": cannot write";
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  const bool closed = std::fclose(out) == 0;
  if (!written || !closed || std::rename(temp.c_str(), outPath.c_str()) != 0) {
    std::remove(temp.c_str());
    error = outPath + ": cannot write";
    return false;
  }
  return true;
}

}  // namespace eng

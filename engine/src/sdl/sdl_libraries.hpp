#pragma once
// SDL's core, the image loader and the font library, started by the first holder and
// stopped by the last. Needs no display: video is the window backend's own affair.
namespace eng::sdl {

class SdlLibraries {
 public:
  SdlLibraries();
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;

  static bool fontsReady();
};

}  // namespace eng::sdl

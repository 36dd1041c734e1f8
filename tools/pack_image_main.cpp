// kobushi_pack_image IN.png OUT: writes the PNG as the packed image the game loads.
#include <cstdio>
#include <string>

#include "engine/packed_image.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: kobushi_pack_image IN.png OUT\n");
    return 2;
  }
  std::string error;
  if (!eng::PackImageFile(argv[1], argv[2], error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}

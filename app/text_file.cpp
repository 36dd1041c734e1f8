#include "app/text_file.hpp"

#include <fstream>

namespace app {

bool WriteTextFile(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  f << text;
  // A full disk often shows only when the buffer is flushed at close.
  f.close();
  return !f.fail();
}

}  // namespace app

// kobushi: the game in a window, or headless for tests, benchmarks and stage solutions.
#include <iostream>
#include <string>
#include <vector>

#include "app/runner.hpp"

int main(int argc, char** argv) {
  return app::RunGame(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}

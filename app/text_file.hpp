#pragma once
// The run's output files (dump, statistics) are written whole or reported as failed.
#include <string>

namespace app {

// Replaces the file with `text`; false when it cannot be opened or written, the flush at close
// included.
bool WriteTextFile(const std::string& path, const std::string& text);

}  // namespace app

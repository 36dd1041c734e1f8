#pragma once
// One run of the game as the executable makes it: flags, set-up, scripted input, frames, then the
// screenshot and the dump. A library call so that tests can make the same run twice in one process.
#include <ostream>
#include <string>
#include <vector>

namespace app {

// The exit status: 0 done, 1 no window or an output that could not be written, 2 bad flags,
// a malformed script or an unknown scene. `out` gets --help, `err` every complaint.
int RunGame(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app

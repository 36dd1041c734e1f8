#pragma once
// A picture of the stage world alone, as the hint images show it.
#include <string>

#include "engine/engine.hpp"

namespace app {

// Turns every canvas off (play buttons, pause panel, windows) and renders the frame into a PNG.
// The canvases stay off: it is meant for the end of a run.
bool WriteWorldPicture(eng::Engine& engine, const std::string& path);

}  // namespace app

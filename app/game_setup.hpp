#pragma once
// Wires the game into an engine: assets, preferences, logs, templates and scenes.
#include <string>
#include <vector>

#include "app/run_options.hpp"
#include "app/state_dump.hpp"
#include "engine/engine.hpp"

namespace app {

// Loads the first scene (or the one asked for). False with a message on bad options.
bool SetUpGame(eng::Engine& engine, const RunOptions& options, std::string& error);
// The game layers' parts of the dump.
std::vector<DumpSection> GameDumpSections();

}  // namespace app

#pragma once
// The JSON dump a run writes when it ends: what tests and stage solutions check.
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/json.hpp"

namespace app {

// A game layer's part of the dump: writes its own keys into the top-level object.
using DumpSection = std::function<void(eng::JsonWriter&, eng::Engine&)>;

std::string MakeDump(eng::Engine& engine, const std::vector<DumpSection>& sections);
bool WriteDump(eng::Engine& engine, const std::vector<DumpSection>& sections, const std::string& path);

}  // namespace app

// kobushi: the game in a window, or headless for tests, benchmarks and stage solutions.
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_setup.hpp"
#include "app/input_script.hpp"
#include "app/run_options.hpp"
#include "app/state_dump.hpp"
#include "engine/engine.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParseResult parsed = app::ParseArguments(args);
  if (parsed.options.help) {
    std::fputs(app::UsageText(), stdout);
    return 0;
  }
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "kobushi: %s\n%s", parsed.error.c_str(), app::UsageText());
    return 2;
  }
  const app::RunOptions& opt = parsed.options;

  app::ScriptParse script;
  if (!opt.inputFile.empty()) {
    script = app::LoadInputScript(opt.inputFile);
    if (!script.error.empty()) {
      std::fprintf(stderr, "kobushi: %s: %s\n", opt.inputFile.c_str(), script.error.c_str());
      return 2;
    }
  }

  eng::Engine engine(opt.headless ? eng::MakeHeadlessBackend() : eng::MakeSdlBackend(eng::WindowOptions{}));
  if (engine.backend().failed()) {
    std::fprintf(stderr, "kobushi: the window could not be opened (see the error log)\n");
    return 1;
  }
  std::string error;
  if (!app::SetUpGame(engine, opt, error)) {
    std::fprintf(stderr, "kobushi: %s\n", error.c_str());
    return 2;
  }

  app::ScriptPlayer player(std::move(script.events));
  engine.beforeStep = [&](uint64_t frame) { player.Apply(engine, frame); };
  engine.Run(opt.frames.value_or(0));

  int status = 0;
  if (!opt.screenshotFile.empty() && !engine.backend().Screenshot(engine, opt.screenshotFile)) {
    std::fprintf(stderr, "kobushi: could not write %s\n", opt.screenshotFile.c_str());
    status = 1;
  }
  if (!opt.dumpFile.empty() && !app::WriteDump(engine, app::GameDumpSections(), opt.dumpFile)) {
    std::fprintf(stderr, "kobushi: could not write %s\n", opt.dumpFile.c_str());
    status = 1;
  }
  engine.services().prefs.Save();
  return status;
}

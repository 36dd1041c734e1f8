#include "app/runner.hpp"

#include "app/game_setup.hpp"
#include "app/input_script.hpp"
#include "app/run_options.hpp"
#include "app/state_dump.hpp"
#include "engine/engine.hpp"

namespace app {

int RunGame(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const ParseResult parsed = ParseArguments(args);
  if (parsed.options.help) {
    out << UsageText();
    return 0;
  }
  if (!parsed.error.empty()) {
    err << "kobushi: " << parsed.error << "\n" << UsageText();
    return 2;
  }
  const RunOptions& opt = parsed.options;

  ScriptParse script;
  if (!opt.inputFile.empty()) {
    script = LoadInputScript(opt.inputFile);
    if (!script.error.empty()) {
      err << "kobushi: " << opt.inputFile << ": " << script.error << "\n";
      return 2;
    }
  }

  eng::Engine engine(opt.headless ? eng::MakeHeadlessBackend() : eng::MakeSdlBackend(eng::WindowOptions{}));
  if (engine.backend().failed()) {
    err << "kobushi: the window could not be opened (see the error log)\n";
    return 1;
  }
  std::string error;
  if (!SetUpGame(engine, opt, error)) {
    err << "kobushi: " << error << "\n";
    return 2;
  }

  ScriptPlayer player(std::move(script.events));
  engine.beforeStep = [&](uint64_t frame) { player.Apply(engine, frame); };
  engine.Run(opt.frames.value_or(0));

  int status = 0;
  if (!opt.screenshotFile.empty() && !engine.backend().Screenshot(engine, opt.screenshotFile)) {
    err << "kobushi: could not write " << opt.screenshotFile << "\n";
    status = 1;
  }
  if (!opt.dumpFile.empty() && !WriteDump(engine, GameDumpSections(), opt.dumpFile)) {
    err << "kobushi: could not write " << opt.dumpFile << "\n";
    status = 1;
  }
  engine.services().prefs.Save();
  return status;
}

}  // namespace app

#include "app/runner.hpp"

#include "app/game_setup.hpp"
#include "app/input_script.hpp"
#include "app/run_options.hpp"
#include "app/run_stats.hpp"
#include "app/state_dump.hpp"
#include "app/text_file.hpp"
#include "engine/engine.hpp"
#include "world/game_manager.hpp"

namespace app {

namespace {

// The stand-ins behave as the flags ask; a real client would not be scripted.
void ScriptStandIns(eng::Services& s, const RunOptions& opt) {
  if (auto* ads = dynamic_cast<eng::LocalAds*>(s.ads.get())) ads->script = opt.ads;
  if (auto* analytics = dynamic_cast<eng::LocalAnalytics*>(s.analytics.get())) {
    analytics->failStartup = opt.analytics.failStartup;
    analytics->failEvents = opt.analytics.failEvents;
  }
}

// Counts the stage scenes started, reloads included: a reload twice over shows in the dump.
class StageLoads {
 public:
  void Look(eng::World& world) {
    GameManager* gm = world.FindComponent<GameManager>();
    if (gm == nullptr || gm->gameObject().destroyPending() || stage_ == eng::Handle<GameManager>(gm)) return;
    stage_ = eng::Handle<GameManager>(gm);
    ++count_;
  }
  int count() const { return count_; }

 private:
  eng::Handle<GameManager> stage_;
  int count_ = 0;
};

}  // namespace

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
      err << "kobushi: " << QuoteForMessage(opt.inputFile, 256) << ": " << script.error << "\n";
      return 2;
    }
  }

  eng::WindowOptions window;
  window.width = opt.windowWidth;
  window.height = opt.windowHeight;
  // The frame times go out only with the statistics.
  window.timeDrawing = !opt.statsFile.empty();
  eng::Engine engine(opt.headless ? eng::MakeHeadlessBackend() : eng::MakeSdlBackend(window));
  if (engine.backend().failed()) {
    err << "kobushi: the window could not be opened (see the error log)\n";
    return 1;
  }
  ScriptStandIns(engine.services(), opt);
  std::string error;
  if (!SetUpGame(engine, opt, error)) {
    err << "kobushi: " << error << "\n";
    return 2;
  }

  ScriptPlayer player(std::move(script));
  StageLoads loads;
  engine.beforeStep = [&](uint64_t frame) {
    loads.Look(engine.world());
    player.Apply(engine, frame);
  };
  engine.Run(opt.frames.value_or(0));
  loads.Look(engine.world());
  // The dump holds what the analytics start-up check answered, whichever thread it came on.
  if (auto* analytics = dynamic_cast<eng::LocalAnalytics*>(engine.services().analytics.get()))
    analytics->WaitForAnswers();

  int status = 0;
  if (!opt.screenshotFile.empty() && !engine.backend().Screenshot(engine, opt.screenshotFile)) {
    err << "kobushi: could not write " << opt.screenshotFile << "\n";
    status = 1;
  }
  std::vector<DumpSection> sections = GameDumpSections();
  sections.push_back([&](eng::JsonWriter& j, eng::Engine&) { j.Field("stageLoads", loads.count()); });
  if (!opt.dumpFile.empty() && !WriteDump(engine, sections, opt.dumpFile)) {
    err << "kobushi: could not write " << opt.dumpFile << "\n";
    status = 1;
  }
  if (!opt.statsFile.empty() &&
      !WriteTextFile(opt.statsFile, MakeStats(engine.services().frameStats, eng::PeakMemoryInUse()))) {
    err << "kobushi: could not write " << opt.statsFile << "\n";
    status = 1;
  }
  // An unchanged file is left as it is; a change that cannot be kept fails the run.
  eng::Prefs& prefs = engine.services().prefs;
  const std::string prefsFile = prefs.path();
  if (!prefs.Close()) {
    err << "kobushi: the preferences could not be saved to " << prefsFile << " (see the error log)\n";
    status = 1;
  }
  return status;
}

}  // namespace app

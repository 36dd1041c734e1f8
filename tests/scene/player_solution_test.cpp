// Committed input scripts that clear a stage headless, run through the stage scene.
#include <fstream>
#include <sstream>
#include <string>

#include "scene/player_setup.hpp"
#include "scene_fixture.hpp"

namespace scenetest {
namespace {

// One line of a runner script: "FRAME down|up BUTTON".
struct ScriptPress {
  // Counted from 0, the first frame stepped after the stage is loaded. Lines must be in ascending
  // order: after a press at 20, one at 15 would never match the running frame and would hold back
  // all that follow.
  int frame = 0;
  bool down = false;
  std::string button;
};

// Skips blank lines and those starting with #. A file that can't be opened gives an empty list,
// not an error, so the caller has to check for that.
std::vector<ScriptPress> LoadScript(const std::string& path) {
  std::vector<ScriptPress> presses;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    ScriptPress p;
    std::string what;
    words >> p.frame >> what >> p.button;
    p.down = what == "down";
    presses.push_back(p);
  }
  return presses;
}

// Looks the button up by name and calls its push or release handler; a name with no row does
// nothing.
void Apply(GameManager& gm, const ScriptPress& p) {
  using Handler = void (GameManager::*)();
  struct Row {
    const char* name;
    Handler push;
    Handler release;
  };
  static const Row rows[] = {
      {"left", &GameManager::PushLeftButton, &GameManager::ReleaseLeftButton},
      {"right", &GameManager::PushRightButton, &GameManager::ReleaseRightButton},
      {"jump", &GameManager::PushJumpButton, &GameManager::ReleaseJumpButton},
      {"punch", &GameManager::PushPunchButton, &GameManager::ReleasePunchButton},
      {"makebox", &GameManager::PushMakeBoxButton, &GameManager::ReleaseMakeBoxButton},
      {"jackhammer", &GameManager::PushJackHammerButton, &GameManager::ReleaseJackHammerButton},
  };
  for (const Row& r : rows)
    if (p.button == r.name) (gm.*(p.down ? r.push : r.release))();
}

class PlayerSolutionTest : public SceneFixture {
 protected:
  // Registered by name, so that any load of GameMainScene, a retry's too, builds the stage and
  // then adds the player to it.
  PlayerSolutionTest() {
    world().RegisterScene("GameMainScene", [](eng::World& w) {
      GameManager& g = scene::BuildStageScene(w, false);
      scene::SetUpPlayer(w, g);
    });
  }
};

TEST_F(PlayerSolutionTest, StageOneScriptClearsTheStage) {
  const std::vector<ScriptPress> script = LoadScript(std::string(KOBUSHI_SOURCE_DIR) + "/tests/scene/solutions/stage_01.txt");
  ASSERT_FALSE(script.empty());
  GameManager::stageNo = 1;
  world().LoadSceneNow("GameMainScene");
  size_t next = 0;
  // The extra 120 frames give the player time to reach the goal after the last press; back()
  // relies on the non-empty check above.
  const int lastFrame = script.back().frame + 120;
  for (int frame = 0; frame <= lastFrame; ++frame) {
    while (next < script.size() && script[next].frame == frame) Apply(gm(), script[next++]);
    Frame();
  }
  ASSERT_NE(gm().playerManager, nullptr);
  EXPECT_TRUE(gm().playerManager->stageClearFlag);
  EXPECT_EQ(gm().playerManager->state, ManagerBase::STATE::PLAYER_CLEAR);
  EXPECT_EQ(Loads("GameMainScene"), 0);  // never retried
}

}  // namespace
}  // namespace scenetest

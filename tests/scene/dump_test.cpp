// The stage's part of the state dump.
#include "engine/json.hpp"
#include "scene/stage_dump.hpp"
#include "scene_fixture.hpp"

namespace scenetest {
namespace {

// Dumps a scene to JSON text and searches that text for expected fragments. Both tests go through
// one helper that opens an object, lets the stage code add its members and closes it. The first
// test fills its stage through a build callback set before the start; the second has just the
// title scene loaded.
class DumpTest : public SceneFixture {};

std::string Dump(eng::Engine& engine) {
  eng::JsonWriter j(false);
  j.BeginObject();
  scene::DumpStage(j, engine);
  j.EndObject();
  return j.str();
}

TEST_F(DumpTest, WritesTheStageItsObjectsAndThePlayer) {
  options.buildStage = [this](GameManager& g) {
    BoxManager& b = world().Create("box").AddComponent<BoxManager>();
    b.ID = 300;
    b.index = 0;
    b.type = ManagerBase::TYPE::BOX;
    b.subType = ManagerBase::SUB_TYPE::BOX_VASE;
    b.SetPosition(48.0f, -80.0f, 0.0f);
    g.boxManagerList.push_back(&b);
    StandInPlayer(g).state = ManagerBase::STATE::PLAYER_MISS;
  };
  GameManager::retryCount = 2;
  StartStage(9);
  const std::string out = Dump(engine);
  // Each fragment is searched for on its own, so order is tested just within a fragment, as where
  // ID 300 must be followed directly by index 0.
  for (const char* part :
       {"\"stageNo\":9", "\"retryCount\":2", "\"pause\":false", "\"boxManagerList\":[{\"ID\":300,\"index\":0",
        "\"type\":\"BOX\"", "\"subType\":\"BOX_VASE\"", "\"x\":48", "\"HITSPACE_UP\":16",
        "\"durabilityNow\":100", "\"blockManagerList\":[]", "\"player\":{\"ID\":9999", "\"state\":\"PLAYER_MISS\""})
    EXPECT_NE(out.find(part), std::string::npos) << part << " in " << out;
}

TEST_F(DumpTest, OutsideAStageTheObjectsAreEmpty) {
  world().LoadSceneNow("TitleScene");
  const std::string out = Dump(engine);
  EXPECT_NE(out.find("\"objects\":{}"), std::string::npos) << out;
  EXPECT_NE(out.find("\"player\":null"), std::string::npos) << out;
}

}  // namespace
}  // namespace scenetest

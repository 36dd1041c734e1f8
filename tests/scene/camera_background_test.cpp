// The final stage's camera and the scenery of both stage scenes.
#include "scene/background_manager.hpp"
#include "scene/camera_manager.hpp"
#include "scene_fixture.hpp"

namespace scenetest {
namespace {

using STATE = ManagerBase::STATE;

class CameraTest : public SceneFixture {
 protected:
  void SetUp() override {
    options.buildStage = [this](GameManager& g) { StandInPlayer(g); };
    StartStage(21);
    camera = world().FindComponent<MainCameraManager>();
    ASSERT_NE(camera, nullptr);
  }
  PlayerManager& Player() { return *gm().playerManager; }
  void PlayerAt(float x, float y, bool onGround, STATE state = STATE::STAND) {
    Player().SetPosition(x, y, 0.0f);
    Player().onGround = onGround;
    Player().state = state;
  }
  eng::Camera& Cam() { return world().camera(); }
  MainCameraManager* camera = nullptr;
};

// The cases pin the y limits: -100 is held at -360 and -3600 at -3480. They also pin two state
// changes: a fall becomes FALL_END somewhere between -650 and -800, and a grounded player in
// FALL_END stands up and starts the follow. A punch at -800 or a grounded miss changes nothing.
TEST_F(CameraTest, TheShaftRideKeepsXAndFollowsYWithinTheLimits) {
  struct Case {
    float playerY;
    bool onGround;
    STATE before, after;
    float cameraY;
    bool follow;
  };
  const Case cases[] = {
      {-100, true, STATE::STAND, STATE::STAND, -360, false},
      {-650, false, STATE::FALL, STATE::FALL, -650, false},
      {-800, false, STATE::FALL, STATE::FALL_END, -800, false},
      {-800, false, STATE::PLAYER_PUNCH_TWO, STATE::PLAYER_PUNCH_TWO, -800, false},
      {-3300, true, STATE::PLAYER_MISS, STATE::PLAYER_MISS, -3300, false},
      {-3600, true, STATE::FALL_END, STATE::STAND, -3480, true},
  };
  // All cases share one camera, so the one that turns followFlag on comes last; the earlier ones
  // need it still off.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playerY);
    PlayerAt(900, c.playerY, c.onGround, c.before);
    // The camera's own step alone: the player's would take these states on by itself.
    camera->Update();
    EXPECT_EQ(Cam().x, MainCameraManager::SHAFT_X);
    EXPECT_EQ(Cam().y, c.cameraY);
    EXPECT_EQ(Player().state, c.after);
    EXPECT_EQ(camera->followFlag, c.follow);
  }
}

TEST_F(CameraTest, CatchingUpSpeedsUpAfterSixtyFramesThenLocksWithinTheMap) {
  camera->followFlag = true;
  Cam().x = 1280;
  Cam().y = -3400;
  PlayerAt(3600, -3400, true);  // beyond the right limit
  Frame();
  // The step is a share of the distance to the player's real x, not to the limit: 2320 * 0.03 =
  // 69.6, so the camera reaches 1349.6.
  EXPECT_FLOAT_EQ(Cam().x, 1280 + (3600 - 1280) * 0.03f);
  EXPECT_FALSE(camera->followEnd);
  Frame(60);
  // This is frame 61 of the chase and the extra speed is still zero; the next frame adds the first
  // 0.001.
  EXPECT_EQ(camera->addLerpVal, 0.0f);
  Frame();
  EXPECT_FLOAT_EQ(camera->addLerpVal, 0.001f);
  // The target lies beyond the limit, so the camera stays clamped until it is caught.
  PlayerAt(2000, -2000, true);
  for (int i = 0; i < 400 && !camera->followEnd; ++i) Frame();
  ASSERT_TRUE(camera->followEnd);
  // Once locked on, the camera no longer eases: one frame takes it all the way to the player, held
  // at 480 and -360 here. The second position lies inside the limits and is matched exactly.
  PlayerAt(100, -100, true);
  Frame();
  EXPECT_EQ(Cam().x, 480.0f);
  EXPECT_EQ(Cam().y, -360.0f);
  PlayerAt(2500, -1500, true);
  Frame();
  EXPECT_EQ(Cam().x, 2500.0f);
  EXPECT_EQ(Cam().y, -1500.0f);
}

TEST_F(CameraTest, TheFinalClearStopsFollowingVertically) {
  // Setting both flags skips the catch-up, so x must equal the player's at once while y stays at
  // -3000, although the player is 600 lower.
  camera->followFlag = true;
  camera->followEnd = true;
  Cam().y = -3000;
  PlayerAt(2000, -3600, true, STATE::PLAYER_CLEAR_END);
  Frame();
  EXPECT_EQ(Cam().x, 2000.0f);
  EXPECT_EQ(Cam().y, -3000.0f);
}

TEST_F(CameraTest, ThePauseHoldsTheCamera) {
  PlayerAt(900, -1000, false, STATE::FALL);
  // One unpaused frame first brings the camera to -1000, which gives the pause a known value to
  // hold.
  Frame();
  GameManager::pause = true;
  PlayerAt(900, -2000, false, STATE::FALL);
  Frame();
  EXPECT_EQ(Cam().y, -1000.0f);
}

TEST_F(CameraTest, TheFinalBackgroundSlidesWithTheCamera) {
  auto* bg = world().FindComponent<BackGroundEndManager>();
  ASSERT_NE(bg, nullptr);
  struct Case {
    float cx, cy, x, y;
  };
  for (const Case& c : {Case{480, -360, 0, -180}, Case{3360, -3480, 2400, -2940}}) {
    // With its manager disabled, the camera stays where the test puts it. Between the two cases it
    // moves 2880 across and 3120 down, while the background moves 2400 and 2760, so the scenery
    // slides 480 and 360 against the view.
    camera->enabled = false;
    Cam().x = c.cx;
    Cam().y = c.cy;
    Frame();
    EXPECT_FLOAT_EQ(bg->gameObject().transform.x, c.x);
    EXPECT_FLOAT_EQ(bg->gameObject().transform.y, c.y);
  }
}

class BackGroundTest : public SceneFixture {
 protected:
  // No stage is started here because each test chooses its own, and the stage number decides which
  // scenery appears. The empty hook leaves the stage without objects.
  void SetUp() override { options.buildStage = [](GameManager&) {}; }
  // Objects waiting to be destroyed are left out, so the counts cover live scenery only. The
  // result is a snapshot and must be taken again after StartStage or after frames that make or
  // remove objects.
  template <class T>
  std::vector<T*> All() {
    std::vector<T*> out;
    for (const auto& o : world().objects())
      if (auto* t = o->GetComponent<T>(); t != nullptr && !o->destroyPending()) out.push_back(t);
    return out;
  }
};

TEST_F(BackGroundTest, CloudsAndRocksWrapAround) {
  StartStage(2);
  Frame();
  std::vector<BackGroundCloudManager*> clouds = All<BackGroundCloudManager>();
  ASSERT_EQ(clouds.size(), 4u);
  BackGroundCloudManager* c = clouds[0];
  // One step of -0.09 takes the cloud to -640.04, and the wrap adds 1920 in the same frame, giving
  // 1279.96. The overshoot is kept, not snapped to the edge, so the spacing between clouds does
  // not drift.
  c->gameObject().transform.x = -639.95f;
  Frame();
  EXPECT_FLOAT_EQ(c->gameObject().transform.x, -639.95f + c->speed + 1920.0f);
  EXPECT_FLOAT_EQ(c->speed, -0.09f);

  StartStage(16);
  Frame();
  std::vector<BackGroundRockManager*> rocks = All<BackGroundRockManager>();
  ASSERT_EQ(rocks.size(), 4u);
  EXPECT_TRUE(All<BackGroundCloudManager>().empty());
  BackGroundRockManager* r = rocks[0];
  // Rocks wrap on y instead: one step past this point puts the rock 720 lower.
  r->gameObject().transform.y = 179.95f;
  Frame();
  EXPECT_FLOAT_EQ(r->gameObject().transform.y, 179.95f + r->speed - 720.0f);
}

TEST_F(BackGroundTest, CloudPairsStartNineHundredSixtyApart) {
  StartStage(22);
  Frame();
  std::vector<BackGroundCloudManager*> clouds = All<BackGroundCloudManager>();
  ASSERT_EQ(clouds.size(), 4u);
  // Made in the order front 1, front 2, behind 1, behind 2.
  EXPECT_FLOAT_EQ(clouds[1]->gameObject().transform.x - clouds[0]->gameObject().transform.x, 960.0f);
  // The gap of 960 is half the 1920 wrap distance, so the two clouds of a pair stay evenly spaced
  // as they go round.
  EXPECT_FLOAT_EQ(clouds[3]->gameObject().transform.x - clouds[2]->gameObject().transform.x, 960.0f);
  // The first cloud's start varies, so only its range is checked, from -630 to 320.
  EXPECT_LE(clouds[0]->gameObject().transform.x, 320.0f);
  EXPECT_GE(clouds[0]->gameObject().transform.x, 320.0f - 950.0f);
}

TEST_F(BackGroundTest, ThePauseStopsTheScenery) {
  StartStage(15);
  Frame(2);
  GameManager::pause = true;
  std::vector<float> ys;
  for (auto* r : All<BackGroundRockManager>()) ys.push_back(r->gameObject().transform.y);
  // The object count catches new rays without naming their type. At about one in sixty frames, 600
  // unpaused frames would bring around ten.
  const size_t objects = world().objects().size();
  Frame(600);
  std::vector<float> after;
  for (auto* r : All<BackGroundRockManager>()) after.push_back(r->gameObject().transform.y);
  EXPECT_EQ(after, ys);
  EXPECT_EQ(world().objects().size(), objects) << "no rays while paused";
}

TEST_F(BackGroundTest, RaysComeNowAndThenInTheSecondHalfOnly) {
  for (int stage : {5, 18}) {
    SCOPED_TRACE(stage);
    StartStage(stage);
    // One in sixty frames on average; a ray lives for as long as its images last.
    size_t madeFrames = 0;
    for (int i = 0; i < 600; ++i) {
      const size_t before = All<BackGroundSecondHalfRayManager>().size();
      Frame();
      // A frame in which one ray ends as another begins is not counted, so madeFrames is a lower
      // bound. That is enough for a check against zero.
      if (All<BackGroundSecondHalfRayManager>().size() > before) ++madeFrames;
    }
    if (stage == 5) {
      EXPECT_EQ(madeFrames, 0u);
    } else {
      // Rays come by chance, so only their presence is asserted. With independent odds of one in
      // sixty, 600 frames without a ray would happen about once in 24,000 runs.
      EXPECT_GT(madeFrames, 0u);
    }
  }
}

}  // namespace
}  // namespace scenetest

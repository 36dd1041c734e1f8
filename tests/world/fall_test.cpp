// Gravity, whole-unit moves, landing effects and removal below the stage.
#include <gtest/gtest.h>

#include "world_fixture.hpp"

using namespace worldtest;

namespace {

// Tests call MoveCalc directly, so one call is one gravity frame of one object, without a world
// step.
class Falling : public SoundFixture {
 protected:
  // Runs gravity steps until the object stands again; returns the units moved per frame.
  std::vector<int> FallUntilLanded(ManagerBase& mb, int maxFrames = 200) {
    // Downward units are positive. The landing frame is included, because the loop stops after
    // storing its move; maxFrames ends the loop for an object that meets no floor.
    std::vector<int> moves;
    for (int i = 0; i < maxFrames; ++i) {
      const float before = mb.posY();
      mb.MoveCalc(mb.index);
      moves.push_back(static_cast<int>(before - mb.posY()));
      if (mb.onGround) break;
    }
    return moves;
  }
};

TEST_F(Falling, FromRestDropsOneUnitThenAccelerates) {
  BoxManager& box = Box(100.0f, -100.0f);
  std::vector<int> moves;
  for (int i = 0; i < 12; ++i) {
    const float before = box.posY();
    box.MoveCalc(box.index);
    moves.push_back(static_cast<int>(before - box.posY()));
  }
  // After the one-unit first frame the list fits a speed that loses 0.3 per frame and is rounded
  // up: -0.3, -0.6 and -0.9 give 0, -1.2 gives 1 and -3.3 gives 3. The moves add up to 15, hence
  // the height of -115.
  EXPECT_EQ(moves, (std::vector<int>{1, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 3}));
  EXPECT_EQ(box.posY(), -115.0f);
  EXPECT_FALSE(box.onGround);
  EXPECT_EQ(box.notOnGoundConut, 12);
  EXPECT_EQ(box.state, STATE::FALL);
  // The fall start is the height before the first one-unit drop, not after it.
  EXPECT_EQ(box.vaseFallStartY, -100.0f);
  // The grid follows the box.
  EXPECT_EQ(Cell(gm->mapPassObject, 100.0f, -130.5f), box.ID);
  // The box reaches 16 units each way, so at -115 it spans -99 to -131 and this point lies just
  // above it.
  EXPECT_EQ(Cell(gm->mapPassObject, 100.0f, -98.5f), 0);
}

TEST_F(Falling, SpeedIsBoundedAndTakenBeforeTheMove) {
  BoxManager& box = Box(100.0f, 0.0f);
  // Starting as already airborne keeps the one-unit drop of a first frame out of the numbers.
  box.onGround = false;
  box.notOnGoundConut = 1;
  box.addPower = 5.5f;
  box.MoveCalc(box.index);
  EXPECT_EQ(box.posY(), 6.0f);  // ceil(5.5 - 0.3)
  EXPECT_EQ(box.state, STATE::FLOAT);

  // Gravity alone would make this -30.3. The bound of -10 is applied before the move, so the same
  // frame goes from 6 down to -4.
  box.addPower = -30.0f;
  box.MoveCalc(box.index);
  EXPECT_EQ(box.addPower, -10.0f);
  EXPECT_EQ(box.posY(), -4.0f);
}

TEST_F(Falling, HeadBumpStartsTheFallNextFrame) {
  BoxManager& box = Box(100.0f, -100.0f);
  Block(100.0f, -66.0f);  // two units of room above
  box.onGround = false;
  box.notOnGoundConut = 1;
  box.addPower = 5.5f;
  box.MoveCalc(box.index);
  // The speed asks for 6 units, but the block's underside at -82 stops the box after 2, and the
  // bump replaces the upward speed.
  EXPECT_EQ(box.posY(), -98.0f);
  EXPECT_EQ(box.addPower, -0.3f);
  box.MoveCalc(box.index);
  EXPECT_EQ(box.state, STATE::FALL);
  // A speed just below zero can round to no movement, so the state shows the fall before the
  // height has to.
  EXPECT_LE(box.posY(), -98.0f);
}

TEST_F(Falling, LaserPushUpwardsHoldsTheObject) {
  BoxManager& box = Box(100.0f, -100.0f);
  box.onGround = false;
  box.notOnGoundConut = 3;
  box.addPower = -2.0f;
  box.laserPushSpeedUp = 1.0f;
  box.MoveCalc(box.index);
  EXPECT_EQ(box.posY(), -100.0f);
  EXPECT_EQ(box.addPower, 0.0f);
  // The laser speed fades by 0.3 in the frame in which it cancels the fall.
  EXPECT_FLOAT_EQ(box.laserPushSpeedUp, 0.7f);
}

struct LandingCase {
  const char* name;
  TYPE type;
  SUB_TYPE sub;
  float fall;  // units between the object's bottom and the floor
  bool keyBoxSound;
  std::vector<std::string> sounds;
  bool breaks;
};

TEST_F(Falling, LandingSoundsAndTheVaseBreak) {
  // The two plain vase rows mark the limit: a fall of 32 units lands with a sound, 33 breaks the
  // vase without one. The iron vase survives 80.
  const LandingCase cases[] = {
      {"vase 32", TYPE::BOX, SUB_TYPE::BOX_VASE, 32.0f, true, {"landingVaseSE"}, false},
      {"vase 33", TYPE::BOX, SUB_TYPE::BOX_VASE, 33.0f, true, {}, true},
      {"iron vase", TYPE::BOX, SUB_TYPE::BOX_VASE_IRON, 80.0f, true, {"landingIronVaseSE"}, false},
      {"box", TYPE::BOX, SUB_TYPE::NONE, 80.0f, true, {"landingBoxSE"}, false},
      {"key box", TYPE::KEY_BOX, SUB_TYPE::KEY_BOX_YELLOW, 10.0f, true, {"landingKeyBoxSE"}, false},
      {"quiet key box", TYPE::KEY_BOX, SUB_TYPE::KEY_BOX_YELLOW, 10.0f, false, {}, false},
      {"block", TYPE::BLOCK, SUB_TYPE::NONE, 10.0f, true, {}, false},
  };
  float x = -200.0f;
  for (const LandingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Columns 64 apart leave a 32-unit gap, so floors and objects left from earlier cases do not
    // touch the next one.
    x += 64.0f;
    Block(x, -300.0f);
    ManagerBase* mb = nullptr;
    // Resting on the floor means a centre 32 above the floor's, so a fall of 33 starts at -235 and
    // ends at -268.
    const float y = -300.0f + 32.0f + c.fall;
    if (c.type == TYPE::KEY_BOX) {
      auto& key = Place<KeyBoxManager>("keyBox", c.type, x, y, c.sub);
      key.playLandingSE = c.keyBoxSound;
      mb = &key;
    } else if (c.type == TYPE::BLOCK) {
      mb = &Block(x, y);
    } else {
      mb = &Box(x, y, c.sub);
    }
    ClearPlayed();
    FallUntilLanded(*mb);
    EXPECT_TRUE(mb->onGround);
    EXPECT_EQ(mb->posY(), -268.0f);
    EXPECT_EQ(mb->airJumpNum, 1);
    EXPECT_EQ(mb->addPower, 0.0f);
    EXPECT_EQ(Played(), c.sounds);
    EXPECT_EQ(mb->fallBreakVaseFlag, c.breaks);
  }
}

TEST_F(Falling, DustOnlyFromHardLandings) {
  struct DustCase {
    float speed;
    TYPE type;
    bool quietKeyBox;
    size_t dust;
  };
  // The limit lies between 6.0 and 6.3 units per frame. A silenced key box still raises dust, and
  // the player raises none at any of the speeds tried.
  const DustCase cases[] = {{-6.0f, TYPE::BOX, false, 0}, {-6.3f, TYPE::BOX, false, 2},
                            {-6.3f, TYPE::KEY_BOX, true, 2}, {-9.0f, TYPE::PLAYER, false, 0}};
  for (const DustCase& c : cases) {
    SCOPED_TRACE(c.speed);
    // Dust from the previous case has to be gone before this case counts its own.
    for (LandingBoxEffectManager* d : LiveComponents<LandingBoxEffectManager>(world)) world.Destroy(d->gameObject());
    world.FlushDestroyed();
    ManagerBase* mb = nullptr;
    if (c.type == TYPE::KEY_BOX) {
      auto& key = Place<KeyBoxManager>("keyBox", c.type, 100.0f, -100.0f);
      key.playLandingSE = !c.quietKeyBox;
      mb = &key;
    } else if (c.type == TYPE::PLAYER) {
      mb = &Player(100.0f, -100.0f);
    } else {
      mb = &Box(100.0f, -100.0f);
    }
    mb->addPower = c.speed;
    Common::DisplayOnGroundEffect(mb);
    const auto dust = LiveComponents<LandingBoxEffectManager>(world);
    // This has to stop the test on a wrong count, because the lines below index both entries.
    ASSERT_EQ(dust.size(), c.dust);
    if (c.dust == 2) {
      // The two puffs sit 32 units to either side of the centre at 100, the left one mirrored.
      EXPECT_EQ(dust[0]->gameObject().transform.x, 68.0f);
      EXPECT_EQ(dust[0]->gameObject().transform.scaleX, -1.0f);
      EXPECT_EQ(dust[1]->gameObject().transform.x, 132.0f);
      EXPECT_EQ(dust[1]->gameObject().transform.scaleX, 1.0f);
    }
  }
}

TEST_F(Falling, DustAnimatesOverSixteenUnpausedFrames) {
  BoxManager& box = Box(100.0f, -100.0f);
  box.addPower = -7.0f;
  Common::DisplayOnGroundEffect(&box);
  LandingBoxEffectManager* dust = LiveComponents<LandingBoxEffectManager>(world).front();
  eng::SpriteRenderer* sprite = dust->gameObject().GetComponent<eng::SpriteRenderer>();
  std::vector<eng::ImageId> shown;
  GameManager::pause = true;
  world.Step();
  world.Step();
  EXPECT_EQ(sprite->sprite, eng::NO_IMAGE);  // paused: nothing moves on
  GameManager::pause = false;
  for (int i = 0; i < 15; ++i) {
    world.Step();
    shown.push_back(sprite->sprite);
  }
  // The first image shows for one frame and the seven others for two, which makes 15; the
  // sixteenth step removes the dust. The two paused steps do not count.
  EXPECT_EQ(shown, (std::vector<eng::ImageId>{10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 16, 16, 17, 17}));
  world.Step();
  EXPECT_TRUE(LiveComponents<LandingBoxEffectManager>(world).empty());
}

TEST_F(Falling, BelowTheStageObjectsGoAndDynamiteIsHeld) {
  struct OutCase {
    bool finalStage;
    TYPE type;
    float y;
    bool removed;
    float yAfter;
  };
  // Boxes stay at the limit and go one unit below it. Dynamite stays listed and is raised to a
  // floor height instead: -800 becomes -720, while -600 is above it and is left alone.
  const OutCase cases[] = {
      {false, TYPE::BOX, -450.0f, false, -450.0f},     {false, TYPE::BOX, -451.0f, true, -451.0f},
      {false, TYPE::DYNAMITE, -800.0f, false, -720.0f}, {false, TYPE::DYNAMITE, -600.0f, false, -600.0f},
      {true, TYPE::BOX, -3930.0f, false, -3930.0f},    {true, TYPE::BOX, -3931.0f, true, -3931.0f},
      {true, TYPE::DYNAMITE, -4300.0f, false, -4200.0f},
  };
  for (const OutCase& c : cases) {
    SCOPED_TRACE(c.y);
    gm->stageEnd = c.finalStage;
    ManagerBase* mb = c.type == TYPE::DYNAMITE
                          ? static_cast<ManagerBase*>(&Place<DynamiteManager>("dynamite", c.type, 100.0f, -100.0f))
                          : static_cast<ManagerBase*>(&Box(100.0f, -100.0f));
    // The cells are cleared while the object still stands where it was registered, since setting a
    // position does not move them.
    Util::UpdateMapPassMBclear_Object(mb);
    mb->SetPosition(100.0f, c.y, 0.0f);
    const size_t before = gm->boxManagerList.size() + gm->dynamiteManagerList.size();
    Common::OutFrameCalc(mb, -1);
    EXPECT_EQ(gm->boxManagerList.size() + gm->dynamiteManagerList.size(), before - (c.removed ? 1 : 0));
    // The manager leaves its list at once, but its game object is just marked for destruction, so
    // the height can still be read below.
    EXPECT_EQ(mb->gameObject().destroyPending(), c.removed);
    EXPECT_EQ(mb->posY(), c.yAfter);
  }
}

}  // namespace

// Breaking into debris, debris made in advance, and the durability bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "world_fixture.hpp"

using namespace worldtest;

namespace {

// Breaks boxes into debris and hits durable objects in a live test world, then checks the pieces,
// bars and colours left behind. Breaking covers BreakObj, with pieces made on the spot or
// beforehand by PreloadDebris; Durability covers the bar that SetDurabilityBar attaches to a
// target. World steps drive movement, tints and lifetimes, so many checks count exact frames.
// Removal is deferred: an object is first marked, then really goes, and handles are used to see
// when.
class Breaking : public SoundFixture {
 protected:
  // Each call makes another box at the same spot, with image ids from 100 up. With 0 the set is
  // empty and the box breaks without pieces.
  BoxManager& Vase(int debrisImages) {
    BoxManager& vase = Box(100.0f, -100.0f, SUB_TYPE::BOX_VASE);
    std::vector<eng::ImageId> ids;
    for (int i = 0; i < debrisImages; ++i) ids.push_back(100 + i);
    vase.spritesDebrisSet = eng::SpriteSet("debris", ids);
    vase.breakSE = services.assets.Clip("breakVaseSE");
    return vase;
  }
  // Scale 0.25 is what tells a small piece from a large one here.
  static bool Small(const DebrisManager* d) { return d->gameObject().transform.scaleX == 0.25f; }
};

TEST_F(Breaking, LargePiecesSpreadEvenlySmallOnesVary) {
  struct SpreadCase {
    int images;
    std::set<std::vector<float>> offsets;  // the possible sets of large-piece offsets
  };
  // Large pieces sit at multiples of 32 / images, leaving out 0. Four images give steps of 8: -16,
  // -8, 8, 16. Three give steps of 10.67, and the odd piece may fall on either side, hence two
  // possible sets.
  const float third = 32.0f / 3.0f;
  const SpreadCase cases[] = {
      {4, {{-16.0f, -8.0f, 8.0f, 16.0f}}},
      {3, {{-third, third, 2.0f * third}, {-2.0f * third, -third, third}}},
      {0, {{}}},
  };
  for (const SpreadCase& c : cases) {
    SCOPED_TRACE(c.images);
    std::set<std::vector<float>> seen;
    std::set<size_t> smallCounts;
    // The side of the odd piece and the number of small pieces vary from break to break, so many
    // rounds are needed for each outcome to turn up.
    for (int round = 0; round < 60; ++round) {
      BoxManager& vase = Vase(c.images);
      vase.BreakObj(true);
      std::vector<float> large;
      size_t small = 0;
      for (DebrisManager* d : LiveComponents<DebrisManager>(world)) {
        if (Small(d)) {
          ++small;
          EXPECT_GE(d->addPower, 10.0f);
        } else {
          large.push_back(d->startPosAdjustX);
          EXPECT_GE(d->addPower, 5.0f);
          EXPECT_LE(d->addPower, 15.0f);
          EXPECT_EQ(d->gravity, 0.5f);
        }
        EXPECT_GE(d->startPosAdjustY, -16.0f);
        EXPECT_LE(d->startPosAdjustY, 16.0f);
        // Destroying the pieces here and flushing after the loop keeps them out of the next
        // round's LiveComponents.
        world.Destroy(d->gameObject());
      }
      world.FlushDestroyed();
      std::sort(large.begin(), large.end());
      seen.insert(large);
      smallCounts.insert(small);
      EXPECT_LE(small, static_cast<size_t>(c.images));
    }
    // Equality works both ways: no unexpected arrangement appeared, and no expected one was
    // missed.
    EXPECT_EQ(seen, c.offsets);
    if (c.images == 4) {
      EXPECT_EQ(smallCounts.size(), 5u);  // 0 to 4 small pieces
    }
  }
}

TEST_F(Breaking, BreakingPlaysItsSoundAndRemovesTheObject) {
  struct SoundCase {
    bool playSE;
    bool hasClip;
    size_t sounds;
  };
  for (const SoundCase& c : {SoundCase{true, true, 1}, SoundCase{false, true, 0}, SoundCase{true, false, 0}}) {
    ClearPlayed();
    BoxManager& vase = Vase(2);
    if (!c.hasClip) vase.breakSE = eng::NO_CLIP;
    vase.BreakObj(c.playSE);
    EXPECT_EQ(Played().size(), c.sounds);
    // The object is only marked for removal at this point, yet the hit test must already miss it.
    EXPECT_TRUE(vase.gameObject().destroyPending());
    EXPECT_FALSE(Util::CheckHitMB_Object(&vase, -1));
  }
  // Three boxes were made and broken, and the count must be 0 without waiting for a flush.
  EXPECT_EQ(gm->boxNum, 0);
}

TEST_F(Breaking, PiecesFlyNinetyOneFrames) {
  BoxManager& vase = Vase(1);
  vase.BreakObj(false);
  DebrisManager* piece = nullptr;
  for (DebrisManager* d : LiveComponents<DebrisManager>(world))
    if (!Small(d)) piece = d;
  ASSERT_NE(piece, nullptr);
  // Fixed values replace those the break chose, so the movement can be checked exactly.
  piece->addPower = 5.0f;
  piece->debrisMoveX = 1.0f;
  piece->rotation = 10.0f;
  const float y = piece->posY();
  const float x = piece->posX();
  world.Step();
  // Gravity is taken off before the move: 5 - 0.5 = 4.5 in the first frame.
  EXPECT_EQ(piece->posY(), y + 4.5f);
  EXPECT_EQ(piece->posX(), x + 1.0f);
  EXPECT_EQ(piece->gameObject().transform.rotation, 10.0f);
  eng::Handle<DebrisManager> handle(piece);
  // One step has already run, so 89 more make 90.
  for (int i = 0; i < 89; ++i) world.Step();
  EXPECT_TRUE(handle.alive());  // 90 frames moved
  world.Step();
  EXPECT_FALSE(handle.alive());  // gone after the 91st
}

TEST_F(Breaking, PreloadedDebrisIsParkedThenUsedOrThrownAway) {
  gm->stageColor = eng::Color{10, 20, 30, 255};
  BoxManager& vase = Vase(3);
  EXPECT_TRUE(vase.PreloadDebris());
  EXPECT_FALSE(vase.PreloadDebris());
  const size_t pieces = vase.preloadDebrisList.size();
  // Three large pieces are certain; up to three small ones may come on top.
  EXPECT_GE(pieces, 3u);
  for (const auto& h : vase.preloadDebrisList) {
    EXPECT_FALSE(h->enabled);
    EXPECT_EQ(h->posX(), -100.0f);
    EXPECT_EQ(h->posY(), 100.0f);
  }
  // Moving the box after the preload shows that pieces take their place at the break: they start
  // from x 200, not from the 100 where the box stood when they were made.
  vase.SetPosition(200.0f, -50.0f, 0.0f);
  vase.BreakObj(true);
  EXPECT_EQ(LiveComponents<DebrisManager>(world).size(), pieces);  // none made anew
  for (const auto& h : vase.preloadDebrisList) {
    EXPECT_TRUE(h->enabled);
    EXPECT_EQ(h->posX(), 200.0f + h->startPosAdjustX);
    EXPECT_EQ(h->sprite->color, gm->stageColor);
  }

  // Removed without breaking: the parked pieces go with it.
  BoxManager& other = Vase(3);
  other.PreloadDebris();
  Common::DestroyProcess(&other, -1, true);
  for (const auto& h : other.preloadDebrisList) EXPECT_TRUE(h->gameObject().destroyPending());
  // Pieces already released by a break no longer belong to their box's removal, so the first
  // vase's pieces must stay.
  for (const auto& h : vase.preloadDebrisList) EXPECT_FALSE(h->gameObject().destroyPending());
}

TEST_F(Breaking, DebrisMadeAtOnceKeepsItsTemplateColour) {
  gm->stageColor = eng::Color{10, 20, 30, 255};
  // Without PreloadDebris the pieces stay white, whereas the preloaded ones above took the stage
  // colour.
  Vase(2).BreakObj(false);
  for (DebrisManager* d : LiveComponents<DebrisManager>(world)) EXPECT_EQ(d->sprite->color, eng::Color::White());
}

// A bar has two gauges: yellow shows durabilityNow, while red follows durabilityMove, which drains
// slowly after a hit. The tests set these fields by hand and call SetDurabilityBar in place of a
// real hit.
class Durability : public WorldFixture {
 protected:
  DurabilityGaugeManager* Yellow(DurabilityBarManager* bar) { return bar->durabilityGaugeManagerYellow; }
  DurabilityGaugeManager* Red(DurabilityBarManager* bar) { return bar->durabilityGaugeManagerRed; }
};

TEST_F(Durability, BarSizesFollowMaximumDurability) {
  struct SizeCase {
    float max;
    float width;
  };
  PlayerManager& attacker = Player(0.0f, 0.0f);
  // Width is 32 per 100 of maximum durability, but at least 32: 150 gives 48, while 50 would give
  // 16 and stays at 32.
  for (const SizeCase& c : {SizeCase{100, 32}, SizeCase{50, 32}, SizeCase{150, 48}, SizeCase{200, 64}}) {
    SCOPED_TRACE(c.max);
    auto& target = Place<LaserBigBatteryManager>("laserBigBattery", TYPE::LASER_BIG_BATTERY, 100.0f, -100.0f);
    target.durabilityMax = target.durabilityNow = c.max;
    attacker.SetDurabilityBar(&target, 24.0f);
    DurabilityBarManager* bar = target.durabilityBarManager.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->sprite->drawWidth, c.width);
    EXPECT_EQ(bar->sprite->drawHeight, 5.0f);
    EXPECT_EQ(bar->gaugeSize, c.width - 2.0f);
    EXPECT_EQ(bar->gaugeStartX, (c.width - 2.0f) / 2.0f);
    // The second argument is the height above the target: -100 + 24 = -76.
    EXPECT_EQ(bar->gameObject().transform.y, -76.0f);
    // The yellow gauge is set half its full size left of the target's centre. For a width of 48
    // the size is 46, the offset 23 and x is 77.
    EXPECT_EQ(Yellow(bar)->gameObject().transform.x, 100.0f - bar->gaugeStartX);
    EXPECT_EQ(Yellow(bar)->sprite->sortingOrder, 7);
    // Red is drawn beneath yellow, so it shows only where it is longer.
    EXPECT_EQ(Red(bar)->sprite->sortingOrder, 6);
    EXPECT_EQ(Red(bar)->sprite->sprite, 61);
    EXPECT_EQ(target.sprite->color, attacker.attackColorRed);
  }
}

TEST_F(Durability, GaugesTintAndLifetime) {
  gm->stageColor = eng::Color{1, 2, 3, 255};
  PlayerManager& attacker = Player(0.0f, 0.0f);
  auto& target = Place<LaserBigBatteryManager>("laserBigBattery", TYPE::LASER_BIG_BATTERY, 100.0f, -100.0f);
  target.durabilityNow = 60.0f;
  attacker.SetDurabilityBar(&target, 20.0f);
  DurabilityBarManager* bar = target.durabilityBarManager.get();
  target.durabilityMove = 100.0f;  // the hit lowered durability after the bar was made
  // The full gauge is 30 wide, and 30 * 60 / 100 = 18; durabilityMove has no part in yellow.
  EXPECT_FLOAT_EQ(Yellow(bar)->gameObject().transform.scaleX, 18.0f);
  eng::Handle<DurabilityBarManager> handle(bar);
  for (int frame = 1; frame <= 30; ++frame) {
    world.Step();
    // The hit tint lasts five frames and the sixth puts the stage colour back.
    if (frame == 5) {
      EXPECT_EQ(target.sprite->color, attacker.attackColorRed);
    }
    if (frame == 6) {
      EXPECT_EQ(target.sprite->color, gm->stageColor);
    }
  }
  // Red drains by 0.25 a frame: 30 frames leave 92.5, a scale of 27.75.
  EXPECT_FLOAT_EQ(target.durabilityMove, 100.0f - 0.25f * 30.0f);
  EXPECT_FLOAT_EQ(Red(bar)->gameObject().transform.scaleX, 30.0f * (100.0f - 0.25f * 30.0f) / 100.0f);
  // A second hit restarts the time: the bar lives until 61 frames after it.
  attacker.SetDurabilityBar(&target, 20.0f);
  // A hit on a target that still has a bar reuses it instead of making a second.
  EXPECT_EQ(target.durabilityBarManager.get(), bar);
  for (int i = 0; i < 61; ++i) world.Step();
  EXPECT_TRUE(handle.alive());
  // This is the 62nd step since the second hit; the 30 frames before that hit do not count.
  world.Step();
  EXPECT_FALSE(handle.alive());
  EXPECT_FALSE(target.durabilityBarManager.alive());
  EXPECT_LT(target.durabilityMove, 100.0f);
  // Draining from 100 to 60 would take 160 frames, more than the bar lives, and it stops with the
  // bar.
  EXPECT_GT(target.durabilityMove, 60.0f);  // stays where it was until the next hit
}

TEST_F(Durability, FloorsGetTheirOwnTintBack) {
  gm->stageColor = eng::Color{1, 2, 3, 255};
  gm->stageColorForDirLandingFloor = eng::Color{4, 5, 6, 255};
  PlayerManager& attacker = Player(0.0f, 0.0f);
  auto& floor = Place<DirLeftFloorManager>("dirLeftFloor", TYPE::DIR_LEFT_FLOOR, 100.0f, -100.0f);
  attacker.SetDurabilityBar(&floor, 20.0f);
  // Six frames, because the tint is put back on the sixth.
  for (int i = 0; i < 6; ++i) world.Step();
  EXPECT_EQ(floor.sprite->color, gm->stageColorForDirLandingFloor);
}

TEST_F(Durability, OverkillNeverDrawsANegativeGauge) {
  PlayerManager& attacker = Player(0.0f, 0.0f);
  auto& target = Place<LaserBigBatteryManager>("laserBigBattery", TYPE::LASER_BIG_BATTERY, 100.0f, -100.0f);
  target.durabilityNow = -40.0f;
  attacker.SetDurabilityBar(&target, 20.0f);
  DurabilityBarManager* bar = target.durabilityBarManager.get();
  // Unclamped, the scale would be 30 * -40 / 100 = -12.
  EXPECT_EQ(Yellow(bar)->gameObject().transform.scaleX, 0.0f);
  EXPECT_EQ(Red(bar)->gameObject().transform.scaleX, 0.0f);
}

TEST_F(Durability, TheBarGoesAfterItsTarget) {
  PlayerManager& attacker = Player(0.0f, 0.0f);
  auto& target = Place<LaserBigBatteryManager>("laserBigBattery", TYPE::LASER_BIG_BATTERY, 100.0f, -100.0f);
  attacker.SetDurabilityBar(&target, 20.0f);
  // Handles are copied out first, because the target that holds the bar is about to go.
  eng::Handle<DurabilityBarManager> bar = target.durabilityBarManager;
  eng::Handle<DurabilityGaugeManager> yellow(bar->durabilityGaugeManagerYellow);
  Common::DestroyProcess(&target, -1, true);
  world.Step();  // the target goes at the end of this frame
  EXPECT_TRUE(bar.alive());
  // Only now can the bar find its target gone, and it takes its gauges with it.
  world.Step();
  EXPECT_FALSE(bar.alive());
  EXPECT_FALSE(yellow.alive());
}

}  // namespace

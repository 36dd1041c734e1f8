// Dynamite placed by hand: both displays from lighting to removal, the blast's diamond, chains
// in slot order, the player caught, the camera after the shake and the count sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "objects/explosion_effect_manager.hpp"
#include "stage_objects_fixture.hpp"

namespace objectstest {
namespace {

// A dynamite hanging in the middle of the screen; the blast reaches four chips each way.
constexpr float DX = 320.0f;
constexpr float DY = -176.0f;
// Measured between centres, the arms of the blast run from x 192 to 448 and from y -304 to -48.
constexpr float CHIP = 32.0f;
// 26 countdown images at 7 frames each.
constexpr int COUNT_DOWN = 26 * 7;

// The tests step the world frame by frame and compare sounds, live effects and removals with frame
// numbers worked out from the counters. Objects that may be destroyed on the way are watched
// through handles, not plain pointers.
class DynamiteTest : public StageObjectsFixture {
 protected:
  // Only the pointer's value is compared, so this may be asked about a dynamite that has already
  // been removed.
  bool Listed(const DynamiteManager* d) const {
    return std::find(gm->dynamiteManagerList.begin(), gm->dynamiteManagerList.end(), d) !=
           gm->dynamiteManagerList.end();
  }
  // Removed, or destroyed already: a handle outlives the object.
  template <class T>
  static bool Gone(const eng::Handle<T>& h) {
    // alive() comes first and ends the test for a dead handle, so get() is followed only while the
    // object exists. One that is waiting for destruction counts as gone too.
    return !h.alive() || h.get()->gameObject().destroyPending();
  }
  // The frame, counted from 1, on which `happened` first holds; -1 if not within `limit`.
  template <class F>
  int FirstFrame(F&& happened, int limit) {
    for (int n = 1; n <= limit; ++n) {
      Frame();
      if (happened()) return n;
    }
    return -1;
  }
};

// One run of 320 frames notes when each thing happens, and the checks after the loop compare the
// notes with sums of the phases. The last event is the camera's return on frame 308, so the run is
// long enough by twelve frames.
TEST_F(DynamiteTest, TheNormalDisplayRunsFromLightingToItsExplosion) {
  DynamiteManager& d = Dynamite(DX, DY);
  // Two chips across and two up make four steps, so this block sits on the very edge of the blast.
  const eng::Handle<BlockManager> near(&Block(DX + 2 * CHIP, DY + 2 * CHIP));
  d.onFlag = true;
  // A value of -1 means that the event has not been seen, which keeps a missing event apart from
  // one on frame 1.
  struct Moment {
    int frame = -1;
  } start, countSounds, overSounds, flash, explosion, removed, blockBroken, cameraBack;
  int countPlays = 0;
  int overPlays = 0;
  bool shook = false;
  for (int n = 1; n <= 320; ++n) {
    // Emptying the record before each step makes every PlayedCount below the count for this frame
    // alone.
    ClearPlayed();
    Frame();
    if (PlayedCount("dynamiteStartSE") > 0 && start.frame < 0) start.frame = n;
    countPlays += PlayedCount("dynamiteCountSE");
    overPlays += PlayedCount("dynamiteCountOverSE");
    if (PlayedCount("dynamiteCountSE") > 0 && countSounds.frame < 0) countSounds.frame = n;
    if (PlayedCount("dynamiteCountOverSE") > 0 && overSounds.frame < 0) overSounds.frame = n;
    if (PlayedCount("dynamiteFlashSE") > 0) {
      // The flash and explosion keep the last frame on which their sound came, not the first, so a
      // late second play would move the number and fail the check.
      flash.frame = n;
      EXPECT_EQ(Live<DynamiteLightEffectManager>(), 3u);
      ASSERT_NE(d.dynamiteManagerLight.get(), nullptr);
      EXPECT_EQ(d.dynamiteManagerLight.get()->sprite->sprite, Image("dynamite.spritesLight", 0));
    }
    if (PlayedCount("dynamiteExplosionSE") > 0) {
      explosion.frame = n;
      EXPECT_EQ(Live<ExplosionEffectManager>(), 1u);
      EXPECT_TRUE(d.explosionNow);
    }
    if (removed.frame < 0 && !Listed(&d)) removed.frame = n;
    if (blockBroken.frame < 0 && Gone(near)) blockBroken.frame = n;
    const eng::Camera& camera = world.camera();
    // The shake is noted first, because the camera also stands at its resting place before the
    // explosion and would otherwise count as back too early.
    if (explosion.frame > 0 && (camera.x != 320.0f || camera.y != -180.0f)) shook = true;
    if (shook && cameraBack.frame < 0 && camera.x == 320.0f && camera.y == -180.0f) cameraBack.frame = n;
    if (n == 1) {
      EXPECT_EQ(d.sprite->sprite, Image("dynamite.spritesStart", 0));
      ASSERT_EQ(Live<DynamiteRangeEffectManager>(), 1u);
      EXPECT_EQ(worldtest::LiveComponents<DynamiteRangeEffectManager>(world)[0]->sprite->color,
                (eng::Color{255, 255, 255, 51}));
    }
  }
  // Lighting on frames 1 to 34 (counter 0 to 33), the countdown's counter 0 on frame 35.
  EXPECT_EQ(start.frame, 4);
  // Image 4 begins after 4 * 7 = 28 countdown frames, on frame 63, and the first sound follows on
  // frame 64.
  EXPECT_EQ(countSounds.frame, 35 + 4 * 7 + 1) << "the sound comes while image 4 is shown";
  // The count sound comes on each frame of three images, not once for each image, which makes 21
  // plays.
  EXPECT_EQ(countPlays, 3 * 7);
  // Image 25 starts on frame 210, so the sound runs from 211 to 216, which is six plays.
  EXPECT_EQ(overSounds.frame, 35 + 25 * 7 + 1);
  EXPECT_EQ(overPlays, 6) << "image 25's last frame is the countdown's end";
  // The countdown fills frames 35 to 216, so the next counter is 0 on frame 217. The flash then
  // falls on 237, the explosion on 277 and the removal on 279.
  EXPECT_EQ(flash.frame, 35 + COUNT_DOWN + 20);
  EXPECT_EQ(explosion.frame, 35 + COUNT_DOWN + 60);
  EXPECT_EQ(removed.frame, 35 + COUNT_DOWN + 62);
  // The effect takes its first step on the frame after it is made.
  EXPECT_EQ(blockBroken.frame, explosion.frame + 1 + 8) << "the blast comes at the effect's count 8";
  EXPECT_EQ(cameraBack.frame, explosion.frame + 1 + 30);
  EXPECT_EQ(gm->dynamiteNum, 0);
  EXPECT_EQ(Cell(gm->mapPassObject, DX, DY), 0);
  EXPECT_EQ(Live<DynamiteLightEffectManager>(), 0u) << "the rays go with their dynamite";
  EXPECT_EQ(Live<DynamiteRangeEffectManager>(), 0u);
  EXPECT_EQ(Live<ExplosionEffectManager>(), 0u) << "16 images at 2 frames each";
}

TEST_F(DynamiteTest, TheSimplifiedDisplayCountsAndBlastsAtOnce) {
  DynamiteManager& d = Dynamite(DX, DY);
  const eng::Handle<BlockManager> near(&Block(DX - 4 * CHIP, DY));
  d.onFlag = true;
  // No switch lights this dynamite, so the display is chosen here by hand together with the lit
  // flag.
  d.SimplifiedDisplay = true;
  Frame();
  EXPECT_EQ(Live<DynamiteRangeEffectManager>(), 1u);
  // The counter is 0 on frame 1, so these frames end at counter 119 and the next one, counter 120,
  // makes the numbers.
  Frame(119);
  EXPECT_EQ(Live<DynamiteSimpleCountNumManager>(), 0u);
  Frame();
  ASSERT_EQ(Live<DynamiteSimpleCountNumManager>(), 1u);
  const DynamiteSimpleCountNumManager* numbers = worldtest::LiveComponents<DynamiteSimpleCountNumManager>(world)[0];
  EXPECT_EQ(numbers->gameObject().transform.y, DY + 32.0f);
  Frame();
  // The numbers take their first step a frame after they are made, on frame 122. Image 1 is
  // checked 60 frames later, on frame 182.
  EXPECT_EQ(numbers->sprite->sprite, Image("dynamiteSimpleCountNum.sprites", 0));
  Frame(60);
  EXPECT_EQ(numbers->sprite->sprite, Image("dynamiteSimpleCountNum.sprites", 1));
  // This reaches frame 300, counter 299, the last one with both the dynamite and its neighbour in
  // place.
  Frame(118);
  EXPECT_TRUE(Listed(&d));
  EXPECT_FALSE(Gone(near));
  Frame();
  EXPECT_FALSE(Listed(&d)) << "counter 300";
  EXPECT_TRUE(Gone(near));
  EXPECT_EQ(PlayedCount("dynamiteExplosionSimpleSE"), 1);
  EXPECT_EQ(PlayedCount("dynamiteExplosionSE"), 0);
  // The simplified blast is over within the frame: it makes no effect, so the block goes together
  // with the dynamite instead of nine frames later.
  EXPECT_EQ(Live<ExplosionEffectManager>(), 0u);
  EXPECT_EQ(Live<DebrisManager>(), 0u) << "removed, not broken";
  EXPECT_EQ(Cell(gm->mapPassObject, DX, DY), 0);
}

// A chip is hit when its columns and rows away from the centre add up to four or less. Rows of 1,
// 3, 5, 7, 9, 7, 5, 3 and 1 chips make the 41. {2, 2} and {-3, -1} add up to 4 and go, while {3,
// 2} and {-4, 1} add up to 5 and stay.
TEST_F(DynamiteTest, TheBlastIsADiamondOfFortyOneChips) {
  struct Offset {
    int col;
    int row;  // up
  };
  const Offset inside[] = {{2, 2}, {4, 0}, {0, -4}, {-4, 0}, {0, 4}, {1, 3}, {-3, -1}, {0, 0}};
  const Offset outside[] = {{3, 2}, {-1, -4}, {0, 5}, {2, 3}, {-4, 1}, {5, 0}};
  for (const bool simplified : {true, false}) {
    SCOPED_TRACE(simplified);
    std::vector<eng::Handle<BlockManager>> in, out;
    for (const Offset& o : inside) in.emplace_back(&Block(DX + CHIP * o.col, DY + CHIP * o.row));
    for (const Offset& o : outside) out.emplace_back(&Block(DX + CHIP * o.col, DY + CHIP * o.row));
    BlastAt(gm, DX, DY, -1, simplified, nullptr);
    for (size_t i = 0; i < in.size(); ++i) EXPECT_TRUE(Gone(in[i])) << inside[i].col << ", " << inside[i].row;
    for (size_t i = 0; i < out.size(); ++i) EXPECT_FALSE(Gone(out[i])) << outside[i].col << ", " << outside[i].row;
    // The blocks that survived are cleared away, and a step follows, before the second round puts
    // new blocks in the same places.
    for (const eng::Handle<BlockManager>& b : out) Common::DestroyProcess(b.get(), -1, true);
    world.Step();
  }
}

TEST_F(DynamiteTest, ABlastReachesEveryLayerAndThePlayerMisses) {
  PlayerManager& player = Player(DX + CHIP, DY - CHIP);
  player.sprite->SetLayer("Object");
  const eng::Handle<BoxManager> box(&Box(DX - CHIP, DY));
  for (const bool simplified : {true, false}) {
    SCOPED_TRACE(simplified);
    link.misses = 0;
    // The effect is made only for its sprite, whose layer and order the blast reads. The world is
    // not stepped here, so it does not explode by itself.
    eng::GameObject& effect = world.Instantiate(*gm->dynamiteExplosionEffectTemplate);
    const eng::SpriteRenderer* explosion = effect.GetComponent<eng::SpriteRenderer>();
    BlastAt(gm, DX, DY, -1, simplified, simplified ? nullptr : explosion);
    // At least one miss is asked for, not exactly one, so a blast may report the player more than
    // once.
    EXPECT_GE(link.misses, 1);
    if (!simplified) {
      EXPECT_EQ(player.sprite->sortingLayer, explosion->sortingLayer);
      EXPECT_EQ(player.sprite->sortingOrder, explosion->sortingOrder + 1) << "the player is shown over the explosion";
    }
    world.Destroy(effect);
  }
  // The box is destroyed in the first round already, so its handle is what can still be asked
  // after the second.
  EXPECT_TRUE(Gone(box));
}

TEST_F(DynamiteTest, ChainsGoInSlotOrder) {
  struct Case {
    bool simplified;
    // Frames after which each slot's dynamite has left, when slot 1 goes off on frame 1.
    int left[3];
  };
  // Simplified: the later slot in the same walk, the earlier one on the next frame. Normal:
  // both on the frame after the first explosion's count 8, its first step being frame 2.
  for (const Case c : {Case{true, {2, 1, 1}}, Case{false, {11, 1, 11}}}) {
    SCOPED_TRACE(c.simplified);
    gm->dynamiteDirectionSimplifiedDisplay = c.simplified;
    DynamiteManager* slots[3] = {&Dynamite(DX - CHIP, DY), &Dynamite(DX, DY), &Dynamite(DX + 2 * CHIP, DY)};
    // The expected frames depend on the slot numbers, so the second case is only worth running if
    // the slots emptied by the first are filled again from 0.
    ASSERT_EQ(slots[2]->index, 2);
    // The flag is set by hand in place of a neighbour's blast, and it sets off a dynamite that was
    // never lit.
    slots[1]->inducedExplosion = true;
    int left[3] = {-1, -1, -1};
    for (int n = 1; n <= 20; ++n) {
      Frame();
      for (int s = 0; s < 3; ++s)
        if (left[s] < 0 && !Listed(slots[s])) left[s] = n;
    }
    for (int s = 0; s < 3; ++s) EXPECT_EQ(left[s], c.left[s]) << "slot " << s;
    EXPECT_EQ(PlayedCount(c.simplified ? "dynamiteExplosionSimpleSE" : "dynamiteExplosionSE"), 3);
    // Effects made on frame 11 last 32 frames, so 40 more frames after the first 20 clear them
    // before the next case places its dynamites.
    Frame(40);
    ClearPlayed();
  }
}

// The option is off while the dynamite is lit with the simplified display, so the two disagree.
// The chain makes the normal explosion, with its effect and its sound.
TEST_F(DynamiteTest, AChainFollowsTheOptionAsItStandsNotTheDisplayItWasLitWith) {
  DynamiteManager& d = Dynamite(DX, DY);
  d.onFlag = true;
  d.SimplifiedDisplay = true;
  Frame(10);
  d.inducedExplosion = true;
  Frame();
  EXPECT_FALSE(Listed(&d));
  EXPECT_EQ(PlayedCount("dynamiteExplosionSE"), 1);
  EXPECT_EQ(PlayedCount("dynamiteExplosionSimpleSE"), 0);
  EXPECT_EQ(Live<ExplosionEffectManager>(), 1u);
}

TEST_F(DynamiteTest, AnExplosionThatAlreadyHappenedIsNotMadeAgain) {
  DynamiteManager& d = Dynamite(DX, DY);
  d.onFlag = true;
  // This stops on frame 278, one frame after the explosion and one before the removal on 279,
  // where explosionNow is set and the dynamite is still listed.
  Frame(35 + COUNT_DOWN + 61);
  ASSERT_TRUE(d.explosionNow);
  ASSERT_TRUE(Listed(&d));
  d.inducedExplosion = true;
  ClearPlayed();
  Frame();
  EXPECT_FALSE(Listed(&d));
  EXPECT_EQ(PlayedCount("dynamiteExplosionSE"), 0);
  // The one effect left is the first explosion's; a repeated explosion would make it two.
  EXPECT_EQ(Live<ExplosionEffectManager>(), 1u);
}

TEST_F(DynamiteTest, TheCameraIsBackInPlaceAfterEveryShake) {
  // An effect lives two frames for each image and the camera is due back at count 30, which is 15
  // images. The lengths therefore fall short of that point, right on it and beyond it, and even an
  // effect that ends early must not leave the camera displaced.
  for (const int images : {1, 3, 8, 14, 15, 16, 40}) {
    SCOPED_TRACE(images);
    eng::GameObject& o = world.Instantiate(*gm->dynamiteExplosionEffectTemplate);
    auto* effect = o.GetComponent<ExplosionEffectManager>();
    effect->gm = gm;
    // Every image may be the same one, because only their number decides how long the effect
    // lives.
    effect->sprites = eng::SpriteSet("explosion", std::vector<eng::ImageId>(static_cast<size_t>(images), 1));
    o.transform.x = 40.0f;
    o.transform.y = -40.0f;
    const eng::Handle<ExplosionEffectManager> handle(effect);
    bool shook = false;
    for (int n = 0; n < 2 * images + 40; ++n) {
      world.Step();
      shook = shook || world.camera().x != 320.0f || world.camera().y != -180.0f;
    }
    EXPECT_FALSE(handle.alive()) << "gone after its images";
    EXPECT_TRUE(shook);
    EXPECT_EQ(world.camera().x, 320.0f);
    EXPECT_EQ(world.camera().y, -180.0f);
  }
}

TEST_F(DynamiteTest, OnlyTheDynamiteInSlotZeroCounts) {
  struct Case {
    std::vector<int> slots;
    int countPlays;
  };
  // With slots 0 and 1 lit the sound comes 21 times, as for a single dynamite, so slot 1 adds
  // nothing. With slot 0 empty it does not come at all.
  for (const Case& c : {Case{{0, 1}, 21}, Case{{1, 2}, 0}}) {
    SCOPED_TRACE(c.countPlays);
    std::vector<eng::Handle<DynamiteManager>> placed;
    // Slots are filled from 0 upwards so that the later dynamites get the numbers the case asks
    // for. They stand five chips apart, beyond the reach of each other's blast.
    for (int slot = 0; slot <= c.slots.back(); ++slot)
      placed.emplace_back(&Dynamite(DX + CHIP * static_cast<float>(slot) * 5.0f - 200.0f, DY));
    // Slots before the first lit one are emptied again.
    for (int slot = 0; slot < c.slots.front(); ++slot) Common::DestroyProcess(placed[slot].get(), -1, true);
    for (const int slot : c.slots) placed[static_cast<size_t>(slot)].get()->onFlag = true;
    ClearPlayed();
    // These 217 frames take in the whole countdown and end 20 frames before the flash.
    Frame(35 + COUNT_DOWN);
    EXPECT_EQ(PlayedCount("dynamiteCountSE"), c.countPlays);
    for (const eng::Handle<DynamiteManager>& d : placed)
      if (d.alive()) Common::DestroyProcess(d.get(), -1, true);
    Frame();
  }
}

TEST_F(DynamiteTest, OnlyARangeShowingDynamiteMarksItsRangeWhileUnlit) {
  DynamiteManager& shows = Dynamite(DX, DY, SUB_TYPE::DYNAMITE_DISPLAY_RANGE);
  Dynamite(DX + 300.0f, DY, SUB_TYPE::DYNAMITE_NON_DISPLAY_RANGE);
  Frame(3);
  ASSERT_EQ(Live<DynamiteRangeEffectManager>(), 1u);
  // A handle is kept because the marker is expected to disappear, and a plain pointer could not be
  // asked about that.
  const eng::Handle<DynamiteRangeEffectManager> marker(worldtest::LiveComponents<DynamiteRangeEffectManager>(world)[0]);
  // The marker's root tells which of the two dynamites made it, which the count of one alone would
  // not show.
  EXPECT_EQ(marker.get()->dynamiteManagerRoot.get(), &shows);
  EXPECT_EQ(marker.get()->sprite->color, (eng::Color{128, 255, 255, 38}));
  for (DynamiteManager* d : gm->dynamiteManagerList) d->onFlag = true;
  Frame();
  EXPECT_FALSE(marker.alive()) << "the unlit marker goes";
  EXPECT_EQ(Live<DynamiteRangeEffectManager>(), 2u) << "lit, each marks its range in white";
}

}  // namespace
}  // namespace objectstest

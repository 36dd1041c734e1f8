/*
 * Builds a row of blocks and drops vases on it to check when a fall breaks a vase, what the break
 * removes and what it leaves behind. The fixture fills the block and box lists, slot arrays and
 * map grid by hand, so a test needs no stage scene. A test places vases, and RunUntilSettled then
 * steps every listed box through a move pass and a fall-break pass until the watched vase breaks
 * or rests. The static pointers in Util, Common and SoundManager are shared with other tests, so
 * the fixture sets them on entry and clears or restores them on exit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/services.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "objects/box_manager.hpp"
#include "world/object_templates.hpp"
#include "services/sound_manager.hpp"
#include "world/common.hpp"
#include "world/debris_manager.hpp"
#include "world/game_manager.hpp"
#include "world/util.hpp"

namespace {

using SUB_TYPE = ManagerBase::SUB_TYPE;

// A floor of blocks and vases dropped onto it, placed by hand.
class VaseFall : public ::testing::Test {
 protected:
  // The order matters: templates are defined before they are assigned to gm, and PlaceBlock
  // instantiates from gm's block template, so the floor comes last. Its blocks are centred at x =
  // 16, 48, ... 624.
  VaseFall() {
    AddSet("box.spritesDebrisVase", 5);
    DefineObjectTemplates(world.templates());
    gm = &world.Create("GameManager").AddComponent<GameManager>();
    AssignObjectTemplates(*gm, world.templates());
    Util::gm = gm;
    Common::gm = gm;
    // The whole static sound table is copied before one clip in it is replaced, so the destructor
    // can put it back.
    savedSounds = SoundManager::sounds;
    SoundManager::sounds.fallBreakVaseSE = services.assets.AddClip({"fallBreakVaseSE", "", 0.1f});
    SoundManager::audioSourceSound = world.Create("SoundManager").AddComponent<eng::EffectSource>();
    // A floor whose top face is y = -256.
    for (int col = 0; col < 20; ++col) PlaceBlock(static_cast<float>(col * 32 + 16), -272.0f);
  }
  // This body runs while world is still alive. The static pointers must be let go here because the
  // objects behind them die with world right afterwards.
  ~VaseFall() override {
    SoundManager::sounds = savedSounds;
    SoundManager::audioSourceSound.reset();
    Util::gm = nullptr;
    Common::gm = nullptr;
  }

  void AddSet(const std::string& name, int count) {
    std::vector<eng::ImageId> images;
    for (int i = 0; i < count; ++i) images.push_back(services.assets.AddImage({name + "/" + std::to_string(i), "", 8, 8, true}));
    services.assets.AddSet(name, images);
  }

  // The block's index, ID and array slot all come from the same blockNum, which goes up only when
  // the slot is filled. The grid is written last, once position and ID are set.
  void PlaceBlock(float x, float y) {
    BlockManager* b = world.Instantiate(*gm->blockTemplate).GetComponent<BlockManager>();
    b->SetPosition(x, y, 0.0f);
    b->gm = gm;
    b->type = ManagerBase::TYPE::BLOCK;
    b->weight = 999.0f;
    b->index = gm->blockNum;
    b->ID = GameManager::BLOCK_ID_BASE + gm->blockNum;
    gm->blockManager[static_cast<size_t>(gm->blockNum++)] = b;
    gm->blockManagerList.push_back(b);
    Util::UpdateMapPassMB_Fix(b, -1);
  }

  // A vase (or iron vase) at rest whose bottom is `height` units above the floor.
  BoxManager* PlaceVase(float x, float height, SUB_TYPE subType = SUB_TYPE::BOX_VASE) {
    // The centre sits 16 above the bottom, so height 0 gives y = -240, resting on the floor, and
    // height 64 gives y = -176.
    BoxManager* v = world.Instantiate(*gm->boxTemplate).GetComponent<BoxManager>();
    v->SetPosition(x, -256.0f + 16.0f + height, 0.0f);
    v->gm = gm;
    v->gravity = gm->gravity;
    v->type = ManagerBase::TYPE::BOX;
    v->subType = subType;
    // Only the plain vase is marked breakable; the iron one goes through the same passes with
    // canBreak false.
    v->canBreak = subType == SUB_TYPE::BOX_VASE;
    v->spritesDebrisSet = services.assets.Sprites("box.spritesDebrisVase");
    v->index = gm->boxNum;
    v->ID = GameManager::BOX_ID_BASE + gm->boxNum;
    gm->boxManager[static_cast<size_t>(gm->boxNum++)] = v;
    gm->boxManagerList.push_back(v);
    Util::UpdateMapPassMB_Object(v, -1);
    return v;
  }

  // The stage step's part for boxes: the move pass, then the fall-break check, both walking
  // the list from last to first.
  void Frame() {
    // A signed index lets the loop end below zero and skip an empty list, where it starts at -1.
    // Going backwards also means that a vase removed during the second pass shifts only entries
    // already visited.
    for (int32_t i = static_cast<int32_t>(gm->boxManagerList.size()) - 1; i >= 0; --i)
      gm->boxManagerList[static_cast<size_t>(i)]->MoveCalc(i);
    for (int32_t i = static_cast<int32_t>(gm->boxManagerList.size()) - 1; i >= 0; --i)
      VaseCalc(*gm->boxManagerList[static_cast<size_t>(i)], i);
  }

  // Frames until the vase is no longer listed (it broke) or it rests on the floor.
  int RunUntilSettled(BoxManager* v, int maxFrames = 120) {
    // Returns the number of the frame in which the vase settled, or -1 if it did not within
    // maxFrames. Callers assert a result above 1, which rejects both the timeout and a break in
    // the very first frame.
    for (int frame = 1; frame <= maxFrames; ++frame) {
      Frame();
      const bool listed = std::find(gm->boxManagerList.begin(), gm->boxManagerList.end(), v) != gm->boxManagerList.end();
      // The ground flag is not accepted in frame 1, so a vase that stays listed gets at least two
      // frames. Reading v after it has broken works because nothing here flushes destroyed
      // objects.
      if (!listed || (v->onGround && frame > 1)) return frame;
    }
    return -1;
  }

  std::vector<DebrisManager*> Debris() const {
    std::vector<DebrisManager*> pieces;
    for (const auto& o : world.objects())
      if (auto* d = o->GetComponent<DebrisManager>(); d != nullptr && !o->destroyPending()) pieces.push_back(d);
    return pieces;
  }

  // Counts over the whole recording, so the figure is a total for the test and not for the last
  // frame. The cast relies on the services' audio being the recording kind.
  size_t FallBreakSounds() {
    auto* audio = dynamic_cast<eng::RecordingAudio*>(services.audio.get());
    size_t n = 0;
    for (const eng::AudioEvent& e : audio->events())
      n += e.what == "effect" && e.clip == SoundManager::sounds.fallBreakVaseSE;
    return n;
  }

  // Members are destroyed in reverse order, so world and its objects go before services.
  eng::Services services;
  eng::World world;
  GameManager* gm = nullptr;
  Sounds savedSounds;
};

TEST_F(VaseFall, BreaksInTheFrameItLandsAfterALongFall) {
  BoxManager* v = PlaceVase(176.0f, 64.0f);
  const int frames = RunUntilSettled(v);
  ASSERT_GT(frames, 1);
  // Removed in the landing frame: off the list, the array, the count and the grid.
  EXPECT_EQ(gm->boxNum, 0);
  EXPECT_TRUE(gm->boxManagerList.empty());
  EXPECT_EQ(gm->boxManager[0], nullptr);
  EXPECT_TRUE(v->gameObject().destroyPending());
  // The cell at the vase's own centre must read 0, or later boxes would collide with a vase that
  // is gone.
  EXPECT_EQ(Util::GetHitPointID_Object(v->posX(), v->posY()), 0);
  EXPECT_EQ(v->posY(), -240.0f);  // it did land on the floor
  EXPECT_EQ(FallBreakSounds(), 1u);

  // One piece per debris image, each from the vase's position, spreading to both sides.
  const std::vector<DebrisManager*> pieces = Debris();
  ASSERT_EQ(pieces.size(), 5u);
  const eng::SpriteSet& images = services.assets.Sprites("box.spritesDebrisVase");
  for (size_t i = 0; i < pieces.size(); ++i) {
    const DebrisManager* d = pieces[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(d->posX(), v->posX());
    EXPECT_EQ(d->posY(), v->posY());
    EXPECT_EQ(d->gravity, 0.5f);
    EXPECT_EQ(d->type, ManagerBase::TYPE::BOX);
    EXPECT_GE(d->addPower, 5.0f);
    EXPECT_LE(d->addPower, 10.0f);
    EXPECT_GE(std::abs(d->rotation), 10.0f);
    EXPECT_LE(std::abs(d->rotation), 30.0f);
    EXPECT_EQ(d->sprite->sprite, images[static_cast<int>(i)]);
  }
  // Piece i drifts at k * 0.5 give or take 1.5, with k = i - 2 for every piece or i - 3 for
  // every piece: five images lean one way or the other.
  auto spreadFrom = [&](int firstK) {
    // With firstK = -2, piece 0 has k = -2 and may drift from -2.5 to 0.5; with -3 it may drift
    // from -3 to 0. One firstK must fit all the pieces, so a mix of the two leanings fails.
    for (size_t i = 0; i < pieces.size(); ++i) {
      const float k = static_cast<float>(firstK + static_cast<int>(i));
      if (pieces[i]->debrisMoveX < k * 0.5f - 1.5f || pieces[i]->debrisMoveX > k * 0.5f + 1.5f) return false;
    }
    return true;
  };
  EXPECT_TRUE(spreadFrom(-2) || spreadFrom(-3));
}

TEST_F(VaseFall, AFallOfOneChipOrLessDoesNotBreak) {
  struct Case {
    float height;
    SUB_TYPE subType;
    bool breaks;
  };
  // The limit lies between 32 and 33 units: a drop of exactly 32 leaves the vase whole. The iron
  // vase falls three times as far and still survives.
  const Case cases[] = {
      {32, SUB_TYPE::BOX_VASE, false},
      {33, SUB_TYPE::BOX_VASE, true},
      {96, SUB_TYPE::BOX_VASE_IRON, false},
  };
  float x = 16.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    BoxManager* v = PlaceVase(x, c.height, c.subType);
    // Vases that survive stay in the world and keep being stepped, so each case gets its own
    // column: x = 16, 80, 144.
    x += 64.0f;
    ASSERT_GT(RunUntilSettled(v), 1);
    const bool listed = std::find(gm->boxManagerList.begin(), gm->boxManagerList.end(), v) != gm->boxManagerList.end();
    EXPECT_EQ(listed, !c.breaks);
    EXPECT_EQ(v->posY(), -240.0f);
  }
}

// Equal heights make both vases land in the same frame, so two removals happen in one backward
// pass: b at index 2, then a at index 0. The iron vase between them must be kept and end up at
// index 0.
TEST_F(VaseFall, TwoVasesLandingTogetherBothBreak) {
  BoxManager* a = PlaceVase(48.0f, 64.0f);
  BoxManager* iron = PlaceVase(112.0f, 0.0f, SUB_TYPE::BOX_VASE_IRON);
  BoxManager* b = PlaceVase(176.0f, 64.0f);
  ASSERT_GT(RunUntilSettled(a), 1);
  EXPECT_TRUE(a->gameObject().destroyPending());
  EXPECT_TRUE(b->gameObject().destroyPending());
  ASSERT_EQ(gm->boxManagerList.size(), 1u);
  EXPECT_EQ(gm->boxManagerList[0], iron);
  EXPECT_EQ(gm->boxNum, 1);
  EXPECT_EQ(FallBreakSounds(), 2u);
}

TEST_F(VaseFall, WithoutDebrisImagesItStillBreaksAndSounds) {
  BoxManager* v = PlaceVase(176.0f, 64.0f);
  // PlaceVase fills in the debris images, so they are emptied only after it returns.
  v->spritesDebrisSet = eng::SpriteSet();
  ASSERT_GT(RunUntilSettled(v), 1);
  EXPECT_TRUE(v->gameObject().destroyPending());
  EXPECT_TRUE(Debris().empty());
  EXPECT_EQ(FallBreakSounds(), 1u);
}

}  // namespace

// Punching boxes placed by hand: the arm's timeline frame by frame, pushing and recoil, the
// joint fall, the player's punch responses and the arm's own debris.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "objects/punching_box_manager.hpp"
#include "world/world_fixture.hpp"

using namespace worldtest;

namespace {

constexpr float FLOOR_TOP = -256.0f;
constexpr int ARM_IMAGE_BASE = 200;

// Arm length after each step of a free punch, counter 0 to 46; the arm is gone at 47.
const std::vector<float>& FreeTimeline() {
  static const std::vector<float> lengths = [] {
    std::vector<float> v = {3, 3, 13, 13, 29, 29, 31, 31};
    v.insert(v.end(), 31, 32.0f);  // counters 8 to 38: out, then the hold
    for (float back : {31, 31, 29, 29, 13, 13, 3, 3}) v.push_back(back);
    return v;
  }();
  return lengths;
}

struct Dir {
  float code;
  float dx, dy;
  const char* name;
};
constexpr Dir LEFT{-1.0f, -1.0f, 0.0f, "left"};
constexpr Dir RIGHT{1.0f, 1.0f, 0.0f, "right"};
constexpr Dir DOWN{0.0f, 0.0f, -1.0f, "down"};
constexpr Dir UP{2.0f, 0.0f, 1.0f, "up"};

class PunchingBoxes : public SoundFixture {
 protected:
  PunchingBoxes() {
    services.assets.AddClip(eng::ClipInfo{"punchHitSE", "", 0.1f});
    SoundManager::sounds.landingBoxSE = services.assets.Clip("landingBoxSE");
    SoundManager::sounds.punchHitSE = services.assets.Clip("punchHitSE");
    gm->punchingBoxTemplate = world.templates().Find("punchingBox");
    // The kind's art, as its template carries it: the loose spring is made from it.
    auto& art = *gm->punchingBoxTemplate->GetComponent<PunchingBoxManager>();
    std::vector<eng::ImageId> arm;
    for (int i = 0; i < 32; ++i) arm.push_back(ARM_IMAGE_BASE + i);
    art.spritesPunch = eng::SpriteSet("arm", arm);
    art.spritesPunchSub = eng::SpriteSet("sub", {300, 301, 302, 303});
    art.spritesDebris = eng::SpriteSet("debris", {400, 401});
    art.spritesDebrisRoot = eng::SpriteSet("root", {410, 411, 412});
    art.spritesDebrisPunch = eng::SpriteSet("punch", {420});
    gm->stageColor = eng::Color{200, 180, 160, 255};
  }
  ~PunchingBoxes() override { SoundManager::sounds = Sounds(); }

  void Floor(float top = FLOOR_TOP) {
    for (int col = 0; col < 20; ++col) Block(static_cast<float>(col * 32 + 16), top - 16.0f);
  }

  // A block of any size: its box spans left..right and top..bottom, inclusive cells.
  BlockManager& Wall(float left, float top, float right, float bottom) {
    BlockManager& b = Block(left, top);
    Util::UpdateMapPassMBclear_Fix(&b);
    b.HITSPACE_LEFT = 0.0f;
    b.HITSPACE_UP = 0.0f;
    b.HITSPACE_RIGHT = right - left + 1.0f;
    b.HITSPACE_DOWN = top - bottom + 1.0f;
    Register(&b);
    return b;
  }

  PunchingBoxManager& PunchingBox(float x, float y, const Dir& d) {
    const bool sideways = d.code == -1.0f || d.code == 1.0f;
    auto& box = Place<PunchingBoxManager>("punchingBox", TYPE::PUNCHING_BOX, x, y,
                                          sideways ? SUB_TYPE::PUNCHING_BOX_MOVE_H : SUB_TYPE::PUNCHING_BOX_MOVE_V);
    box.dir = d.code;
    box.liftDir = d.code == -1.0f ? 1.0f : d.code == 1.0f ? -1.0f : d.code == 0.0f ? 2.0f : 0.0f;
    box.spritesDebrisSet = box.spritesDebris;
    return box;
  }

  // A box standing on two thin posts at its edges, clear of where a downward arm goes.
  PunchingBoxManager& BoxOnPosts(float x, float y, const Dir& d) {
    Wall(x - 16, y - 16, x - 13, FLOOR_TOP + 1);
    Wall(x + 13, y - 16, x + 15, FLOOR_TOP + 1);
    return PunchingBox(x, y, d);
  }

  // The ordered step's share: punching boxes in slot order, then the plain boxes' fall.
  void Frame() {
    if (gm->punchingBoxNum > 0)
      for (PunchingBoxManager* p : gm->punchingBoxManager)
        if (p != nullptr) PunchingBoxCalc(*p);
    for (int32_t i = static_cast<int32_t>(gm->boxManagerList.size()) - 1; i >= 0; --i)
      gm->boxManagerList[static_cast<size_t>(i)]->MoveCalc(i);
  }

  static PunchingBoxManager* ArmOf(PunchingBoxManager& box) { return box.punchingBoxManager.get(); }
  static float Length(PunchingBoxManager& box) {
    PunchingBoxManager* arm = ArmOf(box);
    return arm != nullptr ? PunchingBoxManager::ArmLengthOf(*arm) : 0.0f;
  }
  // The Object cell `t` units out from the box's face along its punch, on its centre line.
  int32_t CellOut(const PunchingBoxManager& box, const Dir& d, float t) const {
    return Cell(gm->mapPassObject, box.posX() + d.dx * (16.0f + t), box.posY() + d.dy * (16.0f + t));
  }
};

TEST_F(PunchingBoxes, TheArmFollowsItsTimelineInEveryDirection) {
  for (const Dir& d : {RIGHT, LEFT, UP, DOWN}) {
    SCOPED_TRACE(d.name);
    PunchingBoxManager& box = BoxOnPosts(320.0f, -160.0f, d);
    box.punchAction = true;
    const std::vector<float>& lengths = FreeTimeline();
    for (size_t k = 0; k < lengths.size(); ++k) {
      SCOPED_TRACE(testing::Message() << "counter " << k);
      Frame();
      PunchingBoxManager* arm = ArmOf(box);
      ASSERT_NE(arm, nullptr);
      const float n = lengths[k];
      ASSERT_EQ(Length(box), n);
      EXPECT_EQ(arm->sprite->sprite, ARM_IMAGE_BASE + static_cast<int>(n) - 1);
      // Near end at the box's face, far end n units out, nothing beyond.
      EXPECT_EQ(CellOut(box, d, 0.5f), arm->ID);
      EXPECT_EQ(CellOut(box, d, n - 0.5f), arm->ID);
      EXPECT_EQ(CellOut(box, d, n + 0.5f), 0);
      EXPECT_EQ(arm->posX(), box.posX() + 16.0f * d.dx);
      EXPECT_EQ(arm->posY(), box.posY() + 16.0f * d.dy);
      EXPECT_EQ(box.posX(), 320.0f);
      EXPECT_EQ(box.posY(), -160.0f);
      EXPECT_TRUE(box.punchAction);
    }
    // Counter 47: the arm is taken away with its cells, the box is ready again.
    PunchingBoxManager* arm = ArmOf(box);
    Frame();
    EXPECT_EQ(ArmOf(box), nullptr);
    EXPECT_TRUE(arm->gameObject().destroyPending());
    EXPECT_FALSE(box.punchAction);
    EXPECT_EQ(box.count, 0);
    EXPECT_EQ(gm->punchingBoxNum, 1);
    EXPECT_EQ(CellOut(box, d, 0.5f), 0);
    EXPECT_EQ(box.spritesDebrisSet.name(), "debris");
    Common::DestroyProcess(&box, -1, true);
  }
}

TEST_F(PunchingBoxes, BoxAndArmAreOnePartOfTheRegistryWhileTheArmIsOut) {
  Floor();
  PunchingBoxManager& box = PunchingBox(208.0f, -240.0f, RIGHT);
  box.punchAction = true;
  Frame();
  PunchingBoxManager* arm = ArmOf(box);
  ASSERT_NE(arm, nullptr);
  EXPECT_EQ(arm->type, TYPE::PUNCHING_BOX_PUNCH);
  EXPECT_EQ(arm->punchingBoxManager.get(), &box);
  EXPECT_EQ(gm->punchingBoxNum, 2);
  EXPECT_EQ(gm->punchingBoxManager[1], arm);
  EXPECT_EQ(arm->ID, GameManager::PUNCHING_BOX_ID_BASE + 1);
  EXPECT_EQ(arm->weight, 4.0f);
  EXPECT_EQ(arm->HITSPACE_UP, 11.0f);
  EXPECT_EQ(arm->HITSPACE_DOWN, 13.0f);
  EXPECT_EQ(arm->sprite->color, gm->stageColor);
  EXPECT_EQ(box.spritesDebrisSet.name(), "root");
  EXPECT_EQ(arm->spritesDebrisSet.name(), "punch");
  // Punched again while throwing: nothing at all, not even a sound.
  PlayerManager& player = Player(100.0f, -240.0f);
  Frame();
  PunchPunchingBox(player, &box);
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ(box.count, 2);
  EXPECT_EQ(Length(box), 3.0f);
}

TEST_F(PunchingBoxes, ABlockedArmPushesItsBoxBack) {
  struct Case {
    const char* what;
    float wallGap;   // units between the box's face and the wall ahead
    float backGap;   // units free behind the box (-1: all the way)
    float reach;     // arm length at full extension
    float boxMoved;  // how far back the box ends
    int frames;      // until the punch is over: a shorter arm runs out of images sooner
  };
  const Case cases[] = {
      {"wall after 10 units", 10, -1, 32, 22, 48},
      {"wall at once", 0, -1, 32, 32, 48},
      {"wall ahead, 5 units behind", 10, 5, 15, 5, 44},
      {"walls on both sides", 0, 0, 0, 0, 6},  // never out: given up at counter 5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Floor();
    const float x = 208.0f;
    PunchingBoxManager& box = PunchingBox(x, -240.0f, RIGHT);
    Wall(x + 16 + c.wallGap, -200, x + 60 + c.wallGap, -255);
    if (c.backGap >= 0) Wall(x - 60 - c.backGap, -200, x - 17 - c.backGap, -255);
    box.punchAction = true;
    float longest = 0.0f;
    int frames = 0;
    while (box.punchAction && frames < 60) {
      Frame();
      ++frames;
      longest = std::max(longest, Length(box));
      if (ArmOf(box) != nullptr && Length(box) > 0.0f) {
        EXPECT_EQ(ArmOf(box)->sprite->sprite, ARM_IMAGE_BASE + static_cast<int>(Length(box)) - 1);
      }
    }
    EXPECT_EQ(longest, c.reach);
    EXPECT_EQ(box.posX(), x - c.boxMoved);
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(gm->punchingBoxNum, 1);
    Common::DestroyProcess(&box, -1, true);
    for (BlockManager* b : std::vector<BlockManager*>(gm->blockManagerList)) Common::DestroyProcess(b, -1, true);
  }
}

TEST_F(PunchingBoxes, TheArmShovesBoxesAheadAndLeavesThemThere) {
  Floor();
  PunchingBoxManager& box = PunchingBox(208.0f, -240.0f, RIGHT);
  BoxManager& crate = Box(208.0f + 32.0f + 6.0f, -240.0f);  // 6 units clear of the face
  box.punchAction = true;
  for (int i = 0; i < 48; ++i) Frame();
  EXPECT_FALSE(box.punchAction);
  EXPECT_EQ(crate.posX(), 246.0f + 26.0f);
  EXPECT_EQ(box.posX(), 208.0f);
  EXPECT_EQ(Cell(gm->mapPassObject, crate.posX(), crate.posY()), crate.ID);
}

TEST_F(PunchingBoxes, ADownwardArmLiftsItsBoxAndLetsItDownFootOnTheFloor) {
  Floor();
  PunchingBoxManager& box = PunchingBox(208.0f, -240.0f, DOWN);
  box.punchAction = true;
  const std::vector<float>& lengths = FreeTimeline();
  for (size_t k = 0; k < lengths.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "counter " << k);
    Frame();
    // The arm is stopped by the floor at once: the box climbs on it, then comes down.
    ASSERT_EQ(Length(box), lengths[k]);
    EXPECT_EQ(box.posY(), -240.0f + lengths[k]);
    const PunchingBoxManager* arm = ArmOf(box);
    EXPECT_EQ(arm->posY() - arm->HITSPACE_DOWN, FLOOR_TOP);
  }
  Frame();
  EXPECT_FALSE(box.punchAction);
  EXPECT_EQ(box.posY(), -240.0f);
  EXPECT_TRUE(box.onGround);
}

TEST_F(PunchingBoxes, BoxAndArmFallAndLandAsOne) {
  struct Case {
    const char* what;
    bool boxSupported, armSupported;
    bool falls;
  };
  const Case cases[] = {
      {"both on the ledge", true, true, false},
      {"only the arm on the ledge", false, true, false},
      {"only the box on the ledge", true, false, false},
      {"neither", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Floor();
    const float x = 208.0f;
    // Ledges one chip above the floor: one under the box, one under the arm's far half. The
    // box's holds it until the arm is out.
    BlockManager& boxLedge = Wall(x - 16, -224, x + 15, -255);
    if (c.armSupported) Wall(x + 32, -221, x + 47, -255);
    PunchingBoxManager& box = PunchingBox(x, -208.0f, RIGHT);
    box.punchAction = true;
    for (int i = 0; i < 9; ++i) Frame();
    ASSERT_EQ(Length(box), 32.0f);
    if (!c.boxSupported) Common::DestroyProcess(&boxLedge, -1, true);
    ClearPlayed();
    for (int i = 0; i < 20; ++i) {
      Frame();
      PunchingBoxManager* arm = ArmOf(box);
      ASSERT_NE(arm, nullptr);
      EXPECT_EQ(arm->posX(), x + 16.0f);
      EXPECT_EQ(arm->posY(), box.posY());
    }
    EXPECT_EQ(box.posY(), c.falls ? -240.0f : -208.0f);
    EXPECT_TRUE(box.onGround);
    EXPECT_TRUE(ArmOf(box)->onGround);
    const std::vector<std::string> played = Played();
    EXPECT_EQ(std::count(played.begin(), played.end(), "landingBoxSE"), c.falls ? 1 : 0);
    // Cells follow both parts.
    EXPECT_EQ(Cell(gm->mapPassObject, x, box.posY()), box.ID);
    EXPECT_EQ(Cell(gm->mapPassObject, x + 40.0f, box.posY()), ArmOf(box)->ID);
    EXPECT_EQ(Cell(gm->mapPassObject, x + 40.0f, box.posY() + 12.5f), 0);
    for (PunchingBoxManager* p : std::vector<PunchingBoxManager*>(gm->punchingBoxManagerList))
      Common::DestroyProcess(p, -1, true);
    for (BlockManager* b : std::vector<BlockManager*>(gm->blockManagerList)) Common::DestroyProcess(b, -1, true);
  }
}

TEST_F(PunchingBoxes, ABoxFallingOutOfTheStageTakesItsArmAlong) {
  PunchingBoxManager& box = PunchingBox(208.0f, -300.0f, LEFT);
  box.punchAction = true;
  int frames = 0;
  while (!box.gameObject().destroyPending() && frames < 200) {
    Frame();
    ++frames;
    if (PunchingBoxManager* arm = ArmOf(box)) {
      EXPECT_EQ(arm->posY(), box.posY());
    }
  }
  EXPECT_LT(frames, 48) << "still falling when its punch ended";
  EXPECT_TRUE(box.destroyFlag);
  EXPECT_TRUE(gm->punchingBoxManagerList.empty());
  EXPECT_EQ(gm->punchingBoxNum, 0);
}

TEST_F(PunchingBoxes, WithoutAFreeSlotThePunchEndsAtOnce) {
  Floor();
  PunchingBoxManager& box = PunchingBox(208.0f, -240.0f, RIGHT);
  for (int i = 1; i < GameManager::PUNCHING_BOX_MAX; ++i)
    Place<PunchingBoxManager>("punchingBox", TYPE::PUNCHING_BOX_SUB, 800.0f, 200.0f);
  box.punchAction = true;
  Frame();
  EXPECT_FALSE(box.punchAction);
  EXPECT_EQ(gm->punchingBoxNum, GameManager::PUNCHING_BOX_MAX);
}

TEST_F(PunchingBoxes, APunchSetsItGoingOnceAndTheColourComesBackOnTheSixthStep) {
  Floor();
  PlayerManager& player = Player(150.0f, -240.0f);
  PunchingBoxManager& box = PunchingBox(208.0f, -240.0f, RIGHT);
  box.breakPunchingBoxManager = true;  // no arm: the colour alone is watched
  box.fixColorCount = 6;
  PunchPunchingBox(player, &box);
  EXPECT_TRUE(box.punchAction);
  EXPECT_EQ(box.fixColorCount, 0);
  EXPECT_EQ(box.sprite->color, player.attackColorBlue);
  EXPECT_EQ(Played(), std::vector<std::string>{"punchHitSE"});
  for (int step = 1; step <= 6; ++step) {
    SCOPED_TRACE(step);
    Frame();
    EXPECT_EQ(box.sprite->color == gm->stageColor, step == 6);
    EXPECT_FALSE(box.punchAction);  // an arm broken before: the punch ends on its first step
  }

  // A loose part flashes and recolours the same way, and never throws.
  auto& part = Place<PunchingBoxManager>("punchingBox", TYPE::PUNCHING_BOX_SUB, 400.0f, -244.0f);
  PunchPunchingBoxSub(player, &part);
  EXPECT_EQ(part.sprite->color, player.attackColorBlue);
  EXPECT_FALSE(part.punchAction);
  EXPECT_EQ(Played().size(), 2u);
}

TEST_F(PunchingBoxes, ABrokenBoxLeavesItsSpringWhereTheArmReached) {
  struct Case {
    const char* what;
    Dir d;
    int steps;  // steps of the punch before the break (0: idle)
    bool armBrokenBefore;
    bool leavesPart;
    float dx, dy;  // where the part lies, from the box
    int image;
  };
  const Case cases[] = {
      {"idle", RIGHT, 0, false, true, 0, 0, 0},
      {"right arm 13 out", RIGHT, 3, false, true, 13, 0, 0},
      {"left arm 29 out", LEFT, 5, false, true, -29, 0, 1},
      {"up arm 3 out", UP, 1, false, true, 0, 3, 2},
      {"arm broken before", RIGHT, 0, true, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerManager& player = Player(60.0f, -240.0f);
    PunchingBoxManager& box = BoxOnPosts(320.0f, -160.0f, c.d);
    box.breakPunchingBoxManager = c.armBrokenBefore;
    box.punchingBoxManagerDurabilityNow = 70.0f;
    box.punchAction = c.steps > 0;
    for (int i = 0; i < c.steps; ++i) Frame();
    PunchingBoxManager* arm = ArmOf(box);
    SetPunchingBoxSub(player, &box);
    EXPECT_TRUE(box.gameObject().destroyPending());
    EXPECT_EQ(box.spritesDebrisSet.name(), "root");
    if (arm != nullptr) {
      EXPECT_TRUE(arm->gameObject().destroyPending());
    }
    ASSERT_EQ(gm->punchingBoxManagerList.size(), c.leavesPart ? 1u : 0u);
    if (c.leavesPart) {
      PunchingBoxManager* part = gm->punchingBoxManagerList[0];
      EXPECT_EQ(part->type, TYPE::PUNCHING_BOX_SUB);
      EXPECT_EQ(part->posX(), 320.0f + c.dx);
      EXPECT_EQ(part->posY(), -160.0f + c.dy);
      EXPECT_EQ(part->durabilityNow, 70.0f);
      EXPECT_EQ(part->weight, 10.0f);
      EXPECT_EQ(part->dir, c.d.code);
      EXPECT_EQ(part->sprite->sprite, 300 + c.image);
      EXPECT_EQ(part->spritesDebrisSet.name(), "punch");
      EXPECT_EQ(Cell(gm->mapPassObject, part->posX(), part->posY()), part->ID);
      Common::DestroyProcess(part, -1, true);
    }
    for (BlockManager* b : std::vector<BlockManager*>(gm->blockManagerList)) Common::DestroyProcess(b, -1, true);
    Common::DestroyProcess(&player, -1, true);
  }
}

TEST_F(PunchingBoxes, DiggingAnArmHandsItsDurabilityToTheBox) {
  Floor();
  PunchingBoxManager& box = PunchingBox(208.0f, -240.0f, RIGHT);
  box.punchAction = true;
  Frame();
  PunchingBoxManager* arm = ArmOf(box);
  ASSERT_NE(arm, nullptr);
  arm->durabilityNow = 40.0f;
  CopyArmDurabilityToBox(arm);
  EXPECT_EQ(box.punchingBoxManagerDurabilityNow, 40.0f);
  // Used up: the box keeps no arm and throws no more.
  MarkArmBroken(&box);
  box.punchingBoxManager.reset();
  arm->BreakObj(false);
  Frame();
  EXPECT_FALSE(box.punchAction);
  EXPECT_EQ(box.spritesDebrisSet.name(), "root");
  box.punchAction = true;
  Frame();
  EXPECT_EQ(ArmOf(box), nullptr);
  EXPECT_FALSE(box.punchAction);
}

TEST_F(PunchingBoxes, TheArmParksNoneOfTheBoxsDebris) {
  Floor();
  PunchingBoxManager& box = PunchingBox(208.0f, -240.0f, RIGHT);
  ASSERT_TRUE(box.PreloadDebris());
  const std::vector<eng::Handle<DebrisManager>> parked = box.preloadDebrisList;
  ASSERT_FALSE(parked.empty());
  box.punchAction = true;
  Frame();
  PunchingBoxManager* arm = ArmOf(box);
  ASSERT_NE(arm, nullptr);
  EXPECT_TRUE(arm->preloadDebrisList.empty());
  EXPECT_TRUE(arm->PreloadDebris()) << "the arm's pieces are its own to make";
  for (const auto& h : arm->preloadDebrisList) EXPECT_TRUE(std::find(parked.begin(), parked.end(), h) == parked.end());
  while (box.punchAction) Frame();
  world.FlushDestroyed();
  // The arm went with its own pieces; the box's are still parked and fly when it breaks.
  for (const auto& h : parked) ASSERT_TRUE(h.alive());
  box.BreakObj(false);
  for (const auto& h : parked) EXPECT_TRUE(h->enabled);
}

}  // namespace

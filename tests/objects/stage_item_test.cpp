// Stage items and key boxes placed by hand, stepped by the frame loop as in the game: the bob,
// the pickup (never while missing), keys opening their own colour, the slash and lock pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "objects/key_box_manager.hpp"
#include "objects/stage_item_manager.hpp"
#include "world/stage_scene_link.hpp"
#include "world/world_fixture.hpp"

using namespace worldtest;

namespace {

// Records what the items ask of the scene.
class SceneLinkRecorder final : public StageSceneLink {
 public:
  // The hooks these tests don't assert on do nothing or answer false, so the jackhammer icon is
  // the one request that leaves a trace here.
  void PlayerMiss() override {}
  void BreakBoxMake(ManagerBase*) override {}
  void CheckFloatFloorEdge(ManagerBase*) override {}
  void TransformBoxBreakProcess(ManagerBase*, bool, bool) override {}
  bool CheckPunchingBoxDuplicateHit(ManagerBase*, const std::vector<ManagerBase*>&) override { return false; }
  bool CheckTransformDuplicateHit(ManagerBase*, const std::vector<ManagerBase*>&) override { return false; }
  void MakeAddJackHammerEffect(float x, float y) override { jackHammerIcons.push_back({x, y}); }
  void OpenWindow(Window) override {}

  struct Point {
    float x, y;
  };
  std::vector<Point> jackHammerIcons;
};

// Fixture for all four tests. It registers numbered image sets, templates, clips and the recording
// link, then offers helpers that place items and boxes by hand. Key boxes are stepped separately
// through KeyBoxStep, so a test can look at a box between being unlocked and opening.
class StageItems : public SoundFixture {
 protected:
  StageItems() {
    // The last argument is the test's own number for the set's first image. The ranges must not
    // overlap, or two images would share a key in firstImage: six images from 10 take 10 to 15,
    // and the next set starts at 20.
    AddSet("stageItem.sprites", 6, 10);
    AddSet("getItemEffect.spritesYellow", 3, 20);
    AddSet("getItemEffect.spritesRed", 3, 30);
    AddSet("getItemEffect.spritesPurple", 3, 40);
    AddSet("keyBoxUnLockSlashEffect.spritesYellow", 4, 50);
    AddSet("keyBoxUnLockSlashEffect.spritesRed", 4, 60);
    AddSet("keyBoxUnLockEffect.sprites", 4, 70);
    DefineStageItemTemplates(world.templates());
    DefineKeyBoxTemplates(world.templates());
    // Find comes after the two Define calls, which register the templates it looks up.
    gm->getItemEffectTemplate = world.templates().Find("getItemEffectTemplate");
    gm->keyBoxUnLockSlashEffectTemplate = world.templates().Find("keyBoxUnLockSlashEffectTemplate");
    gm->keyBoxUnLockEffectTemplate = world.templates().Find("keyBoxUnLockEffectTemplate");
    gm->sceneLink = &link;
    for (const char* clip : {"keyBoxUnLockSE", "getJackHammerSE"}) services.assets.AddClip(eng::ClipInfo{clip, "", 0.1f});
    SoundManager::sounds.keyBoxUnLockSE = services.assets.Clip("keyBoxUnLockSE");
    SoundManager::sounds.getJackHammerSE = services.assets.Clip("getJackHammerSE");
  }
  // The sounds are static and hold clips of this fixture's assets, so they are reset before
  // another test can use them.
  ~StageItems() override { SoundManager::sounds = Sounds(); }

  // A set of `count` images whose ids are image(first + i), known by `first`.
  void AddSet(const std::string& name, int count, int first) {
    std::vector<eng::ImageId> ids;
    for (int i = 0; i < count; ++i) {
      ids.push_back(services.assets.AddImage({name + "/" + std::to_string(i), "", 8, 8, true}));
      firstImage[first + i] = ids.back();
    }
    services.assets.AddSet(name, ids);
  }
  // Pass only numbers registered through AddSet: for any other, the map's operator[] would insert
  // a zero id instead of failing.
  eng::ImageId Image(int known) { return firstImage[known]; }

  // An item as the builder leaves it: at rest height y, its first image shown.
  StageItemManager& Item(float x, float y, SUB_TYPE sub, int32_t spriteNum) {
    auto& item = Place<StageItemManager>("stageItemTemplate", TYPE::STAGE_ITEM, x, y, sub);
    item.HITSPACE_UP = item.HITSPACE_DOWN = item.HITSPACE_LEFT = item.HITSPACE_RIGHT = 10.0f;
    // The bob is measured from neutralY, so it has to match the height the item was placed at.
    item.neutralY = y;
    item.spriteNum = spriteNum;
    // spriteNum indexes the item's own images and must stay within the set of six. Number 2 shows
    // Image(12), because the set starts at 10.
    item.sprite->sprite = item.sprites[spriteNum];
    return item;
  }
  KeyBoxManager& KeyBox(float x, float y, SUB_TYPE colour) {
    return Place<KeyBoxManager>("keyBox", TYPE::KEY_BOX, x, y, colour);
  }
  // Compares addresses and reads nothing from the item, so it can be asked about one that has just
  // been taken.
  bool Listed(const StageItemManager& item) const {
    for (const StageItemManager* i : gm->stageItemManagerList)
      if (i == &item) return true;
    return false;
  }
  // The ordered step's key-box walk, last to first.
  void KeyBoxStep() {
    // Walking down keeps the indexes still to be visited valid when the box at i leaves the list.
    for (int32_t i = static_cast<int32_t>(gm->keyBoxManagerList.size()) - 1; i >= 0; --i)
      KeyBoxCalc(*gm->keyBoxManagerList[static_cast<size_t>(i)], i);
  }

  SceneLinkRecorder link;
  // Maps the test's numbers to the ids handed out by AddImage, so expectations don't depend on how
  // ids are assigned.
  std::map<int, eng::ImageId> firstImage;
};

TEST_F(StageItems, AnItemBobsFiveUnitsEveryTwoSecondsAndSwapsItsImageEverySecond) {
  StageItemManager& item = Item(100.0f, -100.0f, SUB_TYPE::STAGE_ITEM_KEY_YELLOW, 2);
  struct Sample {
    int step;  // steps taken so far; the last ran with count step - 1
    float bob;
    int image;
  };
  // One bob takes 120 steps. Step 31 runs with count 30, a quarter of the way, hence +5; step 60
  // runs with count 59, three degrees short of the half, and 5 * sin(3 degrees) is 0.26. The image
  // changes at counts 60, 120 and 180, which are steps 61, 121 and 181.
  const Sample samples[] = {{1, 0.0f, 12}, {31, 5.0f, 12}, {60, 0.26f, 12}, {61, 0.0f, 13},
                            {91, -5.0f, 13}, {121, 0.0f, 12}, {151, 5.0f, 12}, {181, 0.0f, 13}};
  int steps = 0;
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.step);
    // Steps add up across samples, so the samples must be in ascending order.
    while (steps < s.step) {
      world.Step();
      ++steps;
    }
    EXPECT_NEAR(item.posY() - item.neutralY, s.bob, 0.01f);
    EXPECT_EQ(item.posX(), 100.0f);
    EXPECT_EQ(item.sprite->sprite, Image(s.image));
  }
  // On no grid: nothing stands where it floats.
  EXPECT_EQ(Cell(gm->mapPassObject, 100.0f, -100.0f), 0);
  EXPECT_EQ(Cell(gm->mapPassFix, 100.0f, -100.0f), 0);

  // Paused, it holds still.
  GameManager::pause = true;
  const float y = item.posY();
  for (int i = 0; i < 10; ++i) world.Step();
  EXPECT_EQ(item.posY(), y);
  EXPECT_EQ(item.count, steps);
  // The pause flag is static, so it is put back for whatever runs next.
  GameManager::pause = false;
}

TEST_F(StageItems, TouchingAnItemTakesItAndAKeyUnlocksOnlyItsColour) {
  struct Case {
    const char* what;
    SUB_TYPE sub;
    int32_t spriteNum;
    bool yellowOpen, redOpen;
    // Null marks the case where the item must stay; the test derives `taken` from it.
    const char* sound;
    int sparkle;  // first image of the sparkle shown, 0 for none
    bool icon;
  };
  const Case cases[] = {
      {"yellow key", SUB_TYPE::STAGE_ITEM_KEY_YELLOW, 2, true, false, "keyBoxUnLockSE", 20, false},
      {"red key", SUB_TYPE::STAGE_ITEM_KEY_RED, 4, false, true, "keyBoxUnLockSE", 30, false},
      {"jackhammer", SUB_TYPE::STAGE_ITEM_JACK_HAMMER, 0, false, false, "getJackHammerSE", 40, true},
      {"no such item", SUB_TYPE::NONE, 0, false, false, nullptr, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearPlayed();
    link.jackHammerIcons.clear();
    // Two yellow boxes far apart, with a red one made between them, show that a key reaches all
    // boxes of its colour whatever their distance or place in the list.
    KeyBoxManager& yellowA = KeyBox(48.0f, -300.0f, SUB_TYPE::KEY_BOX_YELLOW);
    KeyBoxManager& red = KeyBox(112.0f, -300.0f, SUB_TYPE::KEY_BOX_RED);
    KeyBoxManager& yellowB = KeyBox(400.0f, -48.0f, SUB_TYPE::KEY_BOX_YELLOW);
    StageItemManager& item = Item(240.0f, -200.0f, c.sub, c.spriteNum);
    // The player's centre is 10 right of and 10 below the item's, on the corner of the item's box,
    // so the two overlap.
    PlayerManager& player = Player(250.0f, -210.0f);
    // The step may destroy the item, so its survival is read through a handle.
    const eng::Handle<StageItemManager> held(&item);
    world.Step();
    const bool taken = c.sound != nullptr;
    EXPECT_EQ(Listed(item), !taken);
    EXPECT_EQ(held.alive(), !taken);
    // The step that takes the key merely raises the flags; the boxes are still standing until
    // KeyBoxStep.
    EXPECT_EQ(yellowA.unLockFlag, c.yellowOpen);
    EXPECT_EQ(yellowB.unLockFlag, c.yellowOpen);
    EXPECT_EQ(red.unLockFlag, c.redOpen);
    EXPECT_EQ(Played(), taken ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
    ASSERT_EQ(link.jackHammerIcons.size(), c.icon ? 1u : 0u);
    if (c.icon) {
      EXPECT_EQ(link.jackHammerIcons[0].x, 240.0f);
      EXPECT_EQ(link.jackHammerIcons[0].y, -200.0f);
    }
    const std::vector<GetItemEffectManager*> sparkles = LiveComponents<GetItemEffectManager>(world);
    ASSERT_EQ(sparkles.size(), c.sparkle != 0 ? 1u : 0u);
    if (c.sparkle != 0) {
      const eng::Handle<GetItemEffectManager> sparkle(sparkles[0]);
      EXPECT_EQ(sparkle->gameObject().transform.x, 240.0f);
      world.Step();
      EXPECT_EQ(sparkle->sprite->sprite, Image(c.sparkle));
      // With the step above this makes six, the sparkle's whole life; the seventh removes it.
      for (int i = 0; i < 5; ++i) world.Step();  // three images, two frames each
      EXPECT_TRUE(sparkle.alive());
      world.Step();
      EXPECT_FALSE(sparkle.alive());
    }
    // The boxes open at their next step; the other colour's stay.
    KeyBoxStep();
    // Of three boxes, a yellow key leaves 1, a red key 2, and the other cases 3.
    EXPECT_EQ(gm->keyBoxNum, 3 - (c.yellowOpen ? 2 : 0) - (c.redOpen ? 1 : 0));
    // Iterates over a copy, so destroying boxes may change the manager's list during the loop.
    for (KeyBoxManager* kb : std::vector<KeyBoxManager*>(gm->keyBoxManagerList)) Common::DestroyProcess(kb, -1, true);
    if (StageItemManager* left = held.get()) Common::DestroyProcess(left, -1, true);
    Common::DestroyProcess(&player, -1, true);
    // Flushed at once because the next case places its objects at the same spots.
    world.FlushDestroyed();
  }
}

TEST_F(StageItems, AMissingPlayerOrOneOnlyTouchingTheEdgePassesThrough) {
  StageItemManager& item = Item(240.0f, -200.0f, SUB_TYPE::STAGE_ITEM_KEY_RED, 4);
  // Edge to edge: the player's box ends where the item's begins.
  PlayerManager& player = Player(240.0f - 10.0f - 16.0f, -200.0f);
  for (int i = 0; i < 3; ++i) world.Step();
  EXPECT_TRUE(Listed(item));

  Util::UpdateMapPassMBclear_Player(&player);
  player.SetPosition(240.0f, -200.0f, 0.0f);
  // Now centred on the item, so the state alone can be what prevents the pickup.
  player.state = STATE::PLAYER_MISS;
  for (int i = 0; i < 3; ++i) world.Step();
  EXPECT_TRUE(Listed(item));
  EXPECT_TRUE(Played().empty());

  // Leaving the missing state is the only change made, and one step is then enough to take the
  // key.
  player.state = STATE::FALL;
  world.Step();
  EXPECT_FALSE(Listed(item));
  EXPECT_EQ(Played(), std::vector<std::string>{"keyBoxUnLockSE"});
}

TEST_F(StageItems, AnOpeningKeyBoxLeavesASlashAndTwoLockHalvesAndNoSound) {
  for (const SUB_TYPE colour : {SUB_TYPE::KEY_BOX_YELLOW, SUB_TYPE::KEY_BOX_RED}) {
    const bool red = colour == SUB_TYPE::KEY_BOX_RED;
    SCOPED_TRACE(red ? "red" : "yellow");
    ClearPlayed();
    KeyBoxManager& box = KeyBox(208.0f, -240.0f, colour);
    KeyBoxStep();
    EXPECT_EQ(gm->keyBoxNum, 1) << "locked: nothing happens";
    box.unLockFlag = true;
    KeyBoxStep();
    EXPECT_EQ(gm->keyBoxNum, 0);
    // The object is only marked for destruction at this point, so `box` can still be read, while
    // its grid cell is already free.
    EXPECT_TRUE(box.gameObject().destroyPending());
    EXPECT_EQ(Cell(gm->mapPassObject, 208.0f, -240.0f), 0);
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(LiveComponents<DebrisManager>(world).empty());

    const std::vector<KeyBoxUnLockSlashEffectManager*> slashes = LiveComponents<KeyBoxUnLockSlashEffectManager>(world);
    ASSERT_EQ(slashes.size(), 1u);
    const eng::Handle<KeyBoxUnLockSlashEffectManager> slash(slashes[0]);
    const std::vector<KeyBoxUnLockEffectManager*> pieces = LiveComponents<KeyBoxUnLockEffectManager>(world);
    ASSERT_EQ(pieces.size(), 2u);
    // Read before any step has moved the pieces; the exact heights below depend on this starting
    // value.
    const float startPower = pieces[0]->addPower;
    for (size_t i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      // The halves mirror each other: the first goes left with positive rotation, the second right
      // with negative.
      EXPECT_EQ(pieces[i]->moveX, i == 0 ? -2.0f : 2.0f);
      EXPECT_EQ(pieces[i]->rotation, i == 0 ? 1.5f : -1.5f);
      // Each colour has two images in the shared set: 70 and 71 for yellow, 72 and 73 for red.
      EXPECT_EQ(pieces[i]->sprite->sprite, Image(70 + (red ? 2 : 0) + static_cast<int>(i)));
      EXPECT_EQ(pieces[i]->gameObject().transform.x, 208.0f);
    }

    // The slash shows one image a frame and goes after its last.
    for (int frame = 0; frame < 4; ++frame) {
      world.Step();
      EXPECT_EQ(slash->sprite->sprite, Image((red ? 60 : 50) + frame));
    }
    world.Step();
    EXPECT_FALSE(slash.alive());

    // A lock piece flies 91 frames: up and aside, then falling, turning all the while.
    const eng::Handle<KeyBoxUnLockEffectManager> left(pieces[0]);
    const eng::Handle<KeyBoxUnLockEffectManager> right(pieces[1]);
    ASSERT_EQ(startPower, 6.0f);
    // Five steps have run by now, four for the slash's images and one that removed it. The piece
    // has risen 6 + 5 + 5 + 4 + 4 = 24 to y -216, moved 5 * 2 = 10 left and turned 5 * 1.5 = 7.5.
    EXPECT_EQ(left->gameObject().transform.y, -240.0f + 6 + 5 + 5 + 4 + 4);
    EXPECT_EQ(left->gameObject().transform.x, 208.0f - 10.0f);
    EXPECT_FLOAT_EQ(left->gameObject().transform.rotation, 7.5f);
    // These 85 steps bring the total to 90, the last frame on which the pieces are alive.
    for (int frame = 6; frame <= 90; ++frame) world.Step();
    ASSERT_TRUE(left.alive());
    EXPECT_LT(left->gameObject().transform.y, -240.0f);
    world.Step();
    EXPECT_FALSE(left.alive());
    // Both halves must be gone before the red round, which again expects exactly two live pieces.
    EXPECT_FALSE(right.alive());
  }
}

}  // namespace

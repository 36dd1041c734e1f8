// The treasure box and its item on their own steps: the punch that opens the box once, the lid
// one image every two frames and the item on the last, the item's arc (catchable only from its
// 91st step), its catch, its ride on the made box, and the arrow leaving with a falling box.
#include <gtest/gtest.h>

#include <cmath>

#include "end_objects_fixture.hpp"

namespace endtest {
namespace {

constexpr float FLOOR_TOP = -256.0f;

class TreasureTest : public EndObjectsFixture {
 protected:
  TreasureTest() {
    Floor(16.0f, 624.0f, FLOOR_TOP);
    ui = &world.Create("canvasUI");
    gm->canvasUI = ui;
  }
  // The player, far from everything unless a test puts it somewhere.
  PlayerManager& PlacePlayer(float x, float y) {
    PlayerManager& p = Player(x, y);
    p.HITSPACE_UP = 11.0f;
    p.HITSPACE_DOWN = 16.0f;
    p.HITSPACE_LEFT = 7.0f;
    p.HITSPACE_RIGHT = 7.0f;
    return p;
  }
  // Punches the box and runs its opening to the frame the item comes out.
  TreasureItemManager* OpenBox(TreasureBoxManager& box, PlayerManager& player) {
    PunchTreasureBox(player, &box);
    for (int i = 0; i < 20 && Live<TreasureItemManager>().empty(); ++i) Frame();
    return Live<TreasureItemManager>().empty() ? nullptr : Live<TreasureItemManager>().front();
  }
  eng::GameObject* ui = nullptr;
};

TEST_F(TreasureTest, ThePunchOpensTheBoxOnceAndTheItemComesOutOnItsLastImage) {
  TreasureBoxManager& box = TreasureBox(300.0f, FLOOR_TOP + 16.0f);
  Arrow(300.0f, FLOOR_TOP + 41.0f, SUB_TYPE::ATTENTION_V_MOVE_GET);
  Arrow(500.0f, FLOOR_TOP + 48.0f, SUB_TYPE::ATTENTION_V_MOVE_GOAL);
  PlayerManager& player = PlacePlayer(100.0f, FLOOR_TOP + 16.0f);
  Frame(5);
  EXPECT_EQ(box.count, 0) << "shut, it counts nothing";

  PunchTreasureBox(player, &box);
  EXPECT_TRUE(box.openFlag);
  EXPECT_EQ(PlayedCount("punchHitSE"), 1);
  ASSERT_EQ(gm->attentionVmoveNum, 1);
  EXPECT_EQ(gm->attentionVmoveManagerList[0]->subType, SUB_TYPE::ATTENTION_V_MOVE_GOAL);

  // Images 0 to 5 on the box's counts 0, 2, ... 10; the item with the last.
  for (int frame = 0; frame <= 10; ++frame) {
    Frame();
    SCOPED_TRACE(frame);
    EXPECT_EQ(ImageIndex("treasureBox.sprites", box.sprite), frame / 2);
    EXPECT_EQ(Live<TreasureItemManager>().size(), frame == 10 ? 1u : 0u);
  }
  EXPECT_EQ(PlayedCount("showTreasureItemSE"), 1);
  TreasureItemManager& item = *Live<TreasureItemManager>().front();
  EXPECT_EQ(item.posX(), 300.0f);
  EXPECT_EQ(item.type, TYPE::TREASURE_ITEM);
  EXPECT_FLOAT_EQ(item.addPower, 2.7f);

  // Opened for good: another punch and more frames change nothing.
  PunchTreasureBox(player, &box);
  Frame(30);
  EXPECT_EQ(PlayedCount("punchHitSE"), 1);
  EXPECT_EQ(PlayedCount("showTreasureItemSE"), 1);
  EXPECT_EQ(Live<TreasureItemManager>().size(), 1u);
}

TEST_F(TreasureTest, TheItemIsCatchableFromItsNinetyFirstStepAndDriftsLeftUntilItLands) {
  TreasureBoxManager& box = TreasureBox(300.0f, FLOOR_TOP + 16.0f);
  TreasureItemManager* item = OpenBox(box, PlacePlayer(40.0f, FLOOR_TOP + 16.0f));
  ASSERT_NE(item, nullptr);
  const float x0 = item->posX();
  for (int step = 1; step <= 90; ++step) {
    Frame();
    ASSERT_FALSE(item->hitFlag) << "step " << step;
  }
  EXPECT_EQ(item->state, STATE::FLOAT);
  EXPECT_NEAR(item->posX(), x0 - 0.3f * 90.0f, 0.01f);
  Frame();
  EXPECT_TRUE(item->hitFlag);
  EXPECT_EQ(item->sprite->sortingOrder, 9) << "on its way down it draws in front";
  Frame(200);
  EXPECT_TRUE(item->onGround);
  EXPECT_EQ(item->state, STATE::STOP);
  const float landedX = item->posX();
  Frame(30);
  EXPECT_EQ(item->posX(), landedX) << "landing stops the drift";
  // It moves without grid checks: it lands within one frame's fall of the floor's face.
  EXPECT_LE(item->posY() - 16.0f, FLOOR_TOP);
  EXPECT_GT(item->posY() - 16.0f, FLOOR_TOP - 3.0f);
}

TEST_F(TreasureTest, RisingItPassesThroughThePlayerFallingItIsCaught) {
  TreasureBoxManager& box = TreasureBox(300.0f, FLOOR_TOP + 16.0f);
  // The player stands in the item's way up from the box.
  PlayerManager& player = PlacePlayer(296.0f, FLOOR_TOP + 16.0f);
  gm->pushLeft = gm->pushPunch = gm->pushJackHammer = true;
  TreasureItemManager* item = OpenBox(box, player);
  ASSERT_NE(item, nullptr);
  Frame(90);
  ASSERT_FALSE(item->gameObject().destroyPending()) << "not while rising";
  EXPECT_TRUE(link.windows.empty());
  EXPECT_FALSE(GameManager::pause);

  // Its way down passes 27 units left of where it rose: the player waits there.
  Util::UpdateMapPassMBclear_Player(&player);
  player.SetPosition(item->posX() - 27.0f, player.posY(), 0.0f);
  Util::UpdateMapPassMB_Player(&player, -1);
  for (int i = 0; i < 200 && !GameManager::pause; ++i) Frame();
  ASSERT_TRUE(GameManager::pause);
  EXPECT_TRUE(Live<TreasureItemManager>().empty());
  ASSERT_EQ(link.windows.size(), 1u);
  EXPECT_EQ(link.windows[0], StageSceneLink::Window::GET_TREASURE_ITEM);
  EXPECT_EQ(PlayedCount("getTreasureItemSE"), 1);
  EXPECT_FALSE(gm->pushLeft || gm->pushPunch || gm->pushJackHammer) << "the inputs are let go";
  EXPECT_FALSE(ui->activeSelf()) << "the play buttons hide";
}

TEST_F(TreasureTest, TheItemRidesOnlyTheBoxInTheFirstBoxSlot) {
  struct Case {
    const char* name;
    bool underItem;  // the slot-0 box stands under the falling item, or elsewhere
  };
  for (const Case& c : {Case{"under the item", true}, Case{"elsewhere", false}}) {
    SCOPED_TRACE(c.name);
    for (BoxManager* b : std::vector<BoxManager*>(gm->boxManagerList)) Common::DestroyProcess(b, -1, true);
    world.FlushDestroyed();
    BoxManager& box = Box(c.underItem ? 200.0f : 500.0f, FLOOR_TOP + 16.0f, SUB_TYPE::BOX_MAKE);
    ASSERT_EQ(gm->boxManager[0], &box);
    TreasureItemManager& item = *world.Instantiate(*gm->treasureItemTemplate).GetComponent<TreasureItemManager>();
    item.gm = gm;
    item.type = TYPE::TREASURE_ITEM;
    item.SetPosition(200.0f, FLOOR_TOP + 80.0f, 0.0f);
    item.onGround = false;
    item.gravity = 0.03f;
    item.HITSPACE_UP = 6.0f;
    item.HITSPACE_LEFT = 9.0f;
    item.HITSPACE_RIGHT = 10.0f;
    Frame(200);
    ASSERT_TRUE(item.onGround);
    const float restY = c.underItem ? FLOOR_TOP + 32.0f : FLOOR_TOP;
    EXPECT_LE(item.posY() - 16.0f, restY);
    EXPECT_GT(item.posY() - 16.0f, restY - 2.0f) << "only the box's top two rows carry it";

    // The box is pushed five units right.
    Util::UpdateMapPassMBclear_Object(&box);
    box.SetPosition(box.posX() + 5.0f, box.posY(), 0.0f);
    Util::UpdateMapPassMB_Object(&box, -1);
    Frame();
    EXPECT_EQ(item.posX(), c.underItem ? 205.0f : 200.0f);
    EXPECT_EQ(box.HITSPACE_DOWN, 16.0f) << "the box keeps its own box";
    EXPECT_EQ(Cell(gm->mapPassObject, box.posX(), FLOOR_TOP + 1.0f), box.ID);
    world.Destroy(item.gameObject());
    world.FlushDestroyed();
  }
}

TEST_F(TreasureTest, AShutBoxThatStartsToFallTakesItsArrowAndCanStillBeOpened) {
  TreasureBoxManager& box = TreasureBox(300.0f, FLOOR_TOP + 16.0f + 64.0f);
  Block(300.0f, FLOOR_TOP + 48.0f);
  Arrow(300.0f, FLOOR_TOP + 105.0f, SUB_TYPE::ATTENTION_V_MOVE_GET);
  Frame(10);
  ASSERT_EQ(gm->attentionVmoveNum, 1);
  Common::DestroyProcess(gm->blockManagerList.back(), -1, true);
  Frame();
  EXPECT_EQ(gm->attentionVmoveNum, 0);
  Frame(60);
  EXPECT_EQ(box.posY(), FLOOR_TOP + 16.0f);
  TreasureItemManager* item = OpenBox(box, PlacePlayer(40.0f, FLOOR_TOP + 16.0f));
  EXPECT_NE(item, nullptr);
}

TEST_F(TreasureTest, APausedTreasureStandsStill) {
  TreasureBoxManager& box = TreasureBox(300.0f, FLOOR_TOP + 16.0f);
  TreasureItemManager* item = OpenBox(box, PlacePlayer(40.0f, FLOOR_TOP + 16.0f));
  ASSERT_NE(item, nullptr);
  Frame(20);
  const float x = item->posX(), y = item->posY();
  const int shines = static_cast<int>(Live<TreasureShineManager>().size());
  GameManager::pause = true;
  Frame(50);
  EXPECT_EQ(item->posX(), x);
  EXPECT_EQ(item->posY(), y);
  EXPECT_LE(static_cast<int>(Live<TreasureShineManager>().size()), shines) << "no new sparkle";
}

}  // namespace
}  // namespace endtest

// Dynamite switches placed by hand: sinking under a load, rising once free, firing once.
#include <gtest/gtest.h>

#include <string>

#include "stage_objects_fixture.hpp"

namespace objectstest {
namespace {

// The floor's top face, and a switch standing on it: its foot on the floor, its top 26 up.
constexpr float FLOOR_TOP = -320.0f;
// The switch's position is -304 and its top -294 here, so a load whose foot is 16 below its centre
// rests on it at -278.
constexpr float SWITCH_X = 200.0f;
constexpr float SWITCH_Y = FLOOR_TOP + 16.0f;
constexpr float SWITCH_TOP = SWITCH_Y + 10.0f;

class DynamiteSwitchTest : public StageObjectsFixture {
 protected:
  // The first dynamite has the default sub type and the second one shows its range, so a press is
  // checked against both.
  DynamiteSwitchTest() : sw(DynamiteSwitch(SWITCH_X, SWITCH_Y)) {
    Floor(16, 624, FLOOR_TOP);
    dynamites[0] = &Dynamite(400, FLOOR_TOP + 16.0f);
    dynamites[1] = &Dynamite(500, FLOOR_TOP + 16.0f, SUB_TYPE::DYNAMITE_DISPLAY_RANGE);
  }
  // Both edges are worked out again from position and extents on each call, so the checks hold
  // whichever of the two the sinking changes.
  float Foot() const { return sw.posY() - sw.HITSPACE_DOWN; }
  float Top() const { return sw.posY() + sw.HITSPACE_UP; }

  DynamiteSwitchManager& sw;
  DynamiteManager* dynamites[2] = {};
};

TEST_F(DynamiteSwitchTest, ALoadOfTheObjectOrPlayerLayerSinksItsTopAUnitAFrame) {
  struct Case {
    const char* load;
    bool presses;
  };
  for (const Case c : {Case{"box", true}, Case{"player", true}, Case{"treasure box", false}}) {
    SCOPED_TRACE(c.load);
    ManagerBase* load = nullptr;
    const float y = SWITCH_TOP + 16.0f;
    if (std::string(c.load) == "box") load = &Box(SWITCH_X, y);
    if (std::string(c.load) == "player") {
      PlayerManager& p = Player(SWITCH_X, y);
      // The player is taken off the grid before its width changes and put back after, so that no
      // cell written with the old width stays behind.
      Util::UpdateMapPassMBclear_Player(&p);
      p.HITSPACE_LEFT = p.HITSPACE_RIGHT = 7.0f;
      Util::UpdateMapPassMB_Player(&p, -1);
      load = &p;
    }
    if (std::string(c.load) == "treasure box")
      load = &Place<TreasureBoxManager>("treasureBox", TYPE::TREASURE_BOX, SWITCH_X, y);
    for (int frame = 1; frame <= 4; ++frame) {
      Frame();
      // A pressing load gives one unit a frame, so after frame 3 the top is at -297, image 3 shows
      // and the load is at -281. The treasure box stays at 0 throughout.
      const float sunk = c.presses ? static_cast<float>(frame) : 0.0f;
      EXPECT_EQ(Top(), SWITCH_TOP - sunk) << "frame " << frame;
      EXPECT_EQ(Foot(), FLOOR_TOP) << "its foot stays on the floor";
      EXPECT_EQ(sw.sprite->sprite, Image("dynamiteSwitch.sprites", static_cast<int>(sunk)));
      EXPECT_EQ(load->posY(), y - sunk) << "the load goes down with the top";
      // Half a unit under the moving top the cell must still be the switch's, which shows that the
      // grid follows the sinking.
      EXPECT_EQ(Cell(gm->mapPassObject, SWITCH_X, Top() - 0.5f), sw.ID);
    }
    // Unloaded, the top comes back up a unit a frame.
    const float oldX = load->posX(), oldY = load->posY();
    load->SetPosition(40.0f + 100.0f * static_cast<float>(gm->boxNum + gm->treasureBoxNum), -100.0f, 0.0f);
    // The old position is handed over because the load has already moved, and the cells to be
    // emptied are the ones it left.
    Util::UpdateMapPass(load, oldX, oldY);
    Frame(2);
    EXPECT_EQ(Top(), SWITCH_TOP - (c.presses ? 2.0f : 0.0f));
    // Two units are left to rise, so the third frame shows that the top stops at its resting
    // height.
    Frame(3);
    EXPECT_EQ(Top(), SWITCH_TOP);
    EXPECT_EQ(sw.ImageOfTop(), 0);
  }
  // Four units down is only image 4, and the switch fires at image 8.
  EXPECT_FALSE(sw.buttonOnFlag);
  EXPECT_FALSE(dynamites[0]->onFlag) << "no load stayed to the last image";
}

TEST_F(DynamiteSwitchTest, TheFirstFullPressLightsEveryDynamiteOnce) {
  for (const bool simplified : {false, true}) {
    SCOPED_TRACE(simplified);
    // The switch and its dynamites keep their state from the first round, so everything that marks
    // them as fired or lit is put back by hand.
    sw.buttonOnFlag = false;
    for (DynamiteManager* d : dynamites) {
      d->onFlag = d->SimplifiedDisplay = d->firstActionEndFlag = false;
      d->count = 0;
    }
    gm->dynamiteDirectionSimplifiedDisplay = simplified;
    ClearPlayed();
    BoxManager& box = Box(SWITCH_X, SWITCH_TOP + 16.0f);
    // Eight units down to the ninth and last image.
    for (int frame = 1; frame <= 7; ++frame) {
      Frame();
      ASSERT_FALSE(dynamites[0]->onFlag) << "frame " << frame;
    }
    // The switch walks before the dynamite: the lit dynamite takes its first lit step at once.
    Frame();
    EXPECT_EQ(sw.ImageOfTop(), 8);
    EXPECT_TRUE(sw.buttonOnFlag);
    for (DynamiteManager* d : dynamites) {
      EXPECT_TRUE(d->onFlag);
      EXPECT_EQ(d->SimplifiedDisplay, simplified);
      EXPECT_EQ(d->count, 1);
    }
    EXPECT_EQ(PlayedCount("dynamiteSwitchSE"), 1);

    // Released and pressed again, it does not fire a second time.
    Common::DestroyProcess(&box, -1, true);
    // Eight frames bring the top all the way up; the other two are spare.
    Frame(10);
    EXPECT_EQ(sw.ImageOfTop(), 0);
    Box(SWITCH_X, SWITCH_TOP + 16.0f);
    Frame(10);
    EXPECT_EQ(sw.ImageOfTop(), 8);
    EXPECT_EQ(PlayedCount("dynamiteSwitchSE"), 1);
    // The newest box is the one still pressing. It has to go, and the top has to rise again,
    // before the second round starts counting its eight frames.
    Common::DestroyProcess(gm->boxManagerList.back(), -1, true);
    Frame(10);
  }
}

TEST_F(DynamiteSwitchTest, TheDisplayIsChosenWhenLit) {
  BoxManager& box = Box(SWITCH_X, SWITCH_TOP + 16.0f);
  Frame(8);
  ASSERT_TRUE(dynamites[0]->onFlag);
  // The option changes after the eighth frame has lit the dynamites, so a display read afresh each
  // frame would switch over here.
  gm->dynamiteDirectionSimplifiedDisplay = true;
  Frame();
  EXPECT_FALSE(dynamites[0]->SimplifiedDisplay) << "lit with the option off, it keeps the normal display";
  (void)box;
}

}  // namespace
}  // namespace objectstest

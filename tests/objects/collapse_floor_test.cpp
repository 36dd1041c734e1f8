// Collapse floors: what arms them, and their timeline to the frame.
#include <algorithm>
#include <vector>

#include "switch_floor_fixture.hpp"

namespace objectstest {
namespace {

class CollapseFloor : public SwitchFloorFixture {
 protected:
  // A floor tile in place of the floor block at column `col`, full or mini (the builder's
  // hit spaces and images for the mini tile), with its fourteen images told apart by id.
  CollapseFloorManager& Tile(int col, bool mini) {
    for (BlockManager* b : std::vector<BlockManager*>(gm->blockManagerList))
      if (b->posX() == static_cast<float>(col * 32 + 16)) Remove(*b);
    const float x = static_cast<float>(col * 32 + 16) + (mini ? 8.0f : 0.0f);
    const float y = FLOOR_TOP - (mini ? 8.0f : 16.0f);
    CollapseFloorManager& f = Place<CollapseFloorManager>("collapseFloor", TYPE::COLLAPSE_FLOOR, x, y,
                                                          mini ? SUB_TYPE::COLLAPSE_FLOOR_MINI : SUB_TYPE::NONE);
    const eng::ImageId first = mini ? MINI_IMAGE : FULL_IMAGE;
    std::vector<eng::ImageId> images;
    for (int i = 0; i < 14; ++i) images.push_back(first + i);
    f.sprites = eng::SpriteSet("collapse", images);
    if (mini) {
      Util::UpdateMapPassMBclear_Fix(&f);
      f.HITSPACE_UP = f.HITSPACE_DOWN = f.HITSPACE_LEFT = f.HITSPACE_RIGHT = 8.0f;
      Util::UpdateMapPassMB_Fix(&f, -1);
      // Placing it first at full size took cells of the block beside it.
      for (BlockManager* b : gm->blockManagerList) Util::UpdateMapPassMB_Fix(b, -1);
    }
    f.sprite->sprite = f.sprites[0];
    return f;
  }
  static int Image(const CollapseFloorManager& f) {
    if (f.sprite->sprite == eng::NO_IMAGE) return -1;
    return (f.subType == SUB_TYPE::COLLAPSE_FLOOR_MINI ? f.sprite->sprite - MINI_IMAGE : f.sprite->sprite - FULL_IMAGE);
  }
  static constexpr eng::ImageId FULL_IMAGE = 300;
  static constexpr eng::ImageId MINI_IMAGE = 400;
};

TEST_F(CollapseFloor, ArmedByABoxItShakesThenCrumblesToTheFrame) {
  for (const bool mini : {false, true}) {
    SCOPED_TRACE(mini ? "mini" : "full");
    CollapseFloorManager& f = Tile(mini ? 12 : 5, mini);
    const float x = f.posX();
    const int32_t id = f.ID;
    const int soundsBefore = Plays("collapseSE");
    // Frame A: the box dropped on it is found on the floor's top.
    BoxManager& box = Box(x, FLOOR_TOP + 16.0f);
    Frame();
    ASSERT_TRUE(f.onFlag);
    ASSERT_EQ(f.count, 0);
    ASSERT_EQ(Plays("collapseSE"), soundsBefore);

    // Frames A+1 ... A+124: the image each frame shows, and when it stops carrying.
    std::vector<int> images;
    std::vector<STATE> states;
    int solidUntil = 0;
    int goneAt = 0;
    for (int k = 1; k <= 130 && goneAt == 0; ++k) {
      Frame();
      if (k == 1) {
        EXPECT_EQ(Plays("collapseSE"), soundsBefore + 1);
      }
      if (CellsOf(gm->mapPassFix, x, FLOOR_TOP - 8.0f, FLOOR_TOP, id) > 0) solidUntil = k;
      // Once off its list the frame's end has destroyed it.
      const auto& list = gm->collapseFloorManagerList;
      if (std::find(list.begin(), list.end(), &f) == list.end()) {
        goneAt = k;
      } else {
        images.push_back(Image(f));
        states.push_back(f.state);
      }
    }
    EXPECT_EQ(Plays("collapseSE"), soundsBefore + 1);
    EXPECT_EQ(solidUntil, 102) << "cleared from Fix on A+103";
    EXPECT_EQ(goneAt, 124);
    ASSERT_EQ(images.size(), 123u);
    EXPECT_EQ(states[101], STATE::NONE);
    EXPECT_EQ(states[102], STATE::COLLAPSE_FLOOR_BREAK);
    // Shaking on A+1 ... A+13, still until A+102, crumbling from A+103, one image a 3 frames.
    const std::vector<int> shake = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6};
    EXPECT_EQ(std::vector<int>(images.begin(), images.begin() + 13), shake);
    EXPECT_EQ(images[101], 6);
    const std::vector<int> crumble = {7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10, 10, 11, 11, 11, 12, 12, 12, 13, 13, 13};
    EXPECT_EQ(std::vector<int>(images.begin() + 102, images.end()), crumble);
    // It leaves no debris.
    EXPECT_TRUE(worldtest::LiveComponents<DebrisManager>(world).empty());
    // A full tile's box falls through the gap; the mini tile's still rests on the next block.
    EXPECT_EQ(box.posY() < FLOOR_TOP + 16.0f, !mini);
  }
  EXPECT_EQ(gm->collapseFloorNum, 0);
}

TEST_F(CollapseFloor, WhatArmsIt) {
  struct Case {
    const char* what;
    bool arms;
  };
  const Case cases[] = {{"nothing", false}, {"block", false}, {"box", true}, {"player", true}, {"box left again", true}};
  int col = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CollapseFloorManager& f = Tile(col, false);
    const std::string what = c.what;
    const float above = FLOOR_TOP + 16.0f;
    if (what == "block") Block(f.posX(), above);
    if (what == "player") Player(f.posX(), above);
    if (what == "box" || what == "box left again") {
      BoxManager& box = Box(f.posX(), above);
      if (what == "box left again") {
        Frame();
        Remove(box);
      }
    }
    Frame(3);
    EXPECT_EQ(f.onFlag, c.arms);
    EXPECT_EQ(f.count, c.arms ? (what == "box left again" ? 3 : 2) : 0);
    col += 3;
  }
}

}  // namespace
}  // namespace objectstest

// The layout lint: each layout file in construction/layouts/ keeps to its stage's cell codes and
// to what the builder needs of a layout. After editing a layout, run it alone (no rebuild
// needed, it reads the files):
//
//   build/tests/construction_tests --gtest_filter='*LayoutLint*'
//
// Every problem names the file, the stage, the row and column (from 0) and the code. The
// checks: only the stage's own codes, each of them at least once, its one goal and one player
// code; no kind past what the builder makes; objects placed off a cell's centre height rest on
// something whose top is exactly at their foot; an object reaching into a neighbouring cell
// finds it empty, or finds there what it rests on or what rests on it; no two objects of one
// grid layer overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "construction/cell_table.hpp"
#include "construction/layout_text.hpp"
#include "stage_fixture.hpp"

namespace construction_test {
namespace {

using construction::CellKind;
using construction::CellRecipe;
using construction::HitSpace;
using construction::ObjectRecipe;
using T = ManagerBase::TYPE;

constexpr int FINAL_STAGE = 21;

struct StageRules {
  std::vector<int32_t> codes;  // every code but the goal's and the player's
  int32_t goal;
  int32_t player;
  int blockCells = -1;  // exact number of block cells, where a stage fixes it
};

const std::map<int, StageRules>& Rules() {
  static const std::map<int, StageRules> rules = {
      {1, {{1, 7, 8, 9, 11, 13, 31, 33, 300, 301}, 9800, 9998}},
      {2, {{1, 23, 24, 300, 301, 500, 501, 701, 703, 705, 800}, 9800, 9999}},
      {3, {{1, 8, 23, 24, 300, 601, 603, 607, 609, 700, 701, 801}, 9800, 9998}},
      {4, {{1, 10, 41, 63, 301, 601, 603, 900, 1000}, 9800, 9999}},
      {5, {{1, 9, 10, 300, 301, 600, 601, 603, 900, 1100, 1102, 1103, 1106, 1107, 1112}, 9800, 9998}},
      {6, {{1, 7, 8, 23, 25, 300, 301, 304, 504, 700, 701, 702, 800, 900, 1204}, 9800, 9999}},
      {7, {{1, 7, 300, 301, 305, 600, 601, 602, 603, 606, 607, 608, 611, 612, 1101, 1300}, 9800, 9999}},
      {8, {{1, 7, 8, 9, 35, 36, 37, 301, 306, 1300, 1400}, 9800, 9999}},
      {9, {{1, 7, 9, 23, 24, 35, 38, 300, 301, 600, 606, 700, 701, 702, 800, 1102, 1500}, 9800, 9999}},
      {10, {{1, 7, 9, 23, 25, 301, 600, 601, 602, 603, 606, 700, 701, 801, 1114, 1600}, 9800, 9999}},
      {11,
       {{1,   6,   7,   8,   9,   10,  11,   12,   23,   25,   45,   306,  504, 600,
         601, 603, 606, 630, 700, 802, 1208, 1209, 1301, 1302, 1700, 1701, 1709},
        9800,
        9998}},
      {12, {{1, 7, 8, 42, 43, 44, 300, 304, 306, 1300, 1800}, 9800, 9999}},
      {13, {{1, 1401, 1900, 2000, 2100}, 9801, 9998}},
      {14, {{1, 8, 10, 46, 301, 500, 505, 601, 602, 603, 1101, 1201, 1303, 1505, 1700, 1706}, 9800, 9997}},
      {15, {{1, 8, 9, 49, 301, 500, 504, 506, 600, 601, 602, 605, 606, 1600, 1901, 2000}, 9800, 9999}},
      {16,
       {{1,   2,   3,   10,   23,   24,   48,   601,  602,  603,  604,  605,  612,
         700, 701, 801, 1200, 1301, 1403, 1404, 1500, 1700, 1702, 1703, 1708, 1800},
        9800,
        9999}},
      {17,
       {{1,   7,   8,   9,   10,  13,  23,   24,   60,   300,  301,  600,
         632, 634, 635, 700, 701, 801, 1118, 1302, 1400, 1401, 1701, 1707},
        9800,
        9998}},
      {18, {{1, 307, 613, 614, 615, 900, 1000, 1800, 1904, 2000}, 9800, 9996}},
      {19,
       {{1,   4,   9,   10,  23,   53,   54,   61,   62,   301,  302,  501,  600,  601,  602,
         603, 605, 703, 802, 1101, 1114, 1115, 1116, 1207, 1300, 1301, 1302, 1700, 1701, 1705},
        9800,
        9999}},
      {20, {{1, 2, 20, 50, 600, 603, 604, 606, 607, 609, 612, 613, 615, 1203, 1500, 1903, 2000, 2100}, 9802, 9998}},
      {FINAL_STAGE, {{1, 40, 1300, 2101, 2102, 2250, 2400}, 9803, 9999, 293}},
      {22,
       {{1,    600,  601,  602,  603,  606,  900,  1000, 1304, 1400, 1401,
         1402, 1403, 1500, 1600, 1700, 1701, 1800, 1900, 2002, 2103},
        9804,
        9999}},
  };
  return rules;
}

std::string FileName(int stage) {
  if (stage == FINAL_STAGE) return "final_map.txt";
  return std::string("stage_") + (stage < 10 ? "0" : "") + std::to_string(stage) + ".txt";
}

std::string ReadLayoutFile(const std::string& name) {
  std::ifstream in(std::filesystem::path(KOBUSHI_SOURCE_DIR) / "construction" / "layouts" / name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

enum Layer { FIX, OBJECT, TRAP, BOBJ, BFLOOR, PLAYER, NO_LAYER };
constexpr const char* LAYER_NAMES[] = {"Fix", "Object", "Trap", "BObj", "BFloor", "Player"};

// What the lint knows of each kind the cells make.
struct KindInfo {
  T type;
  Layer layer;
  int32_t most;  // objects the builder makes of it in one stage; 0: no limit
  const char* name;
  bool falls;  // moved by gravity from the first frame
};

KindInfo InfoOf(CellKind kind) {
  using G = GameManager;
  switch (kind) {
    case CellKind::Block: return {T::BLOCK, FIX, G::BLOCK_MAX, "blocks", false};
    case CellKind::Box: return {T::BOX, OBJECT, G::BOX_MAX, "vases", true};
    case CellKind::Trap: return {T::TRAP, TRAP, G::TRAP_MAX, "needles", false};
    case CellKind::FloatFloor: return {T::FLOAT_FLOOR, BFLOOR, G::FLOAT_FLOOR_MAX, "floating floors", false};
    case CellKind::MultiSwitch: return {T::MULTI_SWITCH, BOBJ, G::MULTI_SWITCH_MAX, "colour switches", false};
    case CellKind::MultiSwitchDoor: return {T::MULTI_SWITCH_DOOR, FIX, G::MULTI_SWITCH_DOOR_MAX, "colour doors", false};
    case CellKind::DirLeftFloor:
      return {T::DIR_LEFT_FLOOR, BOBJ, G::DIR_LEFT_FLOOR_MAX, "left direction floors", false};
    case CellKind::DirRightFloor:
      return {T::DIR_RIGHT_FLOOR, BOBJ, G::DIR_RIGHT_FLOOR_MAX, "right direction floors", false};
    case CellKind::LaserLittleBattery:
      return {T::LASER_LITTLE_BATTERY, FIX, G::LASER_LITTLE_BATTERY_MAX, "small laser batteries", false};
    case CellKind::LaserBigBattery:
      return {T::LASER_BIG_BATTERY, FIX, G::LASER_BIG_BATTERY_MAX, "big laser batteries", false};
    case CellKind::StageItem: return {T::STAGE_ITEM, NO_LAYER, G::STAGE_ITEM_MAX, "stage items", false};
    case CellKind::PunchingBox: return {T::PUNCHING_BOX, OBJECT, G::PUNCHING_BOX_ROOT_MAX, "punching boxes", true};
    case CellKind::CollapseFloor: return {T::COLLAPSE_FLOOR, FIX, G::COLLAPSE_FLOOR_MAX, "collapse floors", false};
    case CellKind::LandingFloor: return {T::LANDING_FLOOR, FIX, G::LANDING_FLOOR_MAX, "landing floors", false};
    case CellKind::KeyBox: return {T::KEY_BOX, OBJECT, G::KEY_BOX_MAX, "key boxes", true};
    case CellKind::TransformBox: return {T::TRANSFORM_BOX, FIX, G::TRANSFORM_BOX_ROOT_MAX, "transform boxes", false};
    case CellKind::DynamiteSwitch:
      return {T::DYNAMITE_SWITCH, OBJECT, G::DYNAMITE_SWITCH_MAX, "dynamite switches", true};
    case CellKind::Dynamite: return {T::DYNAMITE, OBJECT, G::DYNAMITE_MAX, "dynamite", true};
    case CellKind::AttentionVmove: return {T::ATTENTION_V_MOVE, NO_LAYER, G::ATTENTION_V_MOVE_MAX, "arrows", false};
    case CellKind::HolySword: return {T::HOLY_SWORD, BOBJ, G::HOLY_SWORD_MAX, "swords", true};
    case CellKind::HolySwordPedestal:
      return {T::HOLY_SWORD_PEDESTAL, FIX, G::HOLY_SWORD_PEDESTAL_MAX, "sword pedestals", false};
    case CellKind::TreasureBox: return {T::TREASURE_BOX, BOBJ, G::TREASURE_BOX_MAX, "treasure boxes", true};
    case CellKind::Goal: return {T::GOAL, BOBJ, 0, "goals", false};
    case CellKind::Player: return {T::PLAYER, PLAYER, 0, "players", true};
  }
  return {T::NONE, NO_LAYER, 0, "", false};
}

bool IsGoalCode(int32_t code) { return code >= 9800 && code <= 9804; }
bool IsPlayerCode(int32_t code) { return code >= 9996 && code <= 9999; }
bool IsBlockCode(int32_t code) {
  const CellRecipe* cell = construction::FindCell(code);
  return cell != nullptr && code < 300 && cell->objects[0].kind == CellKind::Block;
}

struct Rect {
  float left, right, bottom, top;
};
bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// One object the build made, with the cell that made it.
struct Piece {
  const ManagerBase* mb;
  const ObjectRecipe* recipe;
  int row, col;
  int32_t code;
  Layer layer;
  std::vector<Rect> rects;  // as registered on its layer
};

Rect RectOf(float x, float y, const HitSpace& h) { return {x - h.left, x + h.right, y - h.down, y + h.up}; }

// What an offset object is meant to stand on, by how far it is placed off the cell centre.
std::string SupportHint(float dy) {
  if (dy == -16) return "a lower-half block (8, 13, 14) or a floor on the middle line (632, 633) in the cell below";
  if (dy == -10) return "a floor of 606 to 611 in the cell below, or a block as high as code 2";
  if (dy == -21) return "a floor of 612 to 615 in the cell below";
  if (dy == 4) return "the raised half of a 53 in the cell below";
  return "something whose top is at its foot";
}

class LintFixture : public StageFixture {
 protected:
  // Every problem of one layout, each a line naming where it is.
  std::vector<std::string> Lint(int stage, const std::string& file, const std::vector<int32_t>& cells) {
    stage_ = stage;
    file_ = file;
    problems_.clear();
    rows_ = stage == FINAL_STAGE ? 120 : 12;
    columns_ = stage == FINAL_STAGE ? 120 : 20;
    cells_ = cells;
    CheckCodes(Rules().at(stage));
    if (CheckCapacities()) {
      BuildLayout();
      if (MapPieces()) {
        CheckOverlaps();
        CheckRests();
        CheckReaches();
      }
    }
    return problems_;
  }

 private:
  int32_t CodeAt(int row, int col) const { return cells_[static_cast<size_t>(row * columns_ + col)]; }
  std::string Where(int row, int col) const {
    std::ostringstream s;
    s << file_ << ", stage " << stage_ << ", row " << row << ", column " << col << ", code " << CodeAt(row, col);
    return s.str();
  }
  std::string Where(const Piece& p) const { return Where(p.row, p.col); }
  void Report(const std::string& where, const std::string& what) { problems_.push_back(where + ": " + what); }
  std::string Stage() const { return file_ + ", stage " + std::to_string(stage_); }

  void CheckCodes(const StageRules& rules) {
    std::set<int32_t> allowed(rules.codes.begin(), rules.codes.end());
    allowed.insert(rules.goal);
    allowed.insert(rules.player);
    std::map<int32_t, int> seen;
    int goals = 0, players = 0, blocks = 0;
    for (int r = 0; r < rows_; ++r)
      for (int c = 0; c < columns_; ++c) {
        const int32_t code = CodeAt(r, c);
        if (code == 0) continue;
        ++seen[code];
        if (!allowed.count(code)) Report(Where(r, c), "not one of this stage's codes");
        if (IsGoalCode(code) && ++goals > 1) Report(Where(r, c), "a second goal code; a stage has one");
        if (IsPlayerCode(code) && ++players > 1) Report(Where(r, c), "a second player code; a stage has one");
        blocks += IsBlockCode(code);
      }
    for (int32_t code : allowed)
      if (!seen.count(code))
        Report(Stage(), "code " + std::to_string(code) + " appears nowhere, but the stage uses it");
    if (rules.blockCells >= 0 && blocks != rules.blockCells)
      Report(Stage(), std::to_string(blocks) + " block cells, but the stage has " + std::to_string(rules.blockCells));
  }

  // False when some kind has more objects than the builder makes: the build would differ.
  bool CheckCapacities() {
    std::map<CellKind, int32_t> made;
    bool fits = true;
    for (int r = 0; r < rows_; ++r)
      for (int c = 0; c < columns_; ++c)
        if (const CellRecipe* cell = construction::FindCell(CodeAt(r, c)))
          for (const ObjectRecipe& p : cell->Objects()) {
            const KindInfo info = InfoOf(p.kind);
            if (info.most == 0 || ++made[p.kind] != info.most + 1) continue;
            Report(Where(r, c), "the stage already has " + std::to_string(info.most) + " " + info.name +
                                    ", the most the builder makes; this cell's are not made");
            fits = false;
          }
    return fits;
  }

  void BuildLayout() {
    std::vector<Placed> placed;
    for (int r = 0; r < rows_; ++r)
      for (int c = 0; c < columns_; ++c)
        if (CodeAt(r, c) != 0) placed.push_back({r, c, CodeAt(r, c)});
    FreshRegistry();
    if (stage_ == FINAL_STAGE) {
      BuildFinal(placed);
    } else {
      Build(placed, stage_);
    }
  }

  // Pairs every made object with its cell: objects come to life in walk order.
  bool MapPieces() {
    // From the world, not the registry: a second goal or player leaves the registry's reference.
    std::vector<const ManagerBase*> made;
    for (const auto& o : world.objects())
      if (const ManagerBase* mb = o->GetComponent<ManagerBase>(); mb != nullptr && mb->gm == gm) made.push_back(mb);
    std::sort(made.begin(), made.end(), [](const ManagerBase* a, const ManagerBase* b) {
      return a->gameObject().serial() < b->gameObject().serial();
    });
    pieces_.clear();
    size_t next = 0;
    for (int r = 0; r < rows_; ++r)
      for (int c = 0; c < columns_; ++c) {
        const CellRecipe* cell = construction::FindCell(CodeAt(r, c));
        if (cell == nullptr) continue;
        for (const ObjectRecipe& p : cell->Objects()) {
          const KindInfo info = InfoOf(p.kind);
          if (next >= made.size() || made[next]->type != info.type) {
            Report(Where(r, c), "the build did not make what the cell stands for");
            return false;
          }
          const ManagerBase* mb = made[next++];
          Piece piece{mb, &p, r, c, CodeAt(r, c), p.kind == CellKind::Goal && !p.onGrid ? NO_LAYER : info.layer, {}};
          for (const HitSpace& h : p.registrations) piece.rects.push_back(RectOf(mb->posX(), mb->posY(), h));
          if (piece.rects.empty())
            piece.rects.push_back(RectOf(mb->posX(), mb->posY(),
                                         {mb->HITSPACE_UP, mb->HITSPACE_DOWN, mb->HITSPACE_LEFT, mb->HITSPACE_RIGHT}));
          pieces_.push_back(piece);
        }
      }
    return true;
  }

  static bool Overlaps(const Piece& a, const Piece& b) {
    for (const Rect& ra : a.rects)
      for (const Rect& rb : b.rects)
        if (Overlap(ra, rb)) return true;
    return false;
  }

  // `upper` stands on `lower`: its foot on the other's top, side by side over some width.
  static bool RestsOn(const Piece& upper, const Piece& lower) {
    if (lower.layer != FIX && lower.layer != OBJECT && lower.layer != BFLOOR) return false;
    const Rect& foot = upper.rects.front();
    for (const Rect& top : lower.rects)
      if (top.top == foot.bottom && foot.left < top.right && top.left < foot.right) return true;
    return false;
  }

  void CheckOverlaps() {
    for (size_t i = 0; i < pieces_.size(); ++i)
      for (size_t j = i + 1; j < pieces_.size(); ++j) {
        const Piece& a = pieces_[i];
        const Piece& b = pieces_[j];
        if (a.layer == NO_LAYER || a.layer != b.layer || !Overlaps(a, b)) continue;
        Report(Where(b), std::string("overlaps ") +
                             (a.row == b.row && a.col == b.col ? "its own cell's object" : Where(a)) + " on the " +
                             LAYER_NAMES[a.layer] + " layer");
      }
  }

  void CheckRests() {
    for (const Piece& p : pieces_) {
      // Placed at the cell's centre height it may start in the air; above the stage it falls in.
      if (!InfoOf(p.recipe->kind).falls || p.recipe->dy == 0 || p.rects.front().bottom >= 0) continue;
      const bool rests =
          std::any_of(pieces_.begin(), pieces_.end(), [&](const Piece& q) { return &q != &p && RestsOn(p, q); });
      if (rests) continue;
      std::ostringstream what;
      what << "rests on nothing: its foot is " << p.rects.front().bottom - CellY(p.row)
           << " from the cell centre; it needs " << SupportHint(p.recipe->dy);
      Report(Where(p), what.str());
    }
  }

  void CheckReaches() {
    for (const Piece& p : pieces_) {
      if (p.layer == NO_LAYER) continue;
      std::set<std::pair<int, int>> reached;
      for (const Rect& r : p.rects) {
        if (r.left >= r.right || r.bottom >= r.top) continue;
        const int rowTop = static_cast<int>(std::floor(-r.top / 32)),
                  rowBottom = static_cast<int>(std::ceil(-r.bottom / 32)) - 1;
        const int colLeft = static_cast<int>(std::floor(r.left / 32)),
                  colRight = static_cast<int>(std::ceil(r.right / 32)) - 1;
        for (int row = std::max(rowTop, 0); row <= std::min(rowBottom, rows_ - 1); ++row)
          for (int col = std::max(colLeft, 0); col <= std::min(colRight, columns_ - 1); ++col)
            if (row != p.row || col != p.col) reached.insert({row, col});
      }
      for (auto [row, col] : reached) {
        if (CodeAt(row, col) == 0) continue;
        const bool leansOn = std::any_of(pieces_.begin(), pieces_.end(), [&](const Piece& q) {
          return q.row == row && q.col == col && (RestsOn(p, q) || RestsOn(q, p));
        });
        if (leansOn) continue;
        Report(Where(p), "reaches into " + Where(row, col).substr(file_.size() + 2) + ", which must be left free");
      }
    }
  }

  int stage_ = 0;
  std::string file_;
  int rows_ = 12;
  int columns_ = 20;
  std::vector<int32_t> cells_;
  std::vector<Piece> pieces_;
  std::vector<std::string> problems_;
};

class LayoutLint : public LintFixture, public ::testing::WithParamInterface<int> {};

TEST_P(LayoutLint, KeepsToItsStage) {
  const int stage = GetParam();
  const std::string file = FileName(stage);
  const bool final = stage == FINAL_STAGE;
  const construction::LayoutText layout =
      construction::ParseLayoutText(ReadLayoutFile(file), final ? 120 : 12, final ? 120 : 20);
  ASSERT_TRUE(layout.ok()) << file << ": " << layout.error;
  for (const std::string& problem : Lint(stage, file, layout.cells)) ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutLint, ::testing::Range(1, 23), [](const ::testing::TestParamInfo<int>& info) {
  const std::string file = FileName(info.param);
  return file.substr(0, file.size() - 4);
});

// The lint's own rules, on small layouts made to break them.
class LayoutLintRules : public LintFixture {
 protected:
  // Stage 1's codes, the goal and the player on a floor, and the cells given.
  std::vector<std::string> LintStageOne(const std::vector<Placed>& extra) {
    std::vector<int32_t> cells(12 * 20, 0);
    for (int c = 0; c < 20; ++c) cells[static_cast<size_t>(11 * 20 + c)] = 1;
    const Placed base[] = {{10, 0, 7}, {10, 1, 8},   {10, 2, 9},   {10, 3, 11},    {10, 4, 13},   {10, 5, 31},
                           {9, 5, 33}, {10, 6, 300}, {10, 7, 301}, {10, 18, 9800}, {10, 10, 9998}};
    for (const Placed& p : base) cells[static_cast<size_t>(p.row * 20 + p.col)] = p.code;
    for (const Placed& p : extra) cells[static_cast<size_t>(p.row * 20 + p.col)] = p.code;
    return Lint(1, "test.txt", cells);
  }
};

TEST_F(LayoutLintRules, NamesEachBrokenRuleWhereItIsBroken) {
  struct Case {
    const char* what;
    std::vector<Placed> cells;
    std::vector<std::string> problems;  // each a part of one problem line, in order
  };
  const Case cases[] = {
      {"a clean layout", {}, {}},
      {"a code of another stage", {{3, 3, 700}}, {"row 3, column 3, code 700: not one of this stage's codes"}},
      {"a listed code missing", {{10, 7, 0}}, {"stage 1: code 301 appears nowhere"}},
      {"two players", {{5, 2, 9998}}, {"row 10, column 10, code 9998: a second player code"}},
      // The other codes are stage 1's own from here on, or the lint's other rules would not be
      // alone in what they report; the layouts use codes of other stages only where they must.
      {"a raised vase in the air",
       {{3, 3, 304}, {4, 3, 1}},
       {"row 3, column 3, code 304: not one of", "row 3, column 3, code 304: rests on nothing: its foot is -32",
        "row 3, column 3, code 304: reaches into stage 1, row 4, column 3, code 1, which must"}},
      {"a raised vase on its half block", {{3, 3, 304}, {4, 3, 8}}, {"code 304: not one of"}},
      {"a vase reaching into a full cell",
       {{3, 3, 303}, {3, 4, 1}, {4, 3, 1}, {4, 4, 1}},
       {"code 303: not one of",
        "row 3, column 3, code 303: reaches into stage 1, row 3, column 4, code 1, which must"}},
      {"a block reaching onto another",
       {{3, 5, 37}, {3, 4, 1}},
       {"code 37: not one of",
        "row 3, column 5, code 37: overlaps test.txt, stage 1, row 3, column 4, code 1 on the Fix",
        "row 3, column 5, code 37: reaches into stage 1, row 3, column 4, code 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> problems = LintStageOne(c.cells);
    ASSERT_EQ(problems.size(), c.problems.size()) << ::testing::PrintToString(problems);
    for (size_t i = 0; i < problems.size(); ++i)
      EXPECT_NE(problems[i].find(c.problems[i]), std::string::npos) << problems[i] << "\n  wanted " << c.problems[i];
  }
}

TEST_F(LayoutLintRules, ReportsTheCellPastAKindsLimit) {
  // Stage 8's codes with 51 punching boxes in walk order: the 51st is named.
  std::vector<int32_t> cells(12 * 20, 0);
  for (int i = 0; i < 51; ++i) cells[static_cast<size_t>(i)] = 1400;
  const std::vector<std::string> problems = Lint(8, "test.txt", cells);
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(std::find_if(problems.begin(), problems.end(),
                         [](const std::string& p) {
                           return p.find("row 2, column 10, code 1400: the stage already has 50 punching boxes") !=
                                  std::string::npos;
                         }),
            problems.end())
      << ::testing::PrintToString(problems);
}

TEST_F(LayoutLintRules, OffsetObjectsFindTheirSupports) {
  // Each raised or lowered object over the support made for it, so that no rule is broken.
  struct Case {
    int stage;
    std::vector<Placed> cells;
  };
  const Case cases[] = {
      {18, {{5, 4, 307}, {6, 4, 613}, {5, 6, 1904}, {6, 6, 614}, {5, 8, 9996}, {6, 8, 615}}},
      {7, {{5, 4, 305}, {6, 4, 606}}},
      {16, {{5, 4, 1708}, {6, 4, 2}}},
      {19, {{0, 4, 302}, {1, 4, 53}, {4, 9, 1705}, {5, 9, 53}}},
      {11, {{4, 4, 1709}, {5, 4, 8}}},
      {FINAL_STAGE, {{50, 50, 2250}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    const bool final = c.stage == FINAL_STAGE;
    const int columns = final ? 120 : 20;
    std::vector<int32_t> cells(static_cast<size_t>(final ? 120 * 120 : 12 * 20), 0);
    for (const Placed& p : c.cells) cells[static_cast<size_t>(p.row * columns + p.col)] = p.code;
    for (const std::string& problem : Lint(c.stage, "test.txt", cells)) {
      // Only the code rules may complain: the cells hold few of the stage's codes.
      const bool aboutCodes =
          problem.find("appears nowhere") != std::string::npos || problem.find("block cells") != std::string::npos;
      EXPECT_TRUE(aboutCodes) << problem;
    }
  }
}

}  // namespace
}  // namespace construction_test

// The match-three board on his phone: swaps by tap and by slide, lines removed and refilled,
// chains, a new board when no move is left, and a board that takes no moves while switched off.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/event_hub.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/register.h"
#include "engine/scene/content.h"
#include "engine/scene/log.h"
#include "engine/scene/value.h"
#include "engine/test_app.h"
#include "levels/chapter3/match_three_board.h"
#include "levels/chapter3/register.h"
#include "levels/common/level_test_parts.h"

namespace sg {
namespace {

struct Counter : Component {
  int heard = 0;
  void Heard() { ++heard; }
};

constexpr float kCell = DuiDuiPeng::DisBetweenBlock;

// A 1920x1080 screen at 100 px a unit; cell (0, 0) at the middle of the screen.
class BoardTest : public ::testing::Test {
 protected:
  BoardTest() {
    log::SetEcho(false);
    static bool registered = false;
    if (!registered) {
      RegisterRenderTypes(TypeRegistry::Get());
      RegisterPhysicsTypes(TypeRegistry::Get());
      RegisterChapter3Types(TypeRegistry::Get());
      registered = true;
    }
    Object& cam = t.app.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    cam.Add<Camera>();
    t.app.CreateObject("Hub").Add<MyEventManager>();
    swaps = &t.app.CreateObject("Counter").Add<Counter>();
    block.emplace("Block", *ParseYaml("name: Block\nSprite: {}\nBoxCollider2D: {size: [1, 1]}\n"
                                      "DuiDuiPengBlock: {}\n",
                                      "test", nullptr));
    t.app.CreateObject("Origin").transform().SetPosition({0, 0, 0});
    Object& container = t.app.CreateObject("Container");
    Object& boardObj = t.app.CreateObject("Board");
    t.app.BeginBuild();
    board = &boardObj.Add<DuiDuiPeng>();
    board->originalBlock = TemplateRef{&*block};
    board->originalPos = Ref<Object>(t.app.Find("Origin"));
    board->BlockContainer = Ref<Object>(&container);
    board->IconSprites = {"icon/a", "icon/b", "icon/c", "icon/d"};
    t.app.EndBuild(&boardObj);
    t.Frames(1);
    MyEventManager::StartListening("BlockClicked", Listen(swaps, &Counter::Heard));
    board->IsGaming = true;
  }
  ~BoardTest() override { log::SetEcho(true); }

  // Lays the board from rows of icon digits, line 0 first; each block at its cell.
  void Lay(const std::vector<std::string>& lines) {
    for (auto& line : board->Blocks)
      for (Ref<Object>& b : line)
        if (b) Destroy(b.get());
    t.Frames(1);
    for (int i = 0; i < DuiDuiPeng::lineNum; ++i)
      for (int j = 0; j < DuiDuiPeng::rowNum; ++j) {
        Object* o = board->CreateRandomBlock();
        o->SetName(std::string(1, lines[size_t(i)][size_t(j)]));
        o->transform().SetPosition(board->GetBlockPosVec3(i, j));
        board->Blocks[size_t(i)][size_t(j)] = Ref<Object>(o);
      }
    t.Frames(1);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& line : board->Blocks) {
      std::string s;
      for (const Ref<Object>& b : line) s += b ? b->name() : ".";
      out.push_back(s);
    }
    return out;
  }
  Object* At(int line, int column) const { return board->Blocks[line][column].get(); }
  static glm::vec2 Screen(int line, int column) {
    return {960 + 100 * kCell * float(column), 540 + 100 * kCell * float(line)};
  }
  void Frame() {
    t.app.Frame(1.0 / 60);
    t.input.BeginFrame();
  }
  void Tap(int line, int column) {
    t.input.PressFinger(0, Screen(line, column));
    Frame();
    t.input.ReleaseFinger(0, Screen(line, column));
    Frame();
  }
  void Slide(int line, int column, glm::vec2 by) {
    t.input.PressFinger(0, Screen(line, column));
    Frame();
    t.input.MoveFinger(0, Screen(line, column) + by);
    Frame();
    t.input.ReleaseFinger(0, Screen(line, column) + by);
    Frame();
  }
  // Runs frames until the board takes moves again, at most `limit` seconds.
  bool Settle(double limit = 10) {
    for (double s = 0; s < limit; s += 1.0 / 60) {
      Frame();
      if (board->IsCanMoveBlock) return true;
    }
    return false;
  }
  bool Selected(int line, int column) const {
    return board->SelectedBlock.get() == At(line, column);
  }
  bool AllHome() const {
    for (int i = 0; i < DuiDuiPeng::lineNum; ++i)
      for (int j = 0; j < DuiDuiPeng::rowNum; ++j)
        if (!At(i, j) || At(i, j)->transform().position() != board->GetBlockPosVec3(i, j))
          return false;
    return true;
  }

  test::TestApp t;
  PointerDispatch dispatch{t.app};
  std::optional<Template> block;
  DuiDuiPeng* board;
  Counter* swaps;
};

// A calm board: no line of three, and no swap that would make one.
const std::vector<std::string> kNoMove = {"0021030", "3230213", "3112302", "2030131"};
// Swapping (0, 3) with (1, 3) lines up four 1s on line 0.
const std::vector<std::string> kFour = {"0112130", "2331023", "3020301", "0203212"};
// Swapping (0, 3) with (0, 4) lines up three 1s on line 0 and three in column 3, crossing there.
const std::vector<std::string> kCross = {"0112133", "2031023", "3201302", "0230212"};

TEST_F(BoardTest, ANewBoardHasNoLineOfThreeWhateverTheSeed) {
  for (uint64_t seed : {1u, 2u, 7u, 42u, 1234u}) {
    t.app.random().Seed(seed);
    board->IconSprites.resize(3);  // the fewest icons, where lines are likeliest
    board->CreateBlocks();
    BoardMarks marks;
    EXPECT_FALSE(board->CheckAllBlock(marks)) << "seed " << seed;
    EXPECT_TRUE(AllHome()) << "seed " << seed;
  }
}

TEST_F(BoardTest, FewerThanThreeIconsFailTheCheckAndLeaveTheBoardEmpty) {
  board->IconSprites = {"icon/a", "icon/b"};
  std::vector<std::string> said = test::CheckSays(*board);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("at least three icons"), std::string::npos);
  board->CreateBlocks();  // would never find a free icon: it must not hang
  EXPECT_EQ(Names()[0], ".......");
  board->IconSprites.clear();
  board->CreateBlocks();
  EXPECT_FALSE(board->CheckCanPlay());
}

TEST_F(BoardTest, ScansFindRunsOfFourAndCrossingLinesAndMovesLeft) {
  struct Case {
    const std::vector<std::string>& lines;
    BoardCell a, b;
    std::vector<BoardCell> marked;
  } cases[] = {
      {kFour, {0, 3}, {1, 3}, {{0, 1}, {0, 2}, {0, 3}, {0, 4}}},
      {kCross, {0, 3}, {0, 4}, {{0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}}},
  };
  for (const Case& c : cases) {
    Lay(c.lines);
    BoardMarks marks, none;
    ASSERT_TRUE(board->CheckBlockAfterChange(c.a, c.b, marks));
    int count = 0;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 7; ++j) count += marks[i][j];
    EXPECT_EQ(count, int(c.marked.size()));
    for (BoardCell m : c.marked) EXPECT_TRUE(marks[m.line][m.column]) << m.line << "," << m.column;
    EXPECT_FALSE(board->CheckAllBlock(none)) << "no line before the swap";
    EXPECT_TRUE(board->CheckCanPlay());
    EXPECT_EQ(Names(), c.lines) << "a check changes nothing";
  }
  Lay(kNoMove);
  EXPECT_FALSE(board->CheckCanPlay());
  EXPECT_EQ(board->GetBlockPos(nullptr), (BoardCell{4, 7}));
}

TEST_F(BoardTest, TapsMoveTheSelectionAndANeighbourSwapsBackWhenNoLineComes) {
  Lay(kNoMove);
  Tap(0, 0);
  EXPECT_TRUE(Selected(0, 0));
  Tap(0, 0);
  EXPECT_TRUE(Selected(0, 0)) << "tapped again, it stays selected";
  Tap(2, 4);
  EXPECT_TRUE(Selected(2, 4)) << "a tap on a block that is no neighbour moves the selection";
  EXPECT_EQ(swaps->heard, 0);
  Tap(2, 5);  // a neighbour: the swap is tried and makes no line
  EXPECT_EQ(swaps->heard, 1);
  EXPECT_FALSE(board->IsCanMoveBlock);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Names(), kNoMove);
  EXPECT_TRUE(AllHome());
  EXPECT_FALSE(board->SelectedBlock);
}

TEST_F(BoardTest, SlidesSwapTowardsTheirDirectionAndNotOffTheBoard) {
  struct Case {
    int line, column;
    glm::vec2 by;
    int attempts;
  } cases[] = {
      {0, 0, {0, -40}, 0},  // down, off the bottom edge
      {3, 6, {40, 10}, 0},  // right, off the right edge
      {1, 1, {10, 40}, 1},  // up, to (2, 1)
      {1, 1, {-40, 5}, 1},  // left, to (1, 0)
  };
  for (const Case& c : cases) {
    Lay(kNoMove);
    swaps->heard = 0;
    Slide(c.line, c.column, c.by);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(swaps->heard, c.attempts) << c.line << "," << c.column;
    EXPECT_EQ(Names(), kNoMove);
  }
  EXPECT_EQ(DuiDuiPengBlock::SlideDirectionOf({3, -1}), glm::ivec2(1, 0));
  EXPECT_EQ(DuiDuiPengBlock::SlideDirectionOf({-1, -1}), glm::ivec2(0, -1));
}

TEST_F(BoardTest, ALineGoesTheColumnsFallAndTheBoardIsFullAgain) {
  Lay(kCross);
  std::vector<Ref<Object>> going;
  for (auto [i, j] : {std::pair{0, 1}, {0, 2}, {0, 4}, {1, 3}, {2, 3}})
    going.emplace_back(At(i, j));
  Ref<Object> falls(At(3, 3));  // column 3 loses three: its top block lands on line 0
  Tap(0, 3);
  Tap(0, 4);
  EXPECT_EQ(swaps->heard, 1);
  ASSERT_TRUE(Settle());
  for (const Ref<Object>& b : going) EXPECT_FALSE(b) << "every block of both lines is gone";
  EXPECT_TRUE(AllHome());
  BoardMarks marks;
  EXPECT_FALSE(board->CheckAllBlock(marks)) << "the board is calm once it stops";
  if (falls) EXPECT_EQ(board->GetBlockPos(falls.get()), (BoardCell{0, 3}));
}

TEST_F(BoardTest, FallingBlocksThatLineUpGoWithoutInput) {
  // Removing line 0's first three lets line 1 fall onto line 0 beside the 2 at column 3.
  Lay({"0002133", "1220311", "3013002", "0131020"});
  Ref<Object> chained[] = {Ref<Object>(At(1, 1)), Ref<Object>(At(1, 2)), Ref<Object>(At(0, 3))};
  BoardMarks marks(4, std::vector<bool>(7, false));
  marks[0][0] = marks[0][1] = marks[0][2] = true;
  board->IsCanMoveBlock = false;
  board->StartRoutine(board->DeleteBlock(marks));
  ASSERT_TRUE(Settle());
  for (const Ref<Object>& b : chained) EXPECT_FALSE(b);
  EXPECT_EQ(swaps->heard, 0);
  EXPECT_TRUE(AllHome());
}

TEST_F(BoardTest, ABoardWithNoMoveLeftIsBuiltAnew) {
  Lay(kNoMove);
  Ref<Object> old(At(2, 2));
  board->IsCanMoveBlock = false;
  board->HandleAfterDelete();
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(old);
  EXPECT_TRUE(AllHome());
}

TEST_F(BoardTest, SwitchedOffItTakesNoMovesAndStaysFrozenAfterItsPhase) {
  Lay(kCross);
  board->IsGaming = false;
  Tap(0, 3);
  Slide(0, 3, {0, 40});
  EXPECT_EQ(swaps->heard, 0);
  EXPECT_FALSE(board->SelectedBlock);
  EXPECT_EQ(Names(), kCross);
  // A swap running when the game stops finishes, and the board takes no more.
  board->IsGaming = true;
  Tap(0, 3);
  Tap(1, 3);
  board->IsGaming = false;
  for (int f = 0; f < 600; ++f) Frame();
  EXPECT_FALSE(board->IsCanMoveBlock);
  EXPECT_TRUE(AllHome());
}

}  // namespace
}  // namespace sg

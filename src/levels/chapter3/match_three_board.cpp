/*
 * Turns touches on blocks into swaps and runs the board until it rests again. A block raises
 * "BlockClicked" or "BlockSlided", and the board, listening since Start, tests the swap on a copy
 * of the names before anything moves. A swap that makes a line goes through Change, DeleteBlock
 * and HandleAfterDelete, which starts another round while lines remain; any other swap is played
 * forth and back. IsCanMoveBlock is the lock shared by these steps: a tap or slide closes it, and
 * the step that ends the chain opens it again. Blocks are compared by object name, which holds the
 * icon's index.
 */
#include "levels/chapter3/match_three_board.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/event_hub.h"
#include "core/sound_effects.h"
#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "levels/common/clickable_item.h"

namespace sg {

using Board = DuiDuiPeng;
using Block = DuiDuiPengBlock;
using clickable::MoveTowards;

namespace {

float FrameTime() { return float(Application::Current().clock().deltaTime); }

std::vector<std::vector<bool>> NoMarks() {
  return BoardMarks(Board::lineNum, std::vector<bool>(Board::rowNum, false));
}

Block* BlockOf(const Object* o) { return o ? o->Get<Block>() : nullptr; }
Sprite* SpriteOf(const Object* o) { return o ? o->Get<Sprite>() : nullptr; }

}  // namespace

void DuiDuiPeng::Describe(Schema<DuiDuiPeng>& s) {
  s.Field("originalBlock", &Board::originalBlock);
  s.Field("originalPos", &Board::originalPos);
  s.Field("BlockContainer", &Board::BlockContainer);
  s.Field("IconSprites", &Board::IconSprites,
          [](const std::vector<std::string>& icons, const Value& at, Resolver& r) {
            // NamesASprite stands before `&& ok` so that it runs for each icon, even after an
            // earlier one has failed.
            bool ok = true;
            for (const std::string& icon : icons) ok = NamesASprite(icon, at, r) && ok;
            return ok;
          });
  s.Field("IsGaming", &Board::IsGaming);
  // With fewer than three icons no board can be laid without a line of three already in it.
  s.Check([](const Board& b, const Value& at, Resolver& r) {
    if (!b.HasEnoughIcons())
      r.Fail(at.Has("IconSprites") ? at["IconSprites"] : at,
             "IconSprites needs at least three icons, so that a new board starts without a line");
    if (!b.originalBlock) r.Fail(at, "originalBlock is missing: the board has no block to copy");
    if (!b.originalPos) r.Fail(at, "originalPos is missing: the board has no place");
  });
}

void DuiDuiPeng::Start() {
  // OriginPos has to be set before CreateBlocks, which places blocks through GetBlockPosVec3.
  OriginPos = originalPos ? originalPos->transform().position() : transform().position();
  CreateBlocks();
  MyEventManager::StartListening("BlockClicked", Listen(this, &Board::BlockBeClicked));
  MyEventManager::StartListening("BlockSlided", Listen(this, &Board::BlockBeSlide));
}

glm::vec3 DuiDuiPeng::GetBlockPosVec3(int line, int column) const {
  return OriginPos + glm::vec3(0, 1, 0) * (DisBetweenBlock * float(line)) +
         glm::vec3(1, 0, 0) * (DisBetweenBlock * float(column));
}

Object* DuiDuiPeng::MakeBlock(int icon) {
  if (!originalBlock) return nullptr;
  Object* o = Instantiate(*originalBlock.t);
  if (!o) return nullptr;
  // The name is the block's identity in the line scans, so renaming a block would change what it
  // matches. `icon` has to be a valid index into IconSprites.
  o->SetName(std::to_string(icon));
  if (Sprite* sprite = SpriteOf(o)) sprite->SetSprite(IconSprites[size_t(icon)]);
  return o;
}

void DuiDuiPeng::CreateBlocks() {
  // This only drops the references and destroys no object, so old blocks have to be gone before a
  // rebuild; ReCreateAllBlock waits for that.
  Blocks.assign(lineNum, std::vector<Ref<Object>>(rowNum));
  // The steps below would never find a free icon among fewer than three.
  if (!HasEnoughIcons()) {
    log::Error("The match-three board has fewer than three icons and stays empty");
    return;
  }
  const int icons = int(IconSprites.size());
  auto name = [this](int line, int column) { return Blocks[line][column]->name(); };
  for (int i = 0; i < lineNum; ++i) {
    for (int j = 0; j < rowNum; ++j) {
      int icon = app().random().Range(0, icons);
      // Cells are laid from the bottom left, so only the two to the left and the two below can
      // complete a line. They rule out at most two icons, so three are enough for the loop to end.
      // With three icons, a draw of 2, a pair of 2s to the left and a pair of 0s below, it steps
      // from 2 to 0 to 1.
      for (;;) {
        std::string n = std::to_string(icon);
        bool across = j >= 2 && name(i, j - 1) == name(i, j - 2) && name(i, j - 1) == n;
        bool up = i >= 2 && name(i - 1, j) == name(i - 2, j) && name(i - 1, j) == n;
        if (!across && !up) break;
        icon = (icon + 1) % icons;
      }
      Object* o = MakeBlock(icon);
      if (!o) return;
      o->transform().SetPosition(GetBlockPosVec3(i, j));
      Blocks[i][j] = Ref<Object>(o);
      if (BlockContainer) o->SetParent(BlockContainer.get(), true);
    }
  }
}

// Unlike CreateBlocks, this does not avoid lines: a new block may complete one, which
// HandleAfterDelete finds once the blocks have landed.
Object* DuiDuiPeng::CreateRandomBlock() {
  Object* o = MakeBlock(app().random().Range(0, int(IconSprites.size())));
  if (o && BlockContainer) o->SetParent(BlockContainer.get(), true);
  return o;
}

bool DuiDuiPeng::AreNeighbours(BoardCell a, BoardCell b) {
  return (a.line == b.line && std::abs(a.column - b.column) == 1) ||
         (a.column == b.column && std::abs(a.line - b.line) == 1);
}

BoardCell DuiDuiPeng::GetBlockPos(const Object* block) const {
  for (int i = 0; i < int(Blocks.size()); ++i)
    for (int j = 0; j < int(Blocks[i].size()); ++j)
      if (block && Blocks[i][j].get() == block) return {i, j};
  return {lineNum, rowNum};
}

void DuiDuiPeng::BlockBeClicked(Object* block) {
  if (!IsCanMoveBlock || !IsGaming || !block) return;
  // Closed before anything else happens, so a second event cannot start another swap while this
  // one runs. On the swap path it stays closed and the routines reopen it.
  IsCanMoveBlock = false;
  if (SelectedBlock) {
    BoardCell selected = GetBlockPos(SelectedBlock.get()), tapped = GetBlockPos(block);
    if (AreNeighbours(selected, tapped)) {
      TryChange(selected, tapped);
      return;
    }
    // A tap on a block that is no neighbour moves the selection. Deselecting comes first, so
    // tapping the selected block again leaves it selected.
    if (Block* b = BlockOf(SelectedBlock.get())) b->SetSelect(false);
  }
  if (Block* b = BlockOf(block)) b->SetSelect(true);
  SelectedBlock = Ref<Object>(block);
  AllowMovesAgain();
}

void DuiDuiPeng::BlockBeSlide(Object* block) {
  if (!IsCanMoveBlock || !IsGaming || !block) return;
  IsCanMoveBlock = false;
  // The press that began the slide has already gone through BlockBeClicked and may have selected
  // this block; a slide needs no selection. If that press started a swap with an earlier
  // selection, the lock is closed and the slide is ignored.
  SelectedBlock.reset();
  Block* b = BlockOf(block);
  BoardCell from = GetBlockPos(block);
  glm::ivec2 d = b ? b->slideDirection : glm::ivec2(0, 1);
  BoardCell to{from.line + d.y, from.column + d.x};
  if (OnBoard(from) && OnBoard(to))
    TryChange(from, to);
  else
    AllowMovesAgain();
}

void DuiDuiPeng::TryChange(BoardCell a, BoardCell b) {
  MyEventManager::TriggerEvent("BlockClicked");
  BoardMarks marks;
  // The marks describe the board as it will be after the swap, so they fit Blocks only once Change
  // has exchanged the two cells.
  if (CheckBlockAfterChange(a, b, marks))
    StartRoutine(Change(a, b, marks));
  else
    StartRoutine(FakeChange(At(a), At(b)));
}

DuiDuiPeng::Names DuiDuiPeng::BlockNames() const {
  Names names(lineNum, std::vector<std::string>(rowNum));
  for (int i = 0; i < lineNum && i < int(Blocks.size()); ++i)
    for (int j = 0; j < rowNum; ++j)
      if (Blocks[i][j]) names[i][j] = Blocks[i][j]->name();
  return names;
}

// Marks every cell of every run of three equal names; longer runs are overlapping threes. An
// empty name (a cell without a block) never makes a line.
bool DuiDuiPeng::ScanForLines(const Names& n, BoardMarks& marks) {
  // Starting from a clean grid lets a caller such as CheckCanPlay pass the same marks again and
  // again.
  marks = NoMarks();
  bool found = false;
  auto mark = [&](BoardCell a, BoardCell b, BoardCell c) {
    const std::string& x = n[a.line][a.column];
    if (x.empty() || x != n[b.line][b.column] || x != n[c.line][c.column]) return;
    for (BoardCell cell : {a, b, c}) marks[cell.line][cell.column] = true;
    found = true;
  };
  for (int i = 0; i < lineNum; ++i)
    for (int j = 0; j < rowNum; ++j) {
      if (i < lineNum - 2) mark({i, j}, {i + 1, j}, {i + 2, j});
      if (j < rowNum - 2) mark({i, j}, {i, j + 1}, {i, j + 2});
    }
  return found;
}

// Swaps two names in a copy, so neither Blocks nor the objects change and any swap can be tried
// freely.
bool DuiDuiPeng::CheckBlockAfterChange(BoardCell a, BoardCell b, BoardMarks& marks) const {
  Names names = BlockNames();
  std::swap(names[a.line][a.column], names[b.line][b.column]);
  return ScanForLines(names, marks);
}

bool DuiDuiPeng::CheckAllBlock(BoardMarks& marks) const {
  return ScanForLines(BlockNames(), marks);
}

// Trying each cell with the one above and the one to its right covers each neighbouring pair once:
// 21 upright and 24 level pairs, 45 swaps at most. It stops at the first that makes a line.
bool DuiDuiPeng::CheckCanPlay() const {
  BoardMarks marks;
  for (int i = 0; i < lineNum; ++i)
    for (int j = 0; j < rowNum; ++j) {
      if (i < lineNum - 1 && CheckBlockAfterChange({i, j}, {i + 1, j}, marks)) return true;
      if (j < rowNum - 1 && CheckBlockAfterChange({i, j}, {i, j + 1}, marks)) return true;
    }
  return false;
}

Routine DuiDuiPeng::Change(BoardCell a, BoardCell b, BoardMarks marks) {
  SelectedBlock.reset();
  co_await ChangePos(At(a), At(b));
  // The cells are exchanged only after the blocks have arrived, and before DeleteBlock, whose
  // marks would otherwise point at the wrong blocks.
  std::swap(At(a), At(b));
  co_await DeleteBlock(std::move(marks));
}

namespace {
constexpr float kSwapSpeed = 5;

void ShiftOrder(const Ref<Object>& block, int by) {
  if (Sprite* s = SpriteOf(block.get())) s->sortingOrder += by;
}

// Both blocks one frame's step towards their targets; true once both stand there.
bool StepBoth(const Ref<Object>& a, glm::vec3 toA, const Ref<Object>& b, glm::vec3 toB) {
  float step = kSwapSpeed * FrameTime();
  bool there = true;
  for (auto [block, to] : {std::pair{&a, toA}, std::pair{&b, toB}}) {
    // A block that has gone is skipped and counts as arrived, so the loops that call this still
    // end.
    if (!*block) continue;
    Transform& t = (*block)->transform();
    t.SetPosition(MoveTowards(t.position(), to, step));
    // The test is for exact equality, so the loops rely on MoveTowards landing on the target
    // itself.
    there = there && t.position() == to;
  }
  return there;
}
}  // namespace

// The two blocks trade places, the first drawn over the second on the way.
Routine DuiDuiPeng::ChangePos(Ref<Object> blockA, Ref<Object> blockB) {
  if (!blockA || !blockB) co_return;
  ShiftOrder(blockA, 1);
  // Both places are read before the first step, because each is the other block's target and would
  // shift once they move.
  glm::vec3 startA = blockA->transform().position(), startB = blockB->transform().position();
  while (!StepBoth(blockA, startB, blockB, startA)) co_await NextFrame();
  ShiftOrder(blockA, -1);
}

// The same trade, and back: the swap made no line.
Routine DuiDuiPeng::FakeChange(Ref<Object> blockA, Ref<Object> blockB) {
  // Only positions change here; Blocks keeps its order, so nothing has to be undone in the grid.
  if (blockA && blockB) {
    ShiftOrder(blockA, 1);
    glm::vec3 startA = blockA->transform().position(), startB = blockB->transform().position();
    while (!StepBoth(blockA, startB, blockB, startA)) co_await NextFrame();
    co_await NextFrame();
    while (!StepBoth(blockA, startA, blockB, startB)) co_await NextFrame();
    ShiftOrder(blockA, -1);
  }
  SelectedBlock.reset();
  AllowMovesAgain();
}

Routine DuiDuiPeng::DeleteBlock(BoardMarks marks) {
  MySEController::instance().PlaySE(AudioKey::Level31_Bubble);
  std::vector<Ref<Object>> going;
  for (int i = 0; i < lineNum; ++i)
    for (int j = 0; j < rowNum; ++j)
      if (marks[i][j] && Blocks[i][j]) {
        going.push_back(Blocks[i][j]);
        StartRoutine(BolckFadeHandle(Blocks[i][j]));
      }
  // A reference turns empty when BolckFadeHandle destroys its object. The same happens to the
  // references in Blocks, and these empty cells are the holes the refill looks for.
  auto allGone = [&going] {
    for (const Ref<Object>& b : going)
      if (b) return false;
    return true;
  };
  while (!allGone()) co_await NextFrame();

  // Refill line by line from the bottom: each hole pulls its column down by one and a new
  // block joins the column's top, stacked above the board and the column's earlier new ones.
  std::vector<int> added(rowNum, 0);
  for (int a = 0; a < lineNum;) {
    bool holes = false;
    for (int c = 0; c < rowNum; ++c) {
      if (Blocks[a][c]) continue;
      holes = true;
      for (int k = a; k + 1 < lineNum; ++k) Blocks[k][c] = Blocks[k + 1][c];
      Object* fresh = CreateRandomBlock();
      if (fresh) fresh->transform().SetPosition(GetBlockPosVec3(lineNum + added[c], c));
      ++added[c];
      Blocks[lineNum - 1][c] = Ref<Object>(fresh);
      if (!fresh) co_return;  // no template to copy: the board cannot be refilled
    }
    if (!holes) ++a;
  }

  // The grid is already in its final order, so each block just heads for the place of its own
  // cell. The loop ends on the first pass in which no block had to move.
  for (;;) {
    bool moved = false;
    float step = BlockFallSpeed * FrameTime();
    for (int i = 0; i < lineNum; ++i)
      for (int j = 0; j < rowNum; ++j) {
        if (!Blocks[i][j]) continue;
        Transform& t = Blocks[i][j]->transform();
        glm::vec3 home = GetBlockPosVec3(i, j);
        if (t.position() == home) continue;
        t.SetPosition(MoveTowards(t.position(), home, step));
        moved = true;
      }
    if (!moved) break;
    co_await NextFrame();
  }
  HandleAfterDelete();
}

// Lines are looked for first, since deleting them changes the board and makes an earlier search
// for moves worthless. Each DeleteBlock that finishes its fall comes back here, and moves are
// allowed only when no line is left and a swap can make one.
void DuiDuiPeng::HandleAfterDelete() {
  BoardMarks marks;
  if (CheckAllBlock(marks))
    StartRoutine(DeleteBlock(marks));
  else if (!CheckCanPlay())
    StartRoutine(ReCreateAllBlock());
  else
    AllowMovesAgain();
}

Routine DuiDuiPeng::ReCreateAllBlock() {
  std::vector<Ref<Object>> going;
  for (auto& line : Blocks)
    for (Ref<Object>& b : line)
      if (b) {
        going.push_back(b);
        StartRoutine(BolckFadeHandle(b));
      }
  auto allGone = [&going] {
    for (const Ref<Object>& b : going)
      if (b) return false;
    return true;
  };
  while (!allGone()) co_await NextFrame();
  // CreateBlocks forgets the references in Blocks, so it runs only after the old objects have
  // faded and been destroyed.
  CreateBlocks();
  AllowMovesAgain();
}

// Swells a little, holds, shrinks to nothing and is gone.
Routine DuiDuiPeng::BolckFadeHandle(Ref<Object> block) {
  Block* b = BlockOf(block.get());
  if (!b) co_return;
  float s = b->originalScale;
  glm::vec3 big(s * 1.1f, s * 1.1f, 1);
  constexpr float kSpeed = 3;
  // Stops the selection tween, which would pull against the scaling below, and ends the block's
  // clicks. With an originalScale of 1 the scale then goes from (1, 1, 0) to (1.1, 1.1, 1) and,
  // after the hold, to zero.
  b->OnDelete();
  while (block && block->transform().localScale() != big) {
    Transform& t = block->transform();
    t.SetLocalScale(MoveTowards(t.localScale(), big, kSpeed * FrameTime()));
    co_await NextFrame();
  }
  co_await Wait(0.1);
  // The reference is tested on each turn because the block may be destroyed elsewhere between
  // frames.
  while (block && block->transform().localScale() != glm::vec3(0)) {
    Transform& t = block->transform();
    t.SetLocalScale(MoveTowards(t.localScale(), glm::vec3(0), kSpeed * FrameTime()));
    co_await NextFrame();
  }
  if (block) Destroy(block.get());
}

// ---- The block

void DuiDuiPengBlock::Describe(Schema<DuiDuiPengBlock>& s) {
  s.Field("IsCanClick", &Block::IsCanClick);
}

// Only x is kept: selecting and deleting write the same value to x and y, so blocks are taken to
// be square.
void DuiDuiPengBlock::Start() { originalScale = transform().localScale().x; }

namespace {
// Where the first finger points, on the board's plane.
std::optional<glm::vec3> PointerOnBoard() {
  Camera* cam = Camera::main();
  const Touch* finger = Application::Current().input().touch(0);
  if (!cam || !finger) return std::nullopt;
  glm::vec3 p = cam->ScreenToWorldPoint({finger->position, 0});
  // With z flattened, the drag distance is measured within the board's plane alone.
  p.z = 0;
  return p;
}
}  // namespace

void DuiDuiPengBlock::OnMouseDown() {
  if (!IsCanClick || !clickable::FirstTouchOnScene()) return;
  // The tap counts on press, not on release. IsClicked is set afterwards and arms the drag, so
  // without a camera or finger position the press can select but not slide.
  MyEventManager::TriggerEvent("BlockClicked", &object());
  if (auto p = PointerOnBoard()) {
    PressMousePos = *p;
    IsClicked = true;
  }
}

void DuiDuiPengBlock::OnMouseDrag() {
  if (!IsCanClick || !IsClicked) return;
  auto p = PointerOnBoard();
  // Movement up to 0.1 world units still counts as a tap, so a slightly unsteady finger does not
  // swap blocks.
  if (!p || glm::distance(*p, PressMousePos) <= 0.1f) return;
  glm::vec3 drag = *p - PressMousePos;
  log::Info("Block dragged by (" + std::to_string(drag.x) + ", " + std::to_string(drag.y) + ")");
  // Set before the event, because BlockBeSlide reads the direction from the block. Clearing
  // IsClicked afterwards limits a press to one slide.
  slideDirection = SlideDirectionOf({drag.x, drag.y});
  MyEventManager::TriggerEvent("BlockSlided", &object());
  IsClicked = false;
}

glm::ivec2 DuiDuiPengBlock::SlideDirectionOf(glm::vec2 d) {
  // A drag of (-0.12, 0.05) gives (-1, 0), the neighbour to the left. Equal components count as
  // vertical, so (0.1, 0.1) gives (0, 1).
  if (std::abs(d.x) > std::abs(d.y)) return d.x > 0 ? glm::ivec2(1, 0) : glm::ivec2(-1, 0);
  return d.y > 0 ? glm::ivec2(0, 1) : glm::ivec2(0, -1);
}

void DuiDuiPengBlock::SetSelect(bool selected) {
  // Both sizes derive from originalScale and not from the current scale, so repeated selection
  // does not make the block grow.
  float s = selected ? originalScale * 1.05f : originalScale;
  ScaleTo(object(), {s, s, 0});
}

void DuiDuiPengBlock::OnDelete() {
  StopTweens(object());
  transform().SetLocalScale({originalScale, originalScale, 0});
  IsCanClick = false;
}

}  // namespace sg

// The match-three game on his phone in the chapter's opening: a board of 4 lines by 7 columns
// of icons. Tap a block and then a neighbour, or slide a block towards one, to swap them; three
// or more equal icons in a line or a column go, the blocks above fall and new ones drop in,
// and chains run on by themselves. A board with no move left is built anew. There is no score
// and no end: the game only tells the scene, by the plain event "BlockClicked", that the
// player tried a swap, and it takes moves only while its level lets it (`IsGaming`).
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/scene_loader.h"

namespace sg {

// One cell of the board: line 0 at the bottom, column 0 at the left.
struct BoardCell {
  int line = 0;
  int column = 0;
  bool operator==(const BoardCell&) const = default;
};

// Which cells a scan found in lines of three or more, [line][column].
using BoardMarks = std::vector<std::vector<bool>>;

class DuiDuiPengBlock;

class DuiDuiPeng : public Component {
 public:
  static constexpr int lineNum = 4;
  static constexpr int rowNum = 7;
  static constexpr float DisBetweenBlock = 1.0733333f;
  static constexpr float BlockFallSpeed = 5;

  TemplateRef originalBlock;  // a sprite with a DuiDuiPengBlock and a touch collider
  Ref<Object> originalPos;    // the centre of cell (0, 0)
  Ref<Object> BlockContainer;
  std::vector<std::string> IconSprites;  // an icon's place in this list is its identity

  std::vector<std::vector<Ref<Object>>> Blocks;  // [line][column]; empty while refilling
  glm::vec3 OriginPos{0};
  bool IsCanMoveBlock = true;
  bool IsGaming = false;
  Ref<Object> SelectedBlock;

  static void Describe(Schema<DuiDuiPeng>& s);
  void Start() override;

  void BlockBeClicked(Object* block);
  void BlockBeSlide(Object* block);
  void TryChange(BoardCell a, BoardCell b);

  bool CheckBlockAfterChange(BoardCell a, BoardCell b, BoardMarks& marks) const;
  bool CheckAllBlock(BoardMarks& marks) const;
  bool CheckCanPlay() const;
  // (lineNum, rowNum) for a block that is not on the board: no cell pairs with it.
  BoardCell GetBlockPos(const Object* block) const;
  glm::vec3 GetBlockPosVec3(int line, int column) const;
  void CreateBlocks();
  Object* CreateRandomBlock();
  void HandleAfterDelete();

  Routine Change(BoardCell a, BoardCell b, BoardMarks marks);
  Routine FakeChange(Ref<Object> blockA, Ref<Object> blockB);
  Routine ChangePos(Ref<Object> blockA, Ref<Object> blockB);
  Routine DeleteBlock(BoardMarks marks);
  Routine ReCreateAllBlock();
  Routine BolckFadeHandle(Ref<Object> block);

 private:
  using Names = std::vector<std::vector<std::string>>;
  Names BlockNames() const;
  static bool ScanForLines(const Names& names, BoardMarks& marks);
  // A new block of the icon at `icon`, under the container, not yet placed.
  Object* MakeBlock(int icon);
  bool HasEnoughIcons() const { return IconSprites.size() >= 3; }
  void AllowMovesAgain() {
    if (IsGaming) IsCanMoveBlock = true;
  }
  static bool AreNeighbours(BoardCell a, BoardCell b);
  bool OnBoard(BoardCell c) const {
    return c.line >= 0 && c.line < lineNum && c.column >= 0 && c.column < rowNum;
  }
  Ref<Object>& At(BoardCell c) { return Blocks[c.line][c.column]; }
};

class DuiDuiPengBlock : public Component {
 public:
  float originalScale = 1;
  bool IsCanClick = true;
  glm::ivec2 slideDirection{0, 1};
  glm::vec3 PressMousePos{0};
  bool IsClicked = false;

  static void Describe(Schema<DuiDuiPengBlock>& s);
  void Start() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override { IsClicked = false; }

  void SetSelect(bool selected);
  void OnDelete();

  // The direction a drag reads as: along its larger component, right or up when positive.
  static glm::ivec2 SlideDirectionOf(glm::vec2 drag);
};

}  // namespace sg

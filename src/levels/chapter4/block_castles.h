// Age five, the living-room floor. He builds castles from toy blocks: a finger on one of the two
// heaps takes a cube or a roof, a drag carries it up onto the faint outline of the castle, one
// layer at a time, and a block let go over a free place of the layer slides into it. His father
// reads on the sofa, out of view to the right. When the first little castle stands he looks up
// over his paper, the castle tumbles down and a bigger outline appears. From then on the boy may
// turn to his father; turning with a block in his hand brings him over to build an even bigger
// castle together, whose top the boy cannot reach, and the level ends with a photo of the two.
// Finishing the second castle alone ends it without him.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/scene_loader.h"
#include "levels/chapter4/chapter4_level.h"

namespace sg {

class AudioSource;

// Marks one place of an outline: whether a block is meant for it and whether it has arrived.
class Level4_1_IndicationBox : public Component {
 public:
  static void Describe(Schema<Level4_1_IndicationBox>& s);
  bool IsMatched = false;
  bool IsMoveDone = false;
};

// Where the hand of a level 4-1 layout stands and how high the boy can reach, in world units.
struct CastleReach {
  float outOfPileY = -3.7f;   // a block above this has left its heap
  float buildDepthZ = 11.7f;  // blocks out of the heap slide back to the outlines' depth
  float fingerDepth = 13;     // the finger's point on the outlines, from the camera
  float tooHighY = 6.3f;      // above this the boy cannot reach
  float fallenBelowY = -100;  // a falling block this low is gone
  float pickLength = 100;     // rays from the camera reach this far
  float slotRadius = 1.5f;    // a let-go block finds a place within this of the finger's ray
};

class LevelCtrl4_1 : public Chapter4Level {
 public:
  static void Describe(Schema<LevelCtrl4_1>& s);

  TemplateRef Box, Triangle;  // the cube and the roof, each made anew for every block taken
  Ref<Object> Photo;
  Ref<Object> CastleIndication1, CastleIndication2, CastleIndication3;
  int OnlyTransLayerMask = 0;  // the outlines' places and the height quad
  Ref<Object> LeftTalkBubble, RightTalkBubble;
  Ref<Object> explodePos, DadGetObjPos;
  Ref<Object> Dad1, Dad2, Dad3;
  Ref<Object> Indication_hand;
  Ref<AudioSource> PhotoSound;
  // Blocks that fall are drawn under the near floor's edge, so that they drop out of sight
  // behind it rather than through the boards.
  int fallenSortingOrder = 0;

  Ref<Object> DragingObj;
  bool IsDragingObj = false;
  glm::vec3 DragingObjOriginPos{0};
  bool IsObjDragOut = false;
  std::vector<Ref<Object>> ObjDroped;
  std::vector<Ref<Object>> Groups;
  std::vector<Ref<Object>> GroupNow;
  int GroupNowId = 0;
  int CastleIdNow = 0;
  glm::vec2 LastTouchPos{0};
  std::array<bool, 3> IsCastleDone{};
  bool IsCanDrag = false;
  bool IsGoodEnd = false;
  bool IsMovedBlock = false;
  float mTimeLastIndication = 0;
  float IndicationInterval = 10;
  glm::vec3 HandPos1{0};
  glm::vec3 HandPos2{-1.484f, -2.726f, 10};
  std::vector<Ref<Object>> BlocksOnPos;

  void SpecialStart() override;
  Routine MainHandle() override;

  void GetGroupsFromObj(Object* obj);
  void NextGroup();
  bool CheckGroupDone();
  void TouchUpdate();
  void DropObjUpdate();
  void IndicationUpdate();
  Routine IndicationHandHandle();
  Routine SetBoxToTrans(Object* box, glm::vec3 targetpos, glm::vec3 targeteuler, Object* transbox);
  Routine AutoSetOneBox();
  Routine AutoSetLastBox();
  void SetDadState(int state);
  void deleteObj(Object* obj);
  Routine LeftTalk(std::string str) { return TalkInTurn(0, std::move(str)); }
  Routine RightTalk(std::string str) { return TalkInTurn(1, std::move(str)); }

 protected:
  CastleReach reach;
  void EnableInput() override { IsCanDrag = true; }
  void LevelUpdate() override;
  void OnTurnBegins() override;
  Routine Facing() override;
  void OnTurnedBack() override;

 private:
  Object* MakeBlock(bool cube);
  void DropBlock(Object* block);
  void PickUp(glm::vec2 screen);
  void Drag(const struct Touch& touch);
  void Release();
  Object* FindSlot(const Object& block) const;
  void Place(Object* block, Object* slot);
  void Collapse();
  void DestroyBlocksOnPos();
  // The last entry of the group (or with `tag`, the last of that kind) still free.
  Object* LastFreeEntry(const std::string* tag) const;
  // The last free entry of the layer that `taken` belongs to, or null.
  Object* FreeEntryBeside(const Object& taken) const;
  Routine FatherPlaces(Object* block, Object* entry);
  Routine TalkInTurn(int bubble, std::string str);
  std::array<bool, 2> talking_{};  // a line is showing in the left, the right bubble
  bool returnRequested_ = false;   // the held block is on its way back to its heap
  bool joinsOnReturn_ = false;     // the father has said yes; he joins once the camera is back
};

// The marker of an entry: on it or among its children.
Level4_1_IndicationBox* MarkerOf(const Object& entry);

}  // namespace sg

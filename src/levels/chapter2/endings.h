// The three places chapter 2 can end. Each scene's story opens, calls OnForeSayDone, and the
// ending's routine shows its pictures between the story's talks; the last block calls NextLevel,
// which marks the ending seen, saves and goes back to the title.
//   1, the room: where they lived, as it was and as it is, in one of three variants;
//   2, the platform: years later, each waiting for a different train;
//   3, three things taken away, and her question in the dark.
#pragma once

#include <glm/glm.hpp>

#include "levels/common/colour_fade.h"
#include "levels/common/level_controller.h"

namespace sg {

// What the three endings share: their colour steps, the wait on a talk, the way out.
class Chapter2Ending : public TalkWaitingLevel {
 public:
  static void Describe(Schema<Chapter2Ending>& s);
  void OnForeSayDone() override;
  void NextLevel() override;

  static void MyFadeIn(Object* o, float time) { FadeColour(o, {1, 1, 1, 1}, time); }
  static void MyFadeOut(Object* o, float time) { FadeColour(o, {1, 1, 1, 0}, time); }
  static void MySetNoColor(Object* o);
  static void MySetWhiteColor(Object* o);

 protected:
  // 0, 1 or 2: the element of Chapter2_Ending this scene marks.
  virtual int EndingIndex() const = 0;
  virtual Routine MainHandle() = 0;
  // Runs a talk block and waits, checking once a frame after it is drawn, for its TalkDone.
  Routine RunTalk(const char* block);
  Routine WaitTalk();
};

class EndingController_21 : public Chapter2Ending {
 public:
  static void Describe(Schema<EndingController_21>& s);
  Ref<Object> Container, Room;
  Ref<Object> piano_Room, piano_Container;
  Ref<Object> radio_Room, radio_Container;
  bool IsPiano = false;
  void Start() override;

 protected:
  int EndingIndex() const override { return 0; }
  Routine MainHandle() override;

 private:
  Routine Handle1();
  Routine Handle2();
  Routine Handle3();
  // The one sequence the three handles share: the talk, the room fading into the picture of
  // what it was and back, the second talk, the end.
  Routine BreakSequence(const char* first, const char* second, Object* container, Object* room);
};

class EndingController_22 : public Chapter2Ending {
 public:
  static void Describe(Schema<EndingController_22>& s);
  Ref<Object> Girl, Boy, AllBlack;
  void Start() override;

 protected:
  int EndingIndex() const override { return 1; }
  Routine MainHandle() override;
};

class EndingController_23 : public Chapter2Ending {
 public:
  static void Describe(Schema<EndingController_23>& s);
  Ref<Object> Obj1, Obj2, Obj3, AllBlack;
  void Start() override;

 protected:
  int EndingIndex() const override { return 2; }
  Routine MainHandle() override;
};

}  // namespace sg

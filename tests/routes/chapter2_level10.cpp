// Level 2-10 as a player plays it: the win drags the chalk line so that each thing stands on its
// owner's side and touches it; the loss answers her with the hard word and pushes the answer
// through every menu of the break-up.
#include <glm/glm.hpp>

#include "chapter2_play.h"
#include "engine/render/camera.h"
#include "engine/render/post_process.h"
#include "engine/scene/application.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace sg {
namespace {

const char* kFirst = "MenuDialog/OptionButton0";

bool Offered(Driver& d, const char* answer) {
  Object* o = d.Find(answer);
  UIButton* b = o ? o->Get<UIButton>() : nullptr;
  return b && o->activeInHierarchy() && b->interactable;
}

// The first answer standing still where it ran to, for long enough that its run is over.
void UntilItSettles(Driver& d, const char* path) {
  glm::vec2 last(-1);
  double since = 0;
  d.WaitUntil("the answer to stop running", 8s, [&] {
    glm::vec2 now = PlaceUI(*d.Find(path)).rect.centre();
    double t = d.app().clock().time;
    if (glm::distance(now, last) > 0.01f) since = t;
    last = now;
    return t - since > 0.8;
  });
}

// Drags the line by its middle until it stands at world x.
void MoveLineTo(Driver& d, float x) {
  Object* line = d.Find("Flat/Line");
  Camera* cam = Camera::main();
  d.Expect(line && cam, "the chalk line and a camera");
  glm::vec3 from = line->transform().position();
  glm::vec2 a(cam->WorldToScreenPoint(from)), b(cam->WorldToScreenPoint({x, from.y, from.z}));
  d.DragBy("Flat/Line", b - a, 0.6s);
  d.Expect(std::abs(line->transform().position().x - x) < 0.3f, "the line where it was dragged");
}

// Touches one thing and hears what it says, until the first question is back.
void Touch(Driver& d, const std::string& thing) {
  TalkUntil(d, "the question on offer", 60s, [&] { return Offered(d, kFirst); });
  d.Tap("Flat/Things/" + thing);
  d.WaitUntil("its words", 5s, [&] { return !Saying(d).empty(); });
  TalkUntil(d, "the question back after " + thing, 60s, [&] { return Offered(d, kFirst); });
}

void PlayWin(Driver& d) {
  // What stands on its owner's side with the line in the middle.
  for (const char* thing : {"His/tv", "His/calendar", "Hers/piano", "Hers/radio"}) Touch(d, thing);
  // His mug stands against the line, the suitcase by her window, the music box on his shelf.
  MoveLineTo(d, 1.0f);
  d.Shot("level2-10-line-moved");
  Touch(d, "His/mug");
  MoveLineTo(d, 8.55f);
  Touch(d, "His/suitcase");
  MoveLineTo(d, -3.5f);
  d.Shot("level2-10-her-side");
  TalkUntil(d, "the question on offer", 60s, [&] { return Offered(d, kFirst); });
  d.Tap("Flat/Things/Hers/music-box");
  TalkUntil(d, "the line sliding home", 60s,
            [&] { return std::abs(d.Find("Flat/Line")->transform().position().x) < 0.01f; });
  UntilTheLastLine(d, "her crying", "我去把箱子打开", "unpack the suitcase");
  d.Shot("level2-10-success");
}

// Answers every menu of the break-up with its one answer, from `first` to `last` inclusive.
void AnswerMenus(Driver& d, int count) {
  for (int i = 0; i < count; ++i) {
    TalkUntil(d, "the next menu", 60s, [&] { return Offered(d, kFirst); });
    d.Tap(kFirst);
    d.WaitUntil("the answer taken", 5s, [&] { return !d.Visible(kFirst); });
  }
}

void PlayBreakUp(Driver& d) {
  TalkUntil(d, "the question", 60s, [&] { return Offered(d, kFirst); });
  d.Tap("MenuDialog/Answer2");  // the hard word
  TalkUntil(d, "the answer that will not be said", 60s, [&] { return d.Visible(kFirst); });
  for (int run = 0; run < 5; ++run) {
    UntilItSettles(d, kFirst);
    d.Tap(kFirst);
    if (run == 1) d.Shot("level2-10-running-answer");
  }
  UntilItSettles(d, kFirst);
  d.Shot("level2-10-fake-answers");
  d.Expect(Offered(d, kFirst), "the answer takes a touch at last");
  d.Tap(kFirst);
  AnswerMenus(d, 4);  // menus 2 to 5, each shrinking it
  // Menu 6: it no longer answers; every touch shakes the room.
  TalkUntil(d, "the sixth menu", 60s, [&] { return d.Visible(kFirst) && !Saying(d).empty(); });
  auto* profile = d.Find("Main Camera")->Get<PostProcessProfile>();
  d.WaitUntil("the distortion at full strength", 15s,
              [&] { return profile->chromaticAberration > 0.99f; });
  d.Shot("level2-10-distortion");
  for (int i = 0; i < 5; ++i) {
    d.Expect(!Offered(d, kFirst), "the answer refuses");
    d.Tap(kFirst);
    d.Wait(0.5s);
  }
  auto* group = d.Find("BreakUpCanvas/HeartContainer")->Get<CanvasGroup>();
  d.WaitUntil("the heart in sight", 5s, [&] { return group->alpha >= 1; });
  d.Shot("level2-10-heart");
  // It follows the finger at half speed, so the finger goes twice as far as the heart must.
  float scale = PlaceUI(*d.Find("BreakUpCanvas")).scale;
  glm::vec2 heart = PlaceUI(*d.Find("BreakUpCanvas/HeartContainer/Heart")).rect.centre();
  glm::vec2 home = PlaceUI(*d.Find("BreakUpCanvas/HeartContainer/HeartHome")).rect.centre();
  d.DragBy("BreakUpCanvas/HeartContainer/Heart", (home - heart) * 2.0f / scale * 1.1f, 0.4s);
  d.WaitUntil("the heart home and gone", 5s, [&] { return group->alpha == 0; });
  AnswerMenus(d, 6);  // menu 6 again, then 7 to 11
  UntilTheLastLine(d, "the door closing", "谁也没去擦", "Nobody wipes it away");
  d.Shot("level2-10-failure");
}

}  // namespace

void PlayLevel2_10(Driver& d, bool win) {
  d.Wait(2s);
  d.Shot("level2-10-opening");
  if (win)
    PlayWin(d);
  else
    PlayBreakUp(d);
}

namespace {
void Level2_10Alone(Driver& d) {
  d.LaunchInScene("level2-10");
  PlayLevel2_10(d, true);
  d.Expect(d.SavedString("Chapter2_Album").substr(5, 3) == "111", "chapter 2's pictures 5 to 7");
  d.LaunchInScene("level2-10");
  PlayLevel2_10(d, false);
}
const RouteRegistration kLevel2_10{"chapter2-level10", Level2_10Alone};
}  // namespace

}  // namespace sg

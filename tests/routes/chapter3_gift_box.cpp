// The gift box as a player opens it: the nine wheels turned one touch at a time, the bolts
// dragged to the catch, the last lid touched.
#include "chapter3_play.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_text.h"
#include "levels/chapter3/gift_box_lock.h"

namespace sg {
namespace {
const std::string kBox = "Room/GiftBox_CloseUp";

// The digit a wheel shows, read off its strip as the player reads the window.
int Showing(Driver& d, int wheel) {
  Object* dial = d.Find(kBox + "/GiftBox_Cover1/Dial" + std::to_string(wheel));
  auto* c = dial ? dial->Get<DialController>() : nullptr;
  d.Expect(c != nullptr, "wheel " + std::to_string(wheel));
  return c->digit();
}

void TurnTo(Driver& d, int wheel, int digit) {
  std::string path = kBox + "/GiftBox_Cover1/Dial" + std::to_string(wheel);
  for (int turns = 0; Showing(d, wheel) != digit; ++turns) {
    d.Expect(turns < 10, "wheel " + std::to_string(wheel) + " reaching " + std::to_string(digit));
    d.Tap(path);
    d.Wait(0.3s);  // a wheel takes no touch while it slides
  }
}
}  // namespace

void OpenGiftBoxCloseUp(Driver& d) {
  d.Tap("Room/GiftBox");
  d.WaitUntil("the box up close", 5s,
              [&] { return d.Visible(kBox) && ShownFully(d, "Room/blackbg"); });
  d.Wait(0.6s);
  if (!Saying(d).empty())
    TalkUntil(d, "the first look at the box", 60s, [&] { return Saying(d).empty(); });
  d.Wait(0.3s);
}

void TurnGiftBoxWheels(Driver& d, const std::string& code) {
  for (int i = 0; i < 9; ++i) TurnTo(d, i, code[size_t(i)] - '0');
  d.WaitUntil("the first lid lifted", 15s, [&] { return !d.Visible(kBox + "/GiftBox_Cover1"); });
  d.Wait(1.2s);
}

void DragGiftBoxBolts(Driver& d) {
  // The first bolt pushes the others along the rail to the catch.
  Object* start = d.Find(kBox + "/GiftBox_Cover2/RailStart");
  Object* end = d.Find(kBox + "/GiftBox_Cover2/RailEnd");
  Camera* cam = Camera::main();
  d.Expect(start && end && cam, "the bolts' rail");
  glm::vec2 rail = glm::vec2(cam->WorldToScreenPoint(end->transform().position())) -
                   glm::vec2(cam->WorldToScreenPoint(start->transform().position()));
  d.DragBy(kBox + "/GiftBox_Cover2/Bolt0", rail, 1.5s);
  d.WaitUntil("the second lid lifted", 15s, [&] { return !d.Visible(kBox + "/GiftBox_Cover2"); });
  d.Wait(1.2s);
}

void LiftGiftBoxLastLid(Driver& d) {
  d.Tap(kBox + "/GiftBox_Cover3/Cover3");
  d.WaitUntil("the last lid lifted", 15s, [&] { return !d.Visible(kBox + "/GiftBox_Cover3"); });
}

void PlayDayGiftBox(Driver& d, const std::string& code) {
  OpenGiftBoxCloseUp(d);
  d.Shot("gift-box-lock");
  TurnGiftBoxWheels(d, code);
  d.Shot("gift-box-bolts");
  DragGiftBoxBolts(d);
  d.Shot("gift-box-last-lid");
  LiftGiftBoxLastLid(d);
  d.WaitUntil("her card", 15s, [&] { return !Saying(d).empty(); });
  d.Shot("gift-box-card");
  UntilTheLastLine(d, "him falling asleep", "他睡着了", "he falls asleep");
  d.Shot("gift-box-asleep");
}

}  // namespace sg

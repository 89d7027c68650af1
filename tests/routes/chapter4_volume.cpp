// Age twenty-two, the code and the volume lesson, as a player plays it on a phone without a
// gyroscope: the digits read off the monitor and tapped on the keypad, his mother's request after
// two lines, and either the turn button and the lesson (the phone's volume up with +, down with
// -, as the desktop's volume keys) or her giving up while he types on.
#include <string>

#include "chapter4_play.h"
#include "engine/scene/application.h"
#include "engine/scene/host.h"
#include "engine/scene/object.h"
#include "engine/text/rich_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "save_checks.h"

namespace sg {

namespace {

const std::string kCode = "MonitorCanvas/Monitor/Code";

std::string TextOf(Driver& d, const std::string& path) {
  Object* o = d.Find(path);
  UIText* text = o ? o->Get<UIText>() : nullptr;
  return text ? text->text : "";
}

float TintAlpha(Driver& d, const std::string& path) {
  Object* o = d.Find(path);
  UIGraphic* g = o ? o->Get<UIText>() : nullptr;
  if (!g && o) g = o->Get<UIImage>();
  return g ? g->color.a : -1;
}

// The line on the monitor as the player reads it: its digits, and how many are already grey.
struct ShownLine {
  std::string digits;
  size_t typed = 0;
};
ShownLine ReadCode(Driver& d) {
  RichText shown = ParseMarkup(TextOf(d, kCode));
  ShownLine line{shown.plain, 0};
  if (!shown.spans.empty() && shown.spans[0].begin == 0 && shown.spans[0].colour &&
      *shown.spans[0].colour != glm::vec4(1))
    line.typed = shown.spans[0].end;
  return line;
}

float TimeShown(Driver& d) {
  Object* bar = d.Find("Canvas/TimeCage");
  UISlider* slider = bar ? bar->Get<UISlider>() : nullptr;
  return slider ? slider->value : -1;
}

bool Says(Driver& d, const std::string& bubble, const std::string& line) {
  return AlphaOf(d, "Canvas/" + bubble) == 1 && TextOf(d, "Canvas/" + bubble + "/Text") == line;
}

// Waits until the keypad takes a digit as a player sees it: no cross on it, a line on the
// monitor with digits still white. False when the time bar has run out first.
bool UntilReady(Driver& d) {
  d.WaitUntil("the keypad ready for a digit, or the time up", 60s, [&] {
    if (TimeShown(d) == 0) return true;
    ShownLine line = ReadCode(d);
    return d.Visible(kCode) && AlphaOf(d, "Canvas/Keypad") == 1 &&
           TintAlpha(d, "Canvas/Keypad/Cross") == 0 && TintAlpha(d, kCode) == 1 &&
           line.typed < line.digits.size();
  });
  return TimeShown(d) > 0;
}

// Reads the next white digit and taps its key, or (`wrong`) the key beside it.
bool TypeOne(Driver& d, bool wrong, std::chrono::milliseconds think) {
  if (!UntilReady(d)) return false;
  d.Wait(think);
  if (!UntilReady(d)) return false;
  ShownLine line = ReadCode(d);
  int digit = line.digits[line.typed] - '0';
  if (wrong) digit = (digit + 1) % 10;
  d.Tap("Canvas/Keypad/Key" + std::to_string(digit));
  return true;
}

// Types what is left of the line on the monitor; `slip` digits in, one wrong key first.
void TypeLine(Driver& d, int slip = -1, const std::string& crossShot = "") {
  if (!UntilReady(d)) return;
  int i = 0;
  while (true) {
    ShownLine line = ReadCode(d);
    if (line.typed >= line.digits.size() || !d.Visible(kCode)) return;
    if (i == slip) {
      TypeOne(d, true, 400ms);
      d.Wait(0.6s);
      if (!crossShot.empty()) d.Shot(crossShot);
    }
    TypeOne(d, false, 300ms);
    ++i;
    if (ReadCode(d).typed >= ReadCode(d).digits.size()) return;
  }
}

}  // namespace

void PlayChapter4Volume(Driver& d, bool teach, bool finish) {
  glm::ivec2 screen = d.app().host().ScreenSize();
  d.Expect(screen.y > screen.x, "his desk in portrait");
  d.WaitUntil("the black lifted on his desk", 3s,
              [&] { return AlphaOf(d, "BlackCanvas/AllBlack") == 0; });
  d.Shot("chapter4-volume-title");
  d.WaitUntil("the title card gone", 5s, [&] { return AlphaOf(d, "Canvas/TitleCard") == 0; });
  d.Expect(TextOf(d, "MonitorCanvas/Monitor/Require") == "剩余需求:5", "five lines to type");

  // Two lines, the first with a slip, before his mother speaks.
  TypeLine(d, finish ? 3 : 1, "chapter4-volume-cross");
  d.Expect(!d.Visible("Canvas/MumBubble") || AlphaOf(d, "Canvas/MumBubble") == 0,
           "she waits until the second line is done");
  UntilReady(d);
  d.Wait(0.2s);
  d.Expect(ReadCode(d).typed == 0, "the second line shows untinted");
  TypeOne(d, false, 300ms);
  // He stretches, the phone tilting left and up as far as the look-around goes.
  d.Tilt({-0.9f, 0.7f, 0}, 1s);
  d.Shot("chapter4-volume-typing");
  TypeLine(d, finish ? -1 : 2);
  d.WaitUntil("his mother asks about her phone", 3s,
              [&] { return Says(d, "MumBubble", "儿啊，我手机没声音了"); });
  d.Shot("chapter4-volume-request");
  d.WaitUntil("she says all right", 15s, [&] { return Says(d, "MumBubble", "好..."); });
  AwaitTurnOffer(d, "TurnCanvas/TurnRight", 5s);

  if (teach) {
    d.Shot("chapter4-volume-turn-button");
    TurnToLook(d, "TurnCanvas/TurnRight", {0, -2, 0});
    d.WaitUntil("the keypad put away", 3s, [&] { return !d.Visible("Canvas/Keypad"); });
    d.Wait(2.7s);  // the earphone out, a breath, and halfway round to her
    d.Shot("chapter4-volume-turning");
    d.WaitUntil("facing her, he offers to show her", 10s,
                [&] { return Says(d, "MyBubbleNear", "妈，我来示范一遍吧"); });
    d.Expect(!d.Visible("Canvas/Keypad"), "the keypad put away while he faces her");
    d.Shot("chapter4-volume-mother");
    // She asks again before he presses: the player reads the note on the wall and presses +.
    d.WaitUntil("she asks him to show her", 20s,
                [&] { return Says(d, "MumBubbleNear", "用你手机示范一次我看看？"); });
    d.Shot("chapter4-volume-asks");
    d.Key("+");
    d.Wait(0.3s);
    d.Shot("chapter4-volume-louder");
    d.WaitUntil("she tries it herself", 10s, [&] { return Says(d, "MumBubbleNear", "这样吗？"); });
    d.Shot("chapter4-volume-like-this");
    d.WaitUntil("he shows her the other key", 12s,
                [&] { return Says(d, "MyBubbleNear", "然后按这个能把音量降低"); });
    d.WaitUntil("his line done", 5s, [&] { return AlphaOf(d, "Canvas/MyBubbleNear") == 0; });
    d.Wait(1s);  // she looks at her phone, and he presses the key on his
    d.Key("-");
    d.WaitUntil("she has got it", 10s, [&] { return Says(d, "MumBubbleNear", "我想我学会了"); });
    d.Shot("chapter4-volume-learned");
    d.WaitUntil("back at the desk, the keypad out again", 25s,
                [&] { return AlphaOf(d, "Canvas/Keypad") == 1 && d.Visible("Canvas/Keypad"); });
    d.Expect(!d.Visible("TurnCanvas/TurnRight"), "no second turn");
    d.Shot("chapter4-volume-back");
  } else {
    d.WaitUntil("the turn button gone after six seconds", 7s,
                [&] { return !d.Visible("TurnCanvas/TurnRight"); });
    d.WaitUntil("she will try herself", 12s, [&] { return Says(d, "MumBubble", "我自己再试试"); });
    d.Shot("chapter4-volume-alone");
  }

  if (finish) {
    for (int line = 3; line <= 5; ++line) TypeLine(d);
    d.WaitUntil("every line typed", 5s, [&] { return d.Visible("MonitorCanvas/Monitor/AllDone"); });
    d.Expect(TextOf(d, "MonitorCanvas/Monitor/Require") == "剩余需求:0", "no lines left");
    d.WaitUntil("he is done at last", 8s, [&] { return Says(d, "MyBubble", "可算忙完了..."); });
    d.Shot("chapter4-volume-done");
  } else {
    // Slowly, and wrong every other key, until the clock runs out.
    for (bool wrong = true; TypeOne(d, wrong, 1500ms); wrong = !wrong) {
    }
    d.Shot("chapter4-volume-out-of-time");
    d.WaitUntil("out of time", 8s, [&] { return Says(d, "MyBubble", "啊...时间到了..."); });
    d.Shot("chapter4-volume-time-up");
  }
  d.WaitUntil("the black over his desk", 10s,
              [&] { return AlphaOf(d, "BlackCanvas/AllBlack") == 1; });
  d.Expect(d.scene() == "level4-4", "the black before the next scene");
  ExpectSavedIntAtLeast(d, "Chapter4_MaxLevel", 4);
  if (teach && finish) ExpectSome(d, "Achievement", {25, 26}, {});
  if (!teach && !finish) {
    // Nothing earned here; a fresh device may have no achievements saved at all.
    std::string got = d.SavedString("Achievement");
    d.Expect(got.size() < 27 || (got[25] == '0' && got[26] == '0'),
             "neither the lesson's nor the work's achievement");
  }
}

namespace {

void Chapter4Level4(Driver& d) {
  d.LaunchInScene("level4-4");
  PlayChapter4Volume(d, true, true);
}
void Chapter4Level4TimeUp(Driver& d) {
  d.LaunchInScene("level4-4");
  PlayChapter4Volume(d, false, false);
}
const RouteRegistration kChapter4Level4{"chapter4-level4", Chapter4Level4};
const RouteRegistration kChapter4Level4TimeUp{"chapter4-level4-timeup", Chapter4Level4TimeUp};

}  // namespace
}  // namespace sg

// Age fifteen, the homework, as a player plays it on a phone without a gyroscope: four answers
// on the panel, his father's farewell, and from the third question on the round button that
// looks up at the window. The development route plays it both ways, one after the other.
#include <string>

#include "chapter4_play.h"
#include "engine/scene/application.h"
#include "engine/scene/host.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"

namespace sg {

namespace {

std::string TextOf(Driver& d, const std::string& path) {
  Object* o = d.Find(path);
  UIText* text = o ? o->Get<UIText>() : nullptr;
  return text ? text->text : "";
}

// Waits for the panel to show the question's options, then taps the one labelled `answer`.
void AnswerWith(Driver& d, const std::string& question, const std::string& answer,
                const std::string& shot) {
  d.WaitUntil(question + " on the sheet and its answers shown", 60s, [&] {
    return TextOf(d, "SheetCanvas/Words/QuestionNumber") == question &&
           AlphaOf(d, "Canvas/Answers") == 1;
  });
  d.Wait(0.5s);
  if (!shot.empty()) d.Shot(shot);
  for (int i = 0; i < 4; ++i) {
    std::string option = "Canvas/Answers/Option" + std::to_string(i);
    if (TextOf(d, option + "/Text") != answer) continue;
    d.Tap(option);
    return;
  }
  d.Expect(false, "an option labelled " + answer);
}

}  // namespace

void PlayChapter4Homework(Driver& d, bool lookUp) {
  d.Expect(d.app().host().ScreenSize().y > d.app().host().ScreenSize().x, "the desk in portrait");
  d.WaitUntil("the title card over the desk", 4s,
              [&] { return AlphaOf(d, "BlackCanvas/AllBlack") == 0; });
  d.Shot("chapter4-homework-title");
  AnswerWith(d, "第一题", "1", "chapter4-homework-first");
  d.Wait(0.7s);
  d.Shot(lookUp ? "chapter4-homework-tick" : "chapter4-homework-tick-again");
  AnswerWith(d, "第二题", lookUp ? "5050" : "5150", "");
  d.WaitUntil("his father says goodbye from the door", 10s,
              [&] { return AlphaOf(d, "Canvas/DadBubble") == 1; });
  d.Shot("chapter4-homework-father");
  d.WaitUntil("the son's answer", 20s, [&] { return AlphaOf(d, "Canvas/MyBubble") == 1; });
  d.Expect(TextOf(d, "Canvas/MyBubble/Text") == "知道了，爸", "he answers his father");
  AwaitTurnOffer(d, "TurnCanvas/TurnUp", 10s);
  // He may look up only while a question waits; on a phone that feels a tilt nothing else says so.
  d.WaitUntil("the third question waiting", 10s, [&] { return AlphaOf(d, "Canvas/Answers") == 1; });
  d.Expect(!d.Visible("Park/Father"), "nobody in the park yet");
  if (lookUp) {
    d.Shot("chapter4-homework-turn-button");
    TurnToLook(d, "TurnCanvas/TurnUp", {3, 0, 0});
    d.WaitUntil("his father down in the park", 5s, [&] { return d.Visible("Park/Father"); });
    d.WaitUntil("the answers gone while he looks", 3s,
                [&] { return AlphaOf(d, "Canvas/Answers") == 0; });
    d.Wait(5s);
    d.Shot("chapter4-homework-window");
    d.Wait(1.5s);
    d.Shot("chapter4-homework-wave");
  }
  AnswerWith(d, "第三题", "Si", lookUp ? "chapter4-homework-back" : "");
  AnswerWith(d, "第四题", "9.8m/s", "chapter4-homework-fourth");
  d.WaitUntil("the desk going dark", 10s, [&] { return AlphaOf(d, "BlackCanvas/AllBlack") > 0; });
  d.Expect(!d.Visible("TurnCanvas/TurnUp"), "the turn button put away");
  d.WaitUntil("the black over the desk", 4s,
              [&] { return AlphaOf(d, "BlackCanvas/AllBlack") == 1; });
}

namespace {

void Chapter4Level3(Driver& d) {
  d.LaunchInScene("level4-3");
  PlayChapter4Homework(d, true);
  d.LaunchInScene("level4-3");
  PlayChapter4Homework(d, false);
}
const RouteRegistration kChapter4Level3{"chapter4-level3", Chapter4Level3};

}  // namespace
}  // namespace sg

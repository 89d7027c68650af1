/*
 * Plays the close of the dinner as a chain of routines and scene operations, with GameController
 * holding the answer, the names and the tallies that the steps share. OnForeSayDone starts
 * MainHandle, which runs the "Say" block, and OnSayDone then either asks the question or takes up
 * an earlier answer. Whichever way an answer comes, CastVote stores and casts it before
 * EndDisplayHandle starts, because the display reads the same flags to choose its wording. The
 * display ends by loading the next scene.
 */
#include "levels/chapter3/true_dinner.h"

#include <vector>

#include "core/game_controller.h"
#include "core/name_gate.h"
#include "engine/animation/tween.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/story/flowchart.h"
#include "engine/story/localisation.h"
#include "engine/text/rich_text.h"
#include "engine/ui/ui_input_field.h"
#include "engine/ui/ui_text.h"

namespace sg {

using L = LevelController_3_TrueEnding;

void L::Describe(Schema<L>& s) {
  s.Base<ClosingScene>();
  s.Field("AllBlack", &L::AllBlack);
  s.Field("InputCanvas", &L::InputCanvas);
  s.Field("UserBoyName", &L::UserBoyName);
  s.Field("UserGirlName", &L::UserGirlName);
  s.Field("DisplayText1", &L::DisplayText1);
  s.Field("DisplayText2", &L::DisplayText2);
  s.Field("DisplayText3", &L::DisplayText3);
  s.Field("dirtyword", &L::dirtyword);
  s.Operation("OnForeSayDone", &L::OnForeSayDone);
  s.Operation("OnSayDone", &L::OnSayDone);
  s.Operation("Option1", &L::Option1);
  s.Operation("Option2", &L::Option2);
  s.Operation("Option3", &L::Option3);
  s.Operation("InputDone", &L::InputDone);
  s.Operation("ToEnding", &L::ToEnding);
  s.Operation("ToRedo", &L::ToRedo);
  s.Operation("SetColorWhite", &L::SetColorWhite);
  // These names must match the strings passed to ExecuteBlock in MainHandle and OnSayDone.
  s.RunsBlocks({"Say", "Option", "SetText"});
  s.Check([](const L& l, const Value& at, Resolver& r) {
    const std::pair<const char*, bool> needed[] = {
        {"AllBlack", bool(l.AllBlack)},         {"InputCanvas", bool(l.InputCanvas)},
        {"UserBoyName", bool(l.UserBoyName)},   {"UserGirlName", bool(l.UserGirlName)},
        {"DisplayText1", bool(l.DisplayText1)}, {"DisplayText2", bool(l.DisplayText2)},
        {"DisplayText3", bool(l.DisplayText3)}};
    for (const auto& [name, set] : needed)
      if (!set)
        r.Fail(at, std::string(name) + " is missing: the dinner's ending has nothing there");
    // An object alone is not enough: InputDone looks for the NameGate on it and confirms nothing
    // without one.
    if (!l.dirtyword || !l.dirtyword->Get<NameGate>())
      r.Fail(at, "dirtyword names no name check: typed names could never be confirmed");
  });
}

void L::Start() {
  ClosingScene::Start();
  MyColorFadeOut(AllBlack.get(), 1);
}

// The wait is one longer than the 5 handed to the fade, so the talk begins after the fade rather
// than during it.
Routine L::MainHandle() {
  MyColorFadeIn(AllBlack.get(), 5);
  co_await Wait(6.0);
  if (mainflow) mainflow->ExecuteBlock("Say");
}

// The flags double as the memory of an earlier answer: all zero means the question is still open.
// With flags 0, 1, 0 the loop stops at n = 2, so option is 2 and ChooseFixed(2) follows without
// asking. Were several set, the lowest number would win, the same order EndDisplayHandle tests
// them in.
void L::OnSayDone() {
  auto& gc = GameController::instance();
  const int chosen[] = {gc.GirlName1Num, gc.GirlName2Num, gc.GirlName3Num};
  int option = 0;
  for (int n = 1; n <= 3 && option == 0; ++n)
    if (chosen[n - 1] != 0) option = n;
  if (option == 0) {
    if (mainflow) mainflow->ExecuteBlock("Option");
    return;
  }
  if (mainflow) {
    // Set before the block runs, so that "SetText" finds the answer already in its variable.
    mainflow->SetIntegerVariable("Option", option);
    mainflow->ExecuteBlock("SetText");
  }
  if (option == 3)
    Option3();
  else
    ChooseFixed(option);
}

// Only the chosen flag is written; the other two keep what they had. The flags are set before
// SaveDataToDisk so that the save holds the new answer, and anything else meant for that save must
// be in GameController before this is called.
void L::CastVote(int option) {
  auto& gc = GameController::instance();
  gc.GirlName1Num = option == 1 ? 1 : gc.GirlName1Num;
  gc.GirlName2Num = option == 2 ? 1 : gc.GirlName2Num;
  gc.GirlName3Num = option == 3 ? 1 : gc.GirlName3Num;
  gc.SetPlayerFinalSelect();
  gc.SaveDataToDisk();
  gc.Vote(option);
}

void L::ChooseFixed(int option) {
  CastVote(option);
  StartRoutine(EndDisplayHandle());
}

// Casts nothing yet: the vote for the third answer waits until InputDone accepts the names.
void L::Option3() {
  if (InputCanvas) InputCanvas->SetActive(true);
}

void L::InputDone() {
  NameGate* gate = dirtyword ? dirtyword->Get<NameGate>() : nullptr;
  if (!gate) {
    log::Error(object().Path() + ": no name check, so the names cannot be confirmed");
    return;
  }
  // Returning here leaves the panel open and nothing stored, so the player can confirm again.
  if (!gate->IsCanSend()) return;  // a name was refused, or its check has not answered
  auto& gc = GameController::instance();
  Localisation& table = Localisation::Get();
  const std::string nobody = table.Has(kNobodyKey) ? table.Text(kNobodyKey) : kNobody;
  auto typed = [&](const Ref<UIInputField>& field) {
    return field && !field->text.empty() ? field->text : nobody;
  };
  // The names go in before CastVote, whose save then includes them, and before the display, which
  // reads them back from here.
  gc.UserBoyName = typed(UserBoyName);
  gc.UserGirlName = typed(UserGirlName);
  CastVote(3);
  if (InputCanvas) InputCanvas->SetActive(false);
  StartRoutine(EndDisplayHandle());
}

Routine L::EndDisplayHandle() {
  auto& gc = GameController::instance();
  // The tallies are shown whole: cut to 32 bits, a count past two thousand million would show
  // as a negative number.
  int64_t total = gc.GirlName1TotalNum + gc.GirlName2TotalNum + gc.GirlName3TotalNum;
  co_await Wait(2.0);
  MyChangeStrWithInt(DisplayText1.get(), total);
  // With the second flag set and tallies of 10, 20 and 30, the first line gets 60 and the second
  // 20. Only the third answer has typed names to put into the last line.
  if (gc.GirlName1Num != 0) {
    MyChangeStrWithInt(DisplayText2.get(), gc.GirlName1TotalNum);
  } else if (gc.GirlName2Num != 0) {
    MyChangeStrWithInt(DisplayText2.get(), gc.GirlName2TotalNum);
  } else {
    MyChangeStrWithInt(DisplayText2.get(), gc.GirlName3TotalNum);
    MyChangeNameWithUsers(DisplayText3.get());
  }
  auto showFor = [](UIText* text, bool on) {
    if (text) text->object().SetActive(on);
  };
  // Without survey data both tally lines are skipped and only the last line is shown: the routine
  // then takes 2 + 7 + 2 = 11 seconds instead of 25.
  if (gc.IsSurveyDataGet) {
    for (UIText* text : {DisplayText1.get(), DisplayText2.get()}) {
      showFor(text, true);
      co_await Wait(7.0);
      showFor(text, false);
    }
  }
  showFor(DisplayText3.get(), true);
  co_await Wait(7.0);
  showFor(DisplayText3.get(), false);
  gc.UnLockAlbum(3, 10);
  co_await Wait(2.0);
  Application::Current().LoadScene("level3-ED");
}

void L::ToEnding() { Application::Current().LoadScene("Ending"); }
void L::ToRedo() { Application::Current().LoadScene("level3-Redo"); }

void L::SetColorWhite(Object* o) {
  if (o) SetColor(*o, {1, 1, 1, 1});
}

namespace {
// The text's content now becomes its own: a later change of language would bring the wording
// back with its placeholders. A text not yet shown has not read its key: it reads it first, or
// the tally would come up blank.
void Replace(UIText& text, const std::vector<std::string>& values) {
  text.Relocalise();
  std::string filled = FillPlaceholders(text.text, values);
  text.key.clear();
  text.SetText(std::move(filled));
}
}  // namespace

void L::MyChangeStrWithInt(UIText* text, int64_t number) {
  if (text) Replace(*text, {std::to_string(number)});
}

void L::MyChangeNameWithUsers(UIText* text) {
  if (!text) return;
  auto& gc = GameController::instance();
  // Escaping is only for texts that parse markup; in a plain text the escapes themselves would be
  // seen.
  auto literal = [&](const std::string& name) {
    return text->richText ? EscapeMarkup(name) : name;
  };
  Replace(*text, {literal(gc.UserGirlName), literal(gc.UserBoyName)});
}

}  // namespace sg

/*
 * Lets the player pair his thoughts with hers, one point from each group at the same index.
 * LocalazationHandle prepares the state and listens for each point's name; a touch reaches
 * PointClickedHandle, which remembers one point until its partner is touched and then calls
 * MatchUpHandle. That blocks clicks through GameController while TalkBubble plays the pair's two
 * lines, and runs "Success" once pairs 3, 4 and 5 are done. ScrollCheckHandle separately turns the
 * finger spread into the fade that makes hidden points visible and clickable.
 */
#include "levels/chapter1/level06_common_interests.h"

#include <algorithm>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/application.h"
#include "engine/story/flowchart.h"
#include "engine/story/localisation.h"
#include "engine/ui/ui_text.h"
#include "levels/chapter1/level06_common_point.h"

namespace sg {
namespace {

// Six thoughts each: the texts and the success test reach pair 5, so a shorter list is a fault
// of the scene, reported where the list is written.
bool SixPoints(const std::vector<Ref<Object>>& points, const Value& at, Resolver& r) {
  if (points.size() >= 6) return true;
  r.Fail(at, "needs six points, one for each pair, found " + std::to_string(points.size()));
  return false;
}

}  // namespace

void LevelController_6::Describe(Schema<LevelController_6>& s) {
  using L = LevelController_6;
  s.Base<LevelController>();
  s.Field("BoyPoints", &L::BoyPoints, SixPoints);
  s.Field("GirlPoints", &L::GirlPoints, SixPoints);
  s.Field("TalkContent", &L::TalkContent);
  s.Field("TalkBubbleBoy", &L::TalkBubbleBoy);
  s.Field("TalkBubbleGirl", &L::TalkBubbleGirl);
  s.Field("BlackEffect", &L::BlackEffect);
  s.Operation("PointClickedHandle", &L::PointClickedHandle);
  s.Operation("IsCanMatchUp", &L::IsCanMatchUp);
  s.Operation("TalkBubbleHandle", &L::TalkBubbleHandle);
  s.Operation("IsReadyBeClicked", &L::IsReadyBeClicked);
  s.Operation("OnMenuBeClicked", &L::OnMenuBeClicked);
  s.RunsBlocks({"Success", "EndBlock"});
}

void LevelController_6::Start() {
  // Unlike the other levels, nothing is fetched here: LocalazationHandle sets the level up.
  auto& gc = GameController::instance();
  for (int picture : {7, 8, 9}) gc.UnLockAlbum(1, picture);
}

void LevelController_6::OnDestroy() {
  // However the level is left, even in the middle of a pair's talk, the next visit may click.
  GameController::instance().IsPlayerCanClick = true;
}

// Leaves out empty references and objects without the controller, so callers can use every pointer
// without a test.
std::vector<CommonPointController*> LevelController_6::Points() const {
  std::vector<CommonPointController*> out;
  for (const auto* group : {&BoyPoints, &GirlPoints})
    for (const Ref<Object>& p : *group)
      if (p)
        if (auto* c = p->Get<CommonPointController>()) out.push_back(c);
  return out;
}

std::vector<std::string*> LevelController_6::Texts() {
  // The order is relied on: all of his texts, then all of hers, so `texts[i]` and `texts[kPairs +
  // i]` belong to the same pair.
  return {&boytalkcontent_1,  &boytalkcontent_2,  &boytalkcontent_3,  &boytalkcontent_4,
          &boytalkcontent_5,  &boytalkcontent_6,  &girltalkcontent_1, &girltalkcontent_2,
          &girltalkcontent_3, &girltalkcontent_4, &girltalkcontent_5, &girltalkcontent_6};
}

void LevelController_6::LocalazationHandle() {
  mainflow = Ref<Flowchart>(object().Get<Flowchart>());
  LevelController::LocalazationHandle();
  // Both lists take their size from BoyPoints, which is why later code checks an id against them
  // before using it.
  IsMatchUpDone.assign(BoyPoints.size(), false);
  bubblecontents.assign(BoyPoints.size(), {});
  if (OptionUI) OptionUIOriginalPos = OptionUI->transform().localPosition();
  for (const auto* group : {&BoyPoints, &GirlPoints})
    for (const Ref<Object>& p : *group) {
      if (!p) continue;
      // The event is the object's name, and PointClickedHandle finds the point again by that name
      // alone, so no two points in either group may share one.
      MyEventManager::StartListening(p->name(),
                                     Listen(this, &LevelController_6::PointClickedHandle));
      auto* point = p->Get<CommonPointController>();
      if (point && point->IsHiddenPoint) {
        // Unclickable as well as transparent, until ScrollCheckHandle has opened the spread fully.
        point->IsCanClicked = false;
        SetColor(*p, {1, 1, 1, 0});
      }
    }
  auto& table = Localisation::Get();
  std::vector<std::string*> texts = Texts();
  for (int i = 0; i < kPairs; ++i) {
    *texts[i] = table.Text("Level6.boycontent_" + std::to_string(i + 1));
    *texts[kPairs + i] = table.Text("Level6.girlcontent_" + std::to_string(i + 1));
  }
  // Bounded by both sizes: BoyPoints may hold more than kPairs entries, and the extra bubbles then
  // keep empty texts.
  for (int i = 0; i < kPairs && i < int(bubblecontents.size()); ++i)
    bubblecontents[i] = {*texts[i], *texts[kPairs + i]};
}

// Points already matched and names found in neither group are ignored. Otherwise the touch does
// one of three things: deselects the remembered point, completes its pair, or takes its place as
// the remembered one.
void LevelController_6::PointClickedHandle(const std::string& name) {
  auto find = [&](const std::vector<Ref<Object>>& group) -> int {
    for (size_t i = 0; i < group.size(); ++i)
      if (group[i] && group[i]->name() == name) return int(i);
    return -1;
  };
  bool isBoy = true;
  int id = find(BoyPoints);
  if (id < 0) {
    isBoy = false;
    id = find(GirlPoints);
  }
  if (id < 0) return;
  Object& object = *(isBoy ? BoyPoints : GirlPoints)[id];
  auto* point = object.Get<CommonPointController>();
  if (!point || point->IsAlreadyTriggered) return;
  if (PointAlreadyBeSelected.get() == &object) {
    point->IsSelected = false;  // it stays remembered: its partner still matches it
    return;
  }
  auto* remembered =
      PointAlreadyBeSelected ? PointAlreadyBeSelected->Get<CommonPointController>() : nullptr;
  // With his point 2 remembered, her point 2 completes the pair; her point 4, or another of his,
  // fails the test and becomes the remembered point instead. A true pair is also only remembered,
  // not matched, while IsReadyBeClick is false.
  if (remembered &&
      IsCanMatchUp(isBoy, IsBoyPointAlreadyBeSelected, id, Int_PointAlreadyBeSelected_Id) &&
      IsReadyBeClick) {
    MatchUpHandle(*point, *remembered);
    return;
  }
  // At most one point is remembered, so the old one loses its mark before the new one gets it.
  if (remembered) remembered->IsSelected = false;
  point->IsSelected = true;
  PointAlreadyBeSelected = Ref<Object>(&object);
  IsBoyPointAlreadyBeSelected = isBoy;
  Int_PointAlreadyBeSelected_Id = id;
}

bool LevelController_6::IsCanMatchUp(bool newIsBoy, bool rememberedIsBoy, int newId,
                                     int rememberedId) {
  return PointAlreadyBeSelected && newIsBoy != rememberedIsBoy && newId == rememberedId;
}

void LevelController_6::MatchUpHandle(CommonPointController& point,
                                      CommonPointController& remembered) {
  // Stays false until TalkBubble ends, so that two pairs never talk at once; OnDestroy and
  // BackToTitle restore it if the routine is cut short.
  GameController::instance().IsPlayerCanClick = false;
  point.IsAlreadyTriggered = true;
  remembered.IsAlreadyTriggered = true;
  // Copied now, because the field is reset to 0 at the end of this method.
  int id = Int_PointAlreadyBeSelected_Id;
  StartRoutine(TalkBubble(id));
  if (id >= 0 && id < int(IsMatchUpDone.size())) IsMatchUpDone[id] = true;
  // The size test comes first and guards the fixed indices. Pairs 0 to 2 are not needed for
  // success.
  bool deepOnesMatched =
      IsMatchUpDone.size() >= kPairs && IsMatchUpDone[3] && IsMatchUpDone[4] && IsMatchUpDone[5];
  // Once those three pairs are done the condition stays true for every later match, so successRun_
  // keeps the block from running again.
  if (deepOnesMatched && !successRun_ && mainflow) {
    successRun_ = true;
    mainflow->ExecuteBlock("Success");
  }
  // Forgotten last, so the next touch starts a new pair instead of being compared with a finished
  // one.
  PointAlreadyBeSelected = nullptr;
  Int_PointAlreadyBeSelected_Id = 0;
}

void LevelController_6::TalkBubbleHandle(int id, bool isBoy) {
  const TemplateRef& bubble = isBoy ? TalkBubbleBoy : TalkBubbleGirl;
  if (!bubble || !TalkContent || id < 0 || id >= int(bubblecontents.size())) return;
  Object* copy = Instantiate(*bubble.t, TalkContent.get());
  if (!copy) return;
  if (auto* text = copy->GetInChildren<UIText>(true))
    text->SetText(isBoy ? bubblecontents[id].boycontent : bubblecontents[id].girlcontent);
}

// He says his thought, she answers two seconds later, and the others may be touched again
// once she has had her say.
Routine LevelController_6::TalkBubble(int id) {
  TalkBubbleHandle(id, true);
  co_await Wait(2s);
  TalkBubbleHandle(id, false);
  co_await Wait(4s);
  // Clicks return six seconds after the match, 2 + 4.
  GameController::instance().IsPlayerCanClick = true;
}

Routine LevelController_6::EndLevelHandle() {
  // Allowed at once, without waiting for a pair's talk to finish.
  GameController::instance().IsPlayerCanClick = true;
  co_await Wait(1.5s);
  if (mainflow) mainflow->ExecuteBlock("EndBlock");
}

void LevelController_6::SaveDataFromGameControl() {
  // Without a flowchart the result is stored as false, not left at its earlier value.
  GameController::instance().IsChapter6_Common_Success =
      mainflow && mainflow->GetBooleanVariable("IsSucess");
}

void LevelController_6::BackToTitle() {
  GameController::instance().IsPlayerCanClick = true;
  LevelController::BackToTitle();
}

// The spread opens at 3 a second while the fingers move apart, and closes at 0.2 a second
// whenever they do not; once fully open it stays open until they pinch.
void LevelController_6::ScrollCheckHandle() {
  auto& app = Application::Current();
  auto dt = float(app.clock().deltaTime);
  float s = spread_.Step(app.input(), dt);
  if (zoomFactor < 1) {
    // At 0.02 seconds a frame, opening adds 0.06 and closing takes away 0.004. Movement of 0.1 or
    // less counts as not spreading, so a hand held still lets the view close slowly, but never
    // below 0.
    zoomFactor = std::max(0.0f, zoomFactor + dt * (s > 0.1f ? 3.0f : -0.2f));
  } else {
    zoomFactor = 1;
    // Drops below 1 to leave the fully open state, for instance to 0.94 at 0.02 seconds a frame;
    // from the next frame the slow closing above takes over.
    if (s < -0.1f) zoomFactor = 1 - 3 * dt;
  }
  // A frame may overshoot 1 before the next one settles it; the overlay and the clouds never
  // go past full, so the overlay stays at most 0.8.
  float open = std::min(zoomFactor, 1.0f);
  if (BlackEffect)
    if (auto* overlay = BlackEffect->Get<Sprite>()) overlay->SetColor({1, 1, 1, open / 1.25f});
  for (CommonPointController* point : Points()) {
    if (!point->IsHiddenPoint) continue;
    SetColor(point->object(), {1, 1, 1, open});
    // The exact comparison works because the branch above sets zoomFactor to 1 itself. After an
    // overshoot to 1.04 the points become clickable one frame later.
    if (zoomFactor == 1) point->IsCanClicked = true;
  }
}

}  // namespace sg
